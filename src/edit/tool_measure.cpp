/*
 * Measures from a pressed anchor to the pointer. A press fixes the anchor, confines the pointer
 * and flags an operation in progress. Moves refresh a small cross and, while measuring, the
 * overlay. A release or Leave goes through EndMeasurement, which undoes all of that.
 */
#include "edit/tool_measure.h"

#include <algorithm>

#include "edit/tool_context.h"
#include "edit/editor_texts.h"

namespace corvane {

TFeedbackMeasure TMeasureTool::Overlay() const {
  const TBoardView& view = context_.View();
  const TInteractionState& s = context_.State();
  TFeedbackMeasure m;
  m.Anchor = s.AnchorPoint;
  m.Cursor = s.CursorPoint;
  // The world corners of the visible area come from the scroll position plus the visible size in
  // device units.
  m.VisibleA = view.DeviceToWorld({view.HPos(), view.VPos()}, false);
  m.VisibleB = view.DeviceToWorld({view.HPos() + view.VisibleWidth(), view.VPos() + view.VisibleHeight()}, false);
  m.Labels = MeasureLabels();
  m.Values = MeasureValues(m.Anchor, m.Cursor, view.Unit());
  return m;
}

void TMeasureTool::EndMeasurement() {
  measuring_ = false;
  context_.MutableState().OperationInProgress = false;
  context_.Host().ConfinePointer(false);
  context_.MutableFeedback().Measure.reset();
  context_.FeedbackChanged();
}

void TMeasureTool::Leave() {
  if (measuring_) EndMeasurement();
  TFeedback& f = context_.MutableFeedback();
  if (f.MeasureCross) {
    f.MeasureCross.reset();
    context_.FeedbackChanged();
  }
  TModeTool::Leave();
}

void TMeasureTool::Mouse(const TViewMouseEvent& e) {
  TInteractionState& s = context_.MutableState();
  TFeedback& f = context_.MutableFeedback();
  const TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  if (e.Action == TViewMouseAction::Press && e.Button == vbLeft) {
    const TBoardView& view = context_.View();
    s.CursorPoint = p;
    // Only the anchor is clamped to the board, whose world y runs from -BoardHeight to 0. On a
    // 1000 by 800 board a press at (1200, 50) anchors at (1000, 0), while the cursor point stays
    // at (1200, 50).
    s.AnchorPoint = {std::clamp(p.x, 0.0f, static_cast<float>(view.BoardWidth())),
                     std::clamp(p.y, -static_cast<float>(view.BoardHeight()), 0.0f)};
    s.OperationInProgress = true;
    measuring_ = true;
    context_.Host().ConfinePointer(true);
    f.Measure = Overlay();
    context_.FeedbackChanged();
    return;
  }
  if (e.Action == TViewMouseAction::Release && e.Button == vbLeft) {
    if (measuring_) EndMeasurement();
    return;
  }
  if (e.Action != TViewMouseAction::Move) return;
  // The cross follows the pointer even when nothing is being measured; comparing first spares a
  // repaint for each unchanged move.
  if (f.MeasureCross != p) {
    f.MeasureCross = p;
    context_.FeedbackChanged();
  }
  if (!measuring_) return;
  s.CursorPoint = p;
  TFeedbackMeasure now = Overlay();
  if (f.Measure != now) {
    f.Measure = std::move(now);
    context_.FeedbackChanged();
  }
}

}  // namespace corvane
