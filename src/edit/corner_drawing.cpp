#include "edit/corner_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "edit/editor.h"
#include "edit/object_snap_near.h"
#include "edit/selection.h"
#include "edit/snapping.h"

namespace corvane {

namespace {

constexpr TRgb kBandBlack{0, 0, 0};
constexpr TRgb kBandRed{255, 0, 0};

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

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
  if (knee == anchor || knee == cursor) return std::nullopt;
  return knee;
}

TRgb RubberBandColour(int layer) { return layer == lyC1 || layer == lyC2 ? kBandBlack : kBandRed; }

int TCornerTool::NewLayer() const { return editor_.Layers().AktiverLayer; }

long TCornerTool::DrawnIndex() const {
  if (!Drawing() || !editor_.HasBoard()) return -1;
  return editor_.Project().ActiveElements().IndexOf(drawn_);
}

int TCornerTool::DrawnCorners() const {
  const long i = DrawnIndex();
  if (i < 0) return -1;
  return static_cast<int>(editor_.Project().ActiveElements()[static_cast<std::size_t>(i)].Punkte.size());
}

TFloatPoint TCornerTool::PointerPoint(const TViewMouseEvent& e, bool& snapped) {
  TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  snapped = false;
  const long i = DrawnIndex();
  if (i < 0 || !e.Shift) return p;
  p = AngleLock(p, editor_.State().AnchorPoint, std::nullopt);
  snapped = ObjectSnapNear(editor_.Index(), outsiders_, editor_.List(), editor_.Layers(), p, i, false);
  return p;
}

void TCornerTool::Mouse(const TViewMouseEvent& raw) {
  TViewMouseEvent e = raw;
  // A quick second click arrives as a double click: it is a corner all the same.
  if (e.Action == TViewMouseAction::DoubleClick && e.Button == vbLeft) e.Action = TViewMouseAction::Press;
  TModeTool::Mouse(e);  // the cross-hair
  pointer_ = e.Ctrl ? e.World : e.Snapped;
  if (Drawing() && DrawnIndex() < 0) {
    // The element went behind the tool's back (deleted with the selection).
    drawn_ = kNoRef;
    editor_.MutableState().OperationInProgress = false;
    editor_.Host().ConfinePointer(false);
    editor_.Response().StatusChanged = true;
  }
  bool snapped = false;
  switch (e.Action) {
    case TViewMouseAction::Move: {
      const TFloatPoint p = PointerPoint(e, snapped);
      if (snapped) editor_.SetCoordinates({p, false, std::nullopt});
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
          editor_.SwitchMode(ToolMode::Edit);
      }
      break;
    default: break;
  }
}

void TCornerTool::Start(TFloatPoint p) {
  // The element finished last was selected for the properties panel.
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  DeselectAll(editor_.List());
  editor_.SelectionChangedFrom(before);
  auto change = editor_.Begin(false);
  TObjekt& e = change->Append(std::make_unique<TObjekt>(NewElement(p)));
  drawn_ = e.Id();
  change->Commit();
  TInteractionState& s = editor_.MutableState();
  s.AnchorPoint = s.CursorPoint = s.FirstVertex = p;
  s.SnapMarkerOn = false;
  s.OperationInProgress = true;
  editor_.Host().ConfinePointer(true);
  SetFeedback({}, {}, {}, {});
  editor_.Response().StatusChanged = true;  // the hint of drawing
}

void TCornerTool::AddCorner(TFloatPoint p) {
  const long i = DrawnIndex();
  if (i < 0) {
    drawn_ = kNoRef;
    return;
  }
  TInteractionState& s = editor_.MutableState();
  const std::vector<TFloatPoint>& corners = editor_.List()[static_cast<std::size_t>(i)].Punkte;
  const TFloatPoint last = corners.back();
  const bool closing = ClosesOnFirstCorner() && p == corners.front();
  const std::optional<TFloatPoint> knee = BendKnee(s.AnchorPoint, p, s.BendMode);
  const bool addKnee = knee && !(*knee == last);
  // A corner on the last one would only be a segment of no length; the
  // closing corner of a zone is the first one, which it has already.
  const bool addPoint = !closing && !(p == last);
  if (addKnee || addPoint) {
    auto change = editor_.Begin(false);
    std::vector<TFloatPoint>& points = change->Modify(static_cast<std::size_t>(i)).Punkte;
    if (addKnee) points.push_back(*knee);
    if (addPoint) points.push_back(p);
    change->Commit();
  }
  s.AnchorPoint = s.CursorPoint = p;
  if (closing) {
    Finish();
    return;
  }
  ShowBand();
}

void TCornerTool::Finish() {
  const long i = DrawnIndex();
  drawn_ = kNoRef;
  TInteractionState& s = editor_.MutableState();
  s.OperationInProgress = false;
  s.SnapMarkerOn = false;
  editor_.Host().ConfinePointer(false);
  SetFeedback({}, {}, {}, {});
  editor_.Response().StatusChanged = true;
  if (i < 0) return;  // the list was replaced meanwhile
  const std::size_t index = static_cast<std::size_t>(i);
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  if (editor_.List()[index].Punkte.size() >= CornersToKeep()) {
    // Kept: its insertion becomes the one undo step of the drawing.
    auto change = editor_.Begin(true);
    change->Change().Adopt(index);
    TObjekt& e = change->Modify(index);
    e.Geschlossen = 1;
    e.Markiert = 1;
    change->Commit();
  } else {
    // Too few corners: it goes again and leaves no step behind.
    auto change = editor_.Begin(false);
    change->Remove(index);
    change->Commit();
  }
  editor_.SelectionChangedFrom(before);
  editor_.SelectionChanged();
  // The cross-hair comes back where the pointer is.
  if (pointer_ && editor_.Options().Fadenkreuz && ShowsCrossHair(editor_.Mode())) {
    editor_.MutableFeedback().CrossHair = *pointer_;
    editor_.FeedbackChanged();
  }
}

void TCornerTool::Leave() {
  // A mode change or the end of the gesture ends the drawing as it stands.
  if (Drawing()) {
    pointer_.reset();
    Finish();
  }
  SetFeedback({}, {}, {}, {});
  TModeTool::Leave();
}

void TCornerTool::RemoveLastCorner() {
  const long i = DrawnIndex();
  if (i < 0 || editor_.List()[static_cast<std::size_t>(i)].Punkte.size() < 2) return;
  auto change = editor_.Begin(false);
  std::vector<TFloatPoint>& points = change->Modify(static_cast<std::size_t>(i)).Punkte;
  points.pop_back();
  const TFloatPoint last = points.back();
  change->Commit();
  editor_.MutableState().AnchorPoint = last;
  ShowBand();
}

void TCornerTool::InputsChanged() {
  const long i = DrawnIndex();
  if (i < 0) {
    if (pointer_ && !editor_.Feedback().Dots.empty()) ShowCursorMark(editor_.Feedback().Dots.front().Centre);
    return;
  }
  const int32_t width = editor_.Sizes().TrackWidth;
  if (TakesTrackWidth() && editor_.List()[static_cast<std::size_t>(i)].Wert1 != width) {
    auto change = editor_.Begin(false);
    change->Modify(static_cast<std::size_t>(i)).Wert1 = width;
    change->Commit();
  }
  ShowBand();
}

void TCornerTool::ListChanged() {
  // The highlighted pads point into the list: they go until the next move.
  TFeedback& f = editor_.MutableFeedback();
  if (f.Highlighted.empty()) return;
  f.Highlighted.clear();
  editor_.FeedbackChanged();
}

void TCornerTool::Follow(TFloatPoint p, bool snapped) {
  TInteractionState& s = editor_.MutableState();
  s.CursorPoint = p;
  s.SnapMarkerOn = snapped;
  ShowBand();
}

void TCornerTool::ShowBand() {
  const long i = DrawnIndex();
  if (i < 0) return;
  const TObjekt& e = editor_.List()[static_cast<std::size_t>(i)];
  TInteractionState& s = editor_.MutableState();
  if (s.CursorPoint == s.AnchorPoint) {
    // Just clicked: the band comes back with the next move.
    SetFeedback({}, {}, {}, {});
    return;
  }
  TFeedbackLine band;
  band.Width = e.Wert1;
  band.Colour = RubberBandColour(e.Layer);
  band.Mode = TPenMode::NotXor;
  band.Points.push_back(s.AnchorPoint);
  const std::optional<TFloatPoint> knee = BendKnee(s.AnchorPoint, s.CursorPoint, s.BendMode);
  s.KneePoint = knee.value_or(s.AnchorPoint);
  if (knee) band.Points.push_back(*knee);
  band.Points.push_back(s.CursorPoint);
  std::vector<TFloatPoint> markers;
  if (s.SnapMarkerOn) markers.push_back(s.CursorPoint);
  SetFeedback({std::move(band)}, std::move(markers), {}, {});
}

void TCornerTool::ShowCursorMark(TFloatPoint p) {
  TFeedbackDot dot;
  dot.Centre = p;
  dot.Diameter = editor_.Sizes().TrackWidth;
  dot.Colour = RubberBandColour(NewLayer());
  std::vector<const TObjekt*> highlighted;
  // Over a rubber-band connection its two pads light up (the router's classification).
  if (const auto& hover = editor_.ConnectionHover(); hover && (editor_.Mode() == ToolMode::Track || editor_.Mode() == ToolMode::Zone)) {
    if (const std::optional<std::pair<long, long>> pads = hover(p)) {
      const ElementList& list = editor_.List();
      for (long k : {pads->first, pads->second})
        if (k >= 0 && static_cast<std::size_t>(k) < list.size()) highlighted.push_back(&list[static_cast<std::size_t>(k)]);
    }
  }
  SetFeedback({}, {}, {dot}, std::move(highlighted));
}

void TCornerTool::SetFeedback(std::vector<TFeedbackLine> lines, std::vector<TFloatPoint> markers,
                              std::vector<TFeedbackDot> dots, std::vector<const TObjekt*> highlighted) {
  TFeedback& f = editor_.MutableFeedback();
  if (f.Lines == lines && f.Markers == markers && f.Dots == dots && f.Highlighted == highlighted) return;
  f.Lines = std::move(lines);
  f.Markers = std::move(markers);
  f.Dots = std::move(dots);
  f.Highlighted = std::move(highlighted);
  editor_.FeedbackChanged();
}

}  // namespace corvane
