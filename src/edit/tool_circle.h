#pragma once
// Circle mode: a full circle dragged from its centre.

#include <optional>

#include "edit/tool_mode_base.h"

namespace corvane {

// Circles whose radius (the larger axis distance of the drag) is at most
// this are not created, world units.
inline constexpr float kMinCircleRadius = 5;

class TCircleTool : public TModeTool {
 public:
  explicit TCircleTool(TToolContext& context) : TModeTool(context, ToolMode::Circle) {}
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  bool Busy() const override { return dragging_; }
  void InputsChanged() override;

 private:
  void Show();
  void Create(TFloatPoint edge);

  bool dragging_ = false;
  std::optional<TFloatPoint> pointer_;  // the snapped pointer (cursor mark, rubber circle)
};

}  // namespace corvane
