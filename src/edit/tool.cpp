#include "edit/tool.h"

#include "edit/tool_edit.h"
#include "edit/tool_pending.h"
#include "edit/tool_zoom.h"

namespace corvane {

std::unique_ptr<TTool> MakeTool(ToolMode mode, TEditor& editor) {
  switch (mode) {
    case ToolMode::Edit: return std::make_unique<TEditTool>(editor);
    case ToolMode::Zoom: return std::make_unique<TZoomTool>(editor);
    default: return std::make_unique<TPendingTool>(editor, mode);
  }
}

}  // namespace corvane
