#pragma once
// Pad and SMD-Pad modes: a pad placed at every click.

#include "edit/tool_pending.h"

namespace corvane {

class TPadTool : public TPendingTool {
 public:
  TPadTool(TEditor& editor, ToolMode mode) : TPendingTool(editor, mode) {}
};

}  // namespace corvane
