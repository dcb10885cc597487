#pragma once
// Circle mode: a full circle dragged from its centre.

#include "edit/tool_pending.h"

namespace corvane {

class TCircleTool : public TPendingTool {
 public:
  explicit TCircleTool(TEditor& editor) : TPendingTool(editor, ToolMode::Circle) {}
};

}  // namespace corvane
