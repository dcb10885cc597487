#pragma once
// Test mode: a left click floods from the copper element under the pointer
// and shows everything connected to it selected, until the next click or
// the next mode, with the host busy meanwhile. A click on nothing, on a
// keep-out or off the copper layers only deselects. The right button returns
// to Edit.

#include "edit/tool_mode_base.h"

namespace corvane {

class TTestTool : public TModeTool {
 public:
  explicit TTestTool(TToolContext& context) : TModeTool(context, ToolMode::Test) {}
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
};

}  // namespace corvane
