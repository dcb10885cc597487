#pragma once
// Solder-mask mode: solder-mask openings switched per element.

#include "edit/tool_pending.h"

namespace corvane {

class TSolderMaskTool : public TPendingTool {
 public:
  explicit TSolderMaskTool(TEditor& editor) : TPendingTool(editor, ToolMode::SolderMask) {}
};

}  // namespace corvane
