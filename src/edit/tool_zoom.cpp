/*
 * Runs the zoom mode. A left press anchors a frame clamped to the board, moves with the left
 * button held update the frame feedback, and the release either zooms to the frame or, when the
 * frame is small or absent, zooms in by kZoomStep and centres on the pointer. A right press
 * without the left button steps the zoom out around the centre. dragging_ and OperationInProgress
 * are set and cleared together, and Leave resets both, and the frame, when a drag is cut short.
 */
#include "edit/tool_zoom.h"

#include <algorithm>
#include <cstdlib>

#include "edit/tool_context.h"

namespace corvane {

namespace {

// A frame counts when both its sides exceed this on screen (pixels).
constexpr int kMinFramePixels = 8;

}  // namespace

TFloatPoint TZoomTool::ClampToBoard(TFloatPoint p) const {
  const TBoardView& v = context_.View();
  // The board spans y from -BoardHeight to 0, so y is clamped to that range.
  return {std::clamp(p.x, 0.0f, static_cast<float>(v.BoardWidth())),
          std::clamp(p.y, -static_cast<float>(v.BoardHeight()), 0.0f)};
}

void TZoomTool::Leave() {
  if (!dragging_) return;
  dragging_ = false;
  context_.MutableFeedback().Frame.reset();
  context_.FeedbackChanged();
  context_.MutableState().OperationInProgress = false;
}

void TZoomTool::Mouse(const TViewMouseEvent& e) {
  TBoardView& view = context_.View();
  TInteractionState& s = context_.MutableState();
  if (e.Action == TViewMouseAction::Press && e.Button == vbLeft) {
    context_.Host().ConfinePointer(true);
    s.AnchorPoint = ClampToBoard(e.World);
    s.OperationInProgress = true;
    dragging_ = true;
    return;
  }
  if (e.Action == TViewMouseAction::Move && dragging_ && (e.Buttons & vbLeft)) {
    s.CursorPoint = ClampToBoard(e.World);
    context_.MutableFeedback().Frame = std::make_pair(s.AnchorPoint, s.CursorPoint);
    context_.FeedbackChanged();
    return;
  }
  if (e.Action == TViewMouseAction::Release && e.Button == vbLeft && dragging_) {
    context_.Host().ConfinePointer(false);
    dragging_ = false;
    s.OperationInProgress = false;
    TFeedback& f = context_.MutableFeedback();
    // A press and release with no move in between leaves Frame empty, so it counts as a click.
    const bool framed = f.Frame.has_value();
    f.Frame.reset();
    context_.FeedbackChanged();
    // History is pushed before either kind of zoom, so both can be undone the same way.
    view.PushZoomHistory();
    const TIntPoint a = view.WorldToDevice(s.AnchorPoint), b = view.WorldToDevice(s.CursorPoint);
    // Example: corners 5 pixels apart on either axis fail the 8-pixel test, so the view zooms in
    // at the point instead.
    if (framed && std::abs(a.x - b.x) > kMinFramePixels && std::abs(a.y - b.y) > kMinFramePixels) {
      view.ZoomToRect(s.AnchorPoint, s.CursorPoint);
    } else {
      view.SetZoom(view.Zoom() * kZoomStep);
      view.CenterOn(e.World.x, -e.World.y);
    }
    context_.ViewChanged();
    return;
  }
  if (e.Action == TViewMouseAction::Press && e.Button == vbRight && !(e.Buttons & vbLeft)) {
    view.PushZoomHistory();
    view.ZoomStepKeepingCentre(false);
    context_.ViewChanged();
  }
}

}  // namespace corvane
