#pragma once
// Measure mode: distance and angle between two points. A short cross follows
// the snapped pointer; pressing fixes the anchor (kept on the board), and
// while the button is held the overlay and the information box show the
// vector from the anchor to the pointer. Releasing removes them.

#include "edit/tool_mode_base.h"
#include "render/feedback_measure.h"

namespace corvane {

class TMeasureTool : public TModeTool {
 public:
  explicit TMeasureTool(TToolContext& context) : TModeTool(context, ToolMode::Measure) {}
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  bool Busy() const override { return measuring_; }

 private:
  // The overlay for the anchor and the current cursor point.
  TFeedbackMeasure Overlay() const;
  void EndMeasurement();

  bool measuring_ = false;
};

}  // namespace corvane
