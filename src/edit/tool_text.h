#pragma once
// Text mode: a vector text from the text dialog placed with a click.

#include "edit/tool_pending.h"

namespace corvane {

class TTextTool : public TPendingTool {
 public:
  explicit TTextTool(TEditor& editor) : TPendingTool(editor, ToolMode::Text) {}
};

}  // namespace corvane
