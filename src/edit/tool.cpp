#include "edit/tool.h"

#include "edit/tool_autoroute.h"
#include "edit/tool_circle.h"
#include "edit/tool_connections.h"
#include "edit/tool_edit.h"
#include "edit/tool_measure.h"
#include "edit/tool_pad.h"
#include "edit/tool_pending.h"
#include "edit/tool_placement.h"
#include "edit/tool_solder_mask.h"
#include "edit/tool_special_form.h"
#include "edit/tool_test.h"
#include "edit/tool_text.h"
#include "edit/tool_track.h"
#include "edit/tool_zone.h"
#include "edit/tool_zoom.h"

namespace corvane {

std::unique_ptr<TTool> MakeTool(ToolMode mode, TEditor& editor) {
  switch (mode) {
    case ToolMode::Edit: return std::make_unique<TEditTool>(editor);
    case ToolMode::Zoom: return std::make_unique<TZoomTool>(editor);
    case ToolMode::Track: return std::make_unique<TTrackTool>(editor);
    case ToolMode::Zone: return std::make_unique<TZoneTool>(editor);
    case ToolMode::Circle: return std::make_unique<TCircleTool>(editor);
    case ToolMode::Pad:
    case ToolMode::SmdPad: return std::make_unique<TPadTool>(editor, mode);
    case ToolMode::Text: return std::make_unique<TTextTool>(editor);
    case ToolMode::Placement: return std::make_unique<TPlacementTool>(editor);
    case ToolMode::Measure: return std::make_unique<TMeasureTool>(editor);
    case ToolMode::Connections: return std::make_unique<TConnectionsTool>(editor);
    case ToolMode::SolderMask: return std::make_unique<TSolderMaskTool>(editor);
    case ToolMode::SpecialForm: return std::make_unique<TSpecialFormTool>(editor);
    case ToolMode::Test: return std::make_unique<TTestTool>(editor);
    case ToolMode::Autoroute: return std::make_unique<TAutorouteTool>(editor);
    default: return std::make_unique<TPendingTool>(editor, mode);
  }
}

}  // namespace corvane
