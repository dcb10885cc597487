#pragma once
// Zone mode: a zone drawn corner by corner (keep-out zones with the cutout button).

#include "edit/tool_pending.h"

namespace corvane {

class TZoneTool : public TPendingTool {
 public:
  explicit TZoneTool(TEditor& editor) : TPendingTool(editor, ToolMode::Zone) {}
};

}  // namespace corvane
