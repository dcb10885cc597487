#pragma once
// Track mode: a track drawn corner by corner.

#include "edit/tool_pending.h"

namespace corvane {

class TTrackTool : public TPendingTool {
 public:
  explicit TTrackTool(TEditor& editor) : TPendingTool(editor, ToolMode::Track) {}
};

}  // namespace corvane
