/*
 * Places the clipboard after Paste or Duplicate. Enter works out the clipboard's bounds, a
 * grid-snapped anchor at their centre, its snap points and private copies for the ghost. Each move
 * turns the pointer into a displacement that Show applies as the ghost's offset, and a left click
 * pastes at that displacement. A press of either the left or the right button ends in the Edit
 * mode.
 */
#include "edit/tool_placement.h"

#include "edit/board_clamp.h"
#include "edit/tool_context.h"
#include "edit/paste.h"
#include "edit/snapping.h"
#include "geom/element_bounds.h"

namespace corvane {

void TPlacementTool::Enter() {
  TModeTool::Enter();
  const TZwischenablage& clipboard = context_.Clipboard();
  bounds_ = ListBounds(clipboard, context_.Layers());
  if (bounds_) {
    const TIntRect& b = *bounds_;
    // The sum is taken in double so that left plus right cannot overflow; a left edge of 100 and a
    // right edge of 301 give 200.5 before snapping.
    anchor_ = context_.View().SnapToGrid({static_cast<float>((static_cast<double>(b.left) + b.right) / 2),
                                         static_cast<float>((static_cast<double>(b.top) + b.bottom) / 2)});
  }
  // The ghost draws copies of its own: the clipboard may be replaced while it shows.
  snapPoints_.clear();
  for (const TObjekt& e : clipboard) SnapPoints(e, snapPoints_);
  ghost_.clear();
  ghost_.reserve(clipboard.size());
  for (const TObjekt& e : clipboard) {
    ghost_.push_back(e);
    // The copies lose their Markiert flag; the clipboard's own elements keep theirs.
    ghost_.back().Markiert = 0;
  }
}

void TPlacementTool::Leave() {
  TFeedback& f = context_.MutableFeedback();
  if (!f.OwnGhost.empty() || !f.Markers.empty()) context_.FeedbackChanged();
  f.OwnGhost.clear();
  f.Markers.clear();
  f.GhostOffset = {0, 0};
  shown_.reset();
  context_.MutableState().SnapMarkerOn = false;
  TModeTool::Leave();
}

TFloatPoint TPlacementTool::Displacement(const TViewMouseEvent& e, bool& snapped) const {
  snapped = false;
  // Without bounds the displacement stays zero, and a click pastes nothing before returning to
  // Edit.
  if (!bounds_) return {0, 0};
  TFloatPoint d = GridStepDisplacement(anchor_, e.World, context_.View().Grid(), e.Ctrl);
  if (e.Shift) {
    // The first characteristic point of the clipboard that a nearby element
    // pulls decides the displacement.
    const ElementList& list = context_.List();
    const TLayerState layers = context_.Layers();
    for (const TFloatPoint& p : snapPoints_) {
      TFloatPoint q{p.x + d.x, p.y + d.y};
      if (!ObjectSnap(list, layers, q, -1, false)) continue;
      // Example: a snap point at (10, 10) with a step displacement of (50, 0) gives q = (60, 10).
      // If the snap pulls q to (62, 10), the displacement becomes (52, 0).
      d = {q.x - p.x, q.y - p.y};
      snapped = true;
      snapPoint_ = q;
      break;
    }
  }
  // Clamping comes last, so it may still move the ghost away from the snapped point.
  return ClampDisplacementToBoard(d, *bounds_, context_.View(), e.Ctrl);
}

void TPlacementTool::Show(TFloatPoint d, bool snapped) {
  shown_ = d;
  TFeedback& f = context_.MutableFeedback();
  if (f.OwnGhost.size() != ghost_.size()) f.OwnGhost = ghost_;  // after the feedback was erased
  f.GhostOffset = d;
  f.Markers.clear();
  if (snapped) f.Markers.push_back(snapPoint_);
  TInteractionState& s = context_.MutableState();
  s.CursorPoint = d;
  s.SnapMarkerOn = snapped;
  context_.FeedbackChanged();
}

void TPlacementTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action == TViewMouseAction::Press && e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  bool snapped = false;
  if (e.Action == TViewMouseAction::Move) {
    const TFloatPoint d = Displacement(e, snapped);
    context_.SetCoordinates({d, true, std::nullopt});
    const TFeedback& f = context_.Feedback();
    // Nothing is redrawn when the displacement, the ghost copies and the marker state all match
    // what is already shown.
    if (shown_ && *shown_ == d && f.OwnGhost.size() == ghost_.size() &&
        (f.Markers.empty() != snapped))
      return;
    Show(d, snapped);
    return;
  }
  if (e.Action != TViewMouseAction::Press || e.Button != vbLeft) return;
  const TFloatPoint d = Displacement(e, snapped);
  if (bounds_) {
    // A clipboard larger than the board cannot be kept on it.
    context_.CheckOutsideBoard();
    auto change = context_.Begin();
    PasteClipboard(change->Change(), context_.Clipboard(), d.x, d.y, context_.Layers());
    change->Commit();
  }
  context_.SwitchMode(ToolMode::Edit);  // ends this tool
}

}  // namespace corvane
