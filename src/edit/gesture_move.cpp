/*
 * Drags a ghost of the selected elements after the pointer. Begin records the anchor and the
 * selection box. Each Move turns the pointer into a grid-stepped displacement, may snap it with
 * Shift, clamps it to the board, and redraws through Show only when something visible changed.
 * Finish applies the last shown displacement as one selection move through the context, while
 * Cancel drops the ghost and the moving flags without touching the list. Begin must come first,
 * and Finish or Cancel ends the gesture; both do nothing while it is inactive.
 */
#include "edit/gesture_move.h"

#include <algorithm>
#include <cmath>

#include "edit/board_clamp.h"
#include "edit/tool_context.h"
#include "edit/selection.h"
#include "edit/snapping.h"

namespace corvane {

namespace {

// Snap points closer than this to an earlier one are not tried again.
constexpr float kSameSnapPoint = 5;
// Further points that snap within this of their displaced place are marked.
constexpr float kMarkerReach = 4;

bool Within(TFloatPoint a, TFloatPoint b, float d) { return std::fabs(a.x - b.x) < d && std::fabs(a.y - b.y) < d; }

}  // namespace

void TMoveGesture::Begin(TFloatPoint anchor, std::optional<TIntRect> selection) {
  active_ = true;
  // The first Move after Begin returns at once, so the ghost first appears on the second move
  // event.
  skipNextMove_ = true;
  anchor_ = anchor;
  selection_ = selection;
  shown_ = {0, 0};
  context_.MutableState().Moving = true;
  context_.MutableState().AnchorPoint = anchor;
  context_.MutableState().CursorPoint = {0, 0};
}

TFloatPoint TMoveGesture::Clamp(TFloatPoint d, bool ctrl) const {
  // Without a selection rectangle the displacement passes through unclamped.
  return selection_ ? ClampDisplacementToBoard(d, *selection_, context_.View(), ctrl) : d;
}

void TMoveGesture::Move(const TViewMouseEvent& e) {
  if (!active_) return;
  if (skipNextMove_) {
    skipNextMove_ = false;
    return;
  }
  TFloatPoint d = GridStepDisplacement(anchor_, e.World, context_.View().Grid(), e.Ctrl);
  std::vector<TFloatPoint> markers;
  bool snapped = false;
  if (e.Shift) {
    ElementList& list = context_.List();
    const TLayerState layers = context_.Layers();
    std::vector<TFloatPoint> points, tried;
    // Every marked element adds its snap points; each of them is tried in turn.
    for (const TObjekt& el : list)
      if (el.Markiert) SnapPoints(el, points);
    for (const TFloatPoint& p : points) {
      // A point within 5 units on both axes of one already tried is skipped, so coinciding corners
      // of neighbouring elements do not run ObjectSnap twice.
      if (std::any_of(tried.begin(), tried.end(), [&](TFloatPoint t) { return Within(t, p, kSameSnapPoint); }))
        continue;
      tried.push_back(p);
      const TFloatPoint displaced{p.x + d.x, p.y + d.y};
      TFloatPoint q = displaced;
      // q starts at the point's displaced place and ObjectSnap may move it; a point that snaps to
      // nothing is skipped.
      if (!ObjectSnap(list, layers, q, -1, true)) continue;
      // The first point that snaps corrects the displacement for all: with p (100,100), d (127,0)
      // and a snap to (230,98), d becomes (130,-2). Later points are displaced by that corrected d
      // and are only marked when their snap lands within 4 units of that place.
      if (!snapped) {
        d = {q.x - p.x, q.y - p.y};
        snapped = true;
        markers.push_back(q);
      } else if (Within(q, displaced, kMarkerReach)) {
        markers.push_back(q);
      }
    }
  }
  // The flag records that a snap happened even when the clamp then changes the shown displacement.
  context_.MutableState().SnapMarkerOn = snapped;
  const TFloatPoint shown = Clamp(d, e.Ctrl);
  context_.SetCoordinates({shown, true, std::nullopt});
  // Skips the redraw when displacement and markers are unchanged and a ghost is already shown; the
  // empty-ghost test makes the first move always draw.
  if (shown == shown_ && markers == context_.State().SnapMarkers && !context_.Feedback().Ghost.empty()) return;
  Show(shown, std::move(markers));
}

void TMoveGesture::Show(TFloatPoint d, std::vector<TFloatPoint> markers) {
  shown_ = d;
  context_.MutableState().CursorPoint = d;
  context_.MutableState().SnapMarkers = markers;
  TFeedback& f = context_.MutableFeedback();
  // The ghost is rebuilt from the currently marked elements on every redraw and holds pointers
  // into the list.
  f.Ghost.clear();
  for (const TObjekt& el : context_.List())
    if (el.Markiert) f.Ghost.push_back(&el);
  f.GhostOffset = d;
  f.Markers = std::move(markers);
  context_.FeedbackChanged();
}

void TMoveGesture::Finish() {
  if (!active_) return;
  // Read before Cancel, which clears the feedback and state.
  const TFloatPoint d = shown_;
  Cancel();
  // A zero displacement, such as a click without dragging, moves nothing.
  if (d.x != 0 || d.y != 0) context_.MoveSelection(d.x, d.y);
}

void TMoveGesture::Cancel() {
  if (!active_) return;
  active_ = false;
  TFeedback& f = context_.MutableFeedback();
  // Notifies only when a ghost or markers were on screen, so cancelling an undrawn gesture causes
  // no redraw.
  if (!f.Ghost.empty() || !f.Markers.empty()) context_.FeedbackChanged();
  f.Ghost.clear();
  f.Markers.clear();
  f.GhostOffset = {0, 0};
  TInteractionState& s = context_.MutableState();
  s.Moving = false;
  s.SnapMarkers.clear();
  s.SnapMarkerOn = false;
}

}  // namespace corvane
