#include "edit/tool.h"

#include "edit/tool_modes.h"

namespace corvane {

std::unique_ptr<TTool> MakeTool(ToolMode mode, TEditor& editor) { return ToolModeEntry(mode).Make(editor); }

}  // namespace corvane
