#pragma once
// Measure mode: distance and angle between two points.

#include "edit/tool_pending.h"

namespace corvane {

class TMeasureTool : public TPendingTool {
 public:
  explicit TMeasureTool(TEditor& editor) : TPendingTool(editor, ToolMode::Measure) {}
};

}  // namespace corvane
