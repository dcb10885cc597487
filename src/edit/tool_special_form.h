#pragma once
// Special form mode: a shape from the special-form dialog placed with a click.

#include "edit/tool_pending.h"

namespace corvane {

class TSpecialFormTool : public TPendingTool {
 public:
  explicit TSpecialFormTool(TEditor& editor) : TPendingTool(editor, ToolMode::SpecialForm) {}
};

}  // namespace corvane
