/*
 * Creates a mode's tool through the factory stored in that mode's table entry.
 */
#include "edit/tool.h"

#include "edit/tool_modes.h"

namespace corvane {

std::unique_ptr<TTool> MakeTool(ToolMode mode, TToolContext& context) { return ToolModeEntry(mode).Make(context); }

}  // namespace corvane
