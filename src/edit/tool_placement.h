#pragma once
// Paste placement: the clipboard's ghost follows the pointer; a click places it.

#include "edit/tool_pending.h"

namespace corvane {

class TPlacementTool : public TPendingTool {
 public:
  explicit TPlacementTool(TEditor& editor) : TPendingTool(editor, ToolMode::Placement) {}
};

}  // namespace corvane
