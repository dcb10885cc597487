#pragma once
// Connections mode: rubber-band connections between pads.

#include "edit/tool_pending.h"

namespace corvane {

class TConnectionsTool : public TPendingTool {
 public:
  explicit TConnectionsTool(TEditor& editor) : TPendingTool(editor, ToolMode::Connections) {}
};

}  // namespace corvane
