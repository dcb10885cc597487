/*
 * Draws a multi-corner element by mouse, one corner per left press, with a rubber band showing the
 * next segment. Start appends the element and remembers only its id in drawn_. Each later step
 * finds it again through DrawnIndex, because the list can change between events. AddCorner appends
 * the knee given by the bend mode and then the clicked point. Finish either keeps the element
 * (closed, selected, adopted as the one undo step) or removes it. Anchor, cursor, knee and
 * snap-marker state live in the context's interaction state, and every drawing goes through
 * SetFeedback.
 */
#include "edit/corner_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/element_fields.h"
#include "edit/tool_context.h"
#include "edit/object_snap_near.h"
#include "edit/selection.h"
#include "edit/snapping.h"

namespace corvane {

namespace {

constexpr TRgb kBandBlack{0, 0, 0};
constexpr TRgb kBandRed{255, 0, 0};

// Zero counts as positive. Where a difference is 0, d is 0 too, so the sign does not matter.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

// The knee joins a straight and a diagonal stretch, or a horizontal and a vertical one. Example:
// anchor (0,0) and cursor (10,4) give d = 4. Mode 0 gives (6,0), diagonal last. Mode 1 gives
// (4,4), diagonal first. Mode 2 gives (0,4) and mode 3 gives (10,0).
std::optional<TFloatPoint> BendKnee(TFloatPoint anchor, TFloatPoint cursor, int bendMode) {
  const float dx = cursor.x - anchor.x, dy = cursor.y - anchor.y;
  const float d = std::min(std::fabs(dx), std::fabs(dy));
  TFloatPoint knee{};
  switch (bendMode) {
    case 0: knee = {cursor.x - Sign(dx) * d, cursor.y - Sign(dy) * d}; break;
    case 1: knee = {anchor.x + Sign(dx) * d, anchor.y + Sign(dy) * d}; break;
    case 2: knee = {anchor.x, cursor.y}; break;
    case 3: knee = {cursor.x, anchor.y}; break;
    default: return std::nullopt;
  }
  // A move that is already straight or diagonal needs no knee. Example: cursor (10,10) in mode 0
  // gives (0,0), the anchor itself.
  if (knee == anchor || knee == cursor) return std::nullopt;
  return knee;
}

// The two layers lyC1 and lyC2 get a black band, and every other layer a red one.
TRgb RubberBandColour(int layer) { return layer == lyC1 || layer == lyC2 ? kBandBlack : kBandRed; }

int TCornerTool::NewLayer() const { return context_.Layers().AktiverLayer; }

// Returns -1 when not drawing, when there is no board, or when the drawn element has left the
// list.
long TCornerTool::DrawnIndex() const {
  if (!Drawing() || !context_.HasBoard()) return -1;
  return context_.Project().ActiveElements().IndexOf(drawn_);
}

int TCornerTool::DrawnCorners() const {
  const long i = DrawnIndex();
  if (i < 0) return -1;
  return static_cast<int>(context_.Project().ActiveElements()[static_cast<std::size_t>(i)].Punkte.size());
}

// Ctrl takes the raw world point instead of the grid point. Angle lock and object snap apply only
// with Shift held and an element being drawn.
TFloatPoint TCornerTool::PointerPoint(const TViewMouseEvent& e, bool& snapped) {
  TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  snapped = false;
  const long i = DrawnIndex();
  if (i < 0 || !e.Shift) return p;
  p = AngleLock(p, context_.State().AnchorPoint, std::nullopt);
  snapped = ObjectSnapNear(context_.Index(), outsiders_, context_.List(), context_.Layers(), p, i, false);
  return p;
}

void TCornerTool::Mouse(const TViewMouseEvent& raw) {
  TViewMouseEvent e = raw;
  // A quick second click arrives as a double click: it is a corner all the same.
  if (e.Action == TViewMouseAction::DoubleClick && e.Button == vbLeft) e.Action = TViewMouseAction::Press;
  TModeTool::Mouse(e);  // the cross-hair
  // Kept so that Finish can put the cross-hair back at the last pointer position.
  pointer_ = e.Ctrl ? e.World : e.Snapped;
  if (Drawing() && DrawnIndex() < 0) {
    // The element went behind the tool's back (deleted with the selection).
    drawn_ = kNoRef;
    context_.MutableState().OperationInProgress = false;
    context_.Host().ConfinePointer(false);
    context_.Response().StatusChanged = true;
  }
  bool snapped = false;
  switch (e.Action) {
    case TViewMouseAction::Move: {
      const TFloatPoint p = PointerPoint(e, snapped);
      // The coordinate display is updated here only when an object snap took effect.
      if (snapped) context_.SetCoordinates({p, false, std::nullopt});
      if (Drawing())
        Follow(p, snapped);
      else
        ShowCursorMark(p);
      break;
    }
    case TViewMouseAction::Press:
      if (e.Button == vbLeft) {
        const TFloatPoint p = PointerPoint(e, snapped);
        if (Drawing())
          AddCorner(p);
        else
          Start(p);
      } else if (e.Button == vbRight && !(e.Buttons & vbLeft)) {
        if (Drawing())
          RightWhileDrawing();
        else
          context_.SwitchMode(ToolMode::Edit);
      }
      break;
    default: break;
  }
}

void TCornerTool::Start(TFloatPoint p) {
  // The element finished last was selected for the properties panel.
  const std::vector<uint8_t> before = context_.SelectionFlags();
  DeselectAll(context_.List());
  context_.SelectionChangedFrom(before);
  // This change leaves no undo step of its own. Finish adopts the insertion into the single step
  // of the drawing.
  auto change = context_.Begin(false);
  TObjekt& e = change->Append(std::make_unique<TObjekt>(NewElement(p)));
  drawn_ = e.Id();
  change->Commit();
  TInteractionState& s = context_.MutableState();
  // Anchor and cursor start equal, so ShowBand shows nothing until the pointer moves.
  s.AnchorPoint = s.CursorPoint = s.FirstVertex = p;
  s.SnapMarkerOn = false;
  s.OperationInProgress = true;
  // Confining the pointer is undone in Finish and when the element disappears during Mouse.
  context_.Host().ConfinePointer(true);
  SetFeedback({}, {}, {}, {});
  context_.Response().StatusChanged = true;  // the hint of drawing
}

void TCornerTool::AddCorner(TFloatPoint p) {
  const long i = DrawnIndex();
  if (i < 0) {
    drawn_ = kNoRef;
    return;
  }
  TInteractionState& s = context_.MutableState();
  const std::vector<TFloatPoint>& corners = context_.List()[static_cast<std::size_t>(i)].Punkte;
  const TFloatPoint last = corners.back();
  // Closing needs an exact hit on the first corner, which in practice comes from snapping.
  const bool closing = ClosesOnFirstCorner() && p == corners.front();
  // The knee bends from the previous click to this one. It is dropped when it would repeat the
  // last corner.
  const std::optional<TFloatPoint> knee = BendKnee(s.AnchorPoint, p, s.BendMode);
  const bool addKnee = knee && !(*knee == last);
  // A corner on the last one would only be a segment of no length; the
  // closing corner of a zone is the first one, which it has already.
  const bool addPoint = !closing && !(p == last);
  if (addKnee || addPoint) {
    auto change = context_.Begin(false);
    std::vector<TFloatPoint>& points = change->Modify(static_cast<std::size_t>(i)).Punkte;
    if (addKnee) points.push_back(*knee);
    if (addPoint) points.push_back(p);
    change->Commit();
  }
  // The anchor moves on even when no corner was added, so the next band starts here.
  s.AnchorPoint = s.CursorPoint = p;
  if (closing) {
    Finish();
    return;
  }
  ShowBand();
}

void TCornerTool::Finish() {
  const long i = DrawnIndex();
  // Cleared first, so Drawing() is false for everything that follows, even when the element is
  // gone.
  drawn_ = kNoRef;
  TInteractionState& s = context_.MutableState();
  s.OperationInProgress = false;
  s.SnapMarkerOn = false;
  context_.Host().ConfinePointer(false);
  SetFeedback({}, {}, {}, {});
  context_.Response().StatusChanged = true;
  if (i < 0) return;  // the list was replaced meanwhile
  const std::size_t index = static_cast<std::size_t>(i);
  const std::vector<uint8_t> before = context_.SelectionFlags();
  // Below the threshold the element would be degenerate, so it is removed.
  if (context_.List()[index].Punkte.size() >= CornersToKeep()) {
    // Kept: its insertion becomes the one undo step of the drawing.
    auto change = context_.Begin(true);
    change->Change().Adopt(index);
    TObjekt& e = change->Modify(index);
    e.Geschlossen = 1;
    e.Markiert = 1;
    change->Commit();
  } else {
    // Too few corners: it goes again and leaves no step behind.
    auto change = context_.Begin(false);
    change->Remove(index);
    change->Commit();
  }
  // Reports the selection change against the flags taken before the element was selected or
  // removed.
  context_.SelectionChangedFrom(before);
  context_.SelectionChanged();
  // The cross-hair comes back where the pointer is.
  if (pointer_ && context_.Options().Fadenkreuz && ShowsCrossHair(context_.Mode())) {
    context_.MutableFeedback().CrossHair = *pointer_;
    context_.FeedbackChanged();
  }
}

void TCornerTool::Leave() {
  // A mode change or the end of the gesture ends the drawing as it stands.
  if (Drawing()) {
    // Dropping the pointer keeps Finish from restoring the cross-hair once the tool is left.
    pointer_.reset();
    Finish();
  }
  SetFeedback({}, {}, {}, {});
  TModeTool::Leave();
}

void TCornerTool::RemoveLastCorner() {
  const long i = DrawnIndex();
  // At least one corner must remain. The removed corner may be a knee, and the anchor moves to the
  // new last corner.
  if (i < 0 || context_.List()[static_cast<std::size_t>(i)].Punkte.size() < 2) return;
  auto change = context_.Begin(false);
  std::vector<TFloatPoint>& points = change->Modify(static_cast<std::size_t>(i)).Punkte;
  points.pop_back();
  const TFloatPoint last = points.back();
  change->Commit();
  context_.MutableState().AnchorPoint = last;
  ShowBand();
}

void TCornerTool::InputsChanged() {
  const long i = DrawnIndex();
  if (i < 0) {
    // When not drawing, the cursor dot is redrawn in place so that it shows the current width and
    // layer.
    if (pointer_ && !context_.Feedback().Dots.empty()) ShowCursorMark(context_.Feedback().Dots.front().Centre);
    return;
  }
  const int32_t width = context_.Sizes().TrackWidth;
  // The width changes only when it differs, which avoids empty changes on every input update.
  if (TakesTrackWidth() && LineWidth(context_.List()[static_cast<std::size_t>(i)]) != width) {
    auto change = context_.Begin(false);
    LineWidth(change->Modify(static_cast<std::size_t>(i))) = width;
    change->Commit();
  }
  ShowBand();
}

void TCornerTool::ListChanged() {
  // The highlighted pads point into the list: they go until the next move.
  TFeedback& f = context_.MutableFeedback();
  // Listeners are notified only when something was actually cleared.
  if (f.Highlighted.empty()) return;
  f.Highlighted.clear();
  context_.FeedbackChanged();
}

void TCornerTool::Follow(TFloatPoint p, bool snapped) {
  TInteractionState& s = context_.MutableState();
  s.CursorPoint = p;
  s.SnapMarkerOn = snapped;
  ShowBand();
}

void TCornerTool::ShowBand() {
  const long i = DrawnIndex();
  if (i < 0) return;
  const TObjekt& e = context_.List()[static_cast<std::size_t>(i)];
  TInteractionState& s = context_.MutableState();
  if (s.CursorPoint == s.AnchorPoint) {
    // Just clicked: the band comes back with the next move.
    SetFeedback({}, {}, {}, {});
    return;
  }
  TFeedbackLine band;
  band.Width = LineWidth(e);
  band.Colour = RubberBandColour(e.Layer);
  band.Mode = TPenMode::NotXor;
  band.Points.push_back(s.AnchorPoint);
  const std::optional<TFloatPoint> knee = BendKnee(s.AnchorPoint, s.CursorPoint, s.BendMode);
  // With no knee, KneePoint equals the anchor.
  s.KneePoint = knee.value_or(s.AnchorPoint);
  if (knee) band.Points.push_back(*knee);
  band.Points.push_back(s.CursorPoint);
  std::vector<TFloatPoint> markers;
  // The snap marker sits on the cursor only while an object snap is in effect.
  if (s.SnapMarkerOn) markers.push_back(s.CursorPoint);
  SetFeedback({std::move(band)}, std::move(markers), {}, {});
}

void TCornerTool::ShowCursorMark(TFloatPoint p) {
  TFeedbackDot dot;
  dot.Centre = p;
  dot.Diameter = context_.Sizes().TrackWidth;
  dot.Colour = RubberBandColour(NewLayer());
  std::vector<const TObjekt*> highlighted;
  // Over a rubber-band connection its two pads light up (the router's classification).
  if (const auto& hover = context_.ConnectionHover(); hover && (context_.Mode() == ToolMode::Track || context_.Mode() == ToolMode::Zone)) {
    if (const std::optional<std::pair<long, long>> pads = hover(p)) {
      const ElementList& list = context_.List();
      // Indices from the callback are range-checked before their elements are taken.
      for (long k : {pads->first, pads->second})
        if (k >= 0 && static_cast<std::size_t>(k) < list.size()) highlighted.push_back(&list[static_cast<std::size_t>(k)]);
    }
  }
  SetFeedback({}, {}, {dot}, std::move(highlighted));
}

void TCornerTool::SetFeedback(std::vector<TFeedbackLine> lines, std::vector<TFloatPoint> markers,
                              std::vector<TFeedbackDot> dots, std::vector<const TObjekt*> highlighted) {
  TFeedback& f = context_.MutableFeedback();
  // Identical feedback is not set again, so FeedbackChanged fires only on a real change.
  if (f.Lines == lines && f.Markers == markers && f.Dots == dots && f.Highlighted == highlighted) return;
  f.Lines = std::move(lines);
  f.Markers = std::move(markers);
  f.Dots = std::move(dots);
  f.Highlighted = std::move(highlighted);
  context_.FeedbackChanged();
}

}  // namespace corvane
