#include "edit/tool_test.h"

#include "core/layers.h"
#include "edit/tool_context.h"
#include "edit/editor_host.h"
#include "edit/selection.h"
#include "route/flood.h"

namespace corvane {

void TTestTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action != TViewMouseAction::Press || !context_.HasBoard()) return;
  if (e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Button != vbLeft) return;
  const TBusyScope busy(context_.Host());
  ElementList& list = context_.List();
  const std::vector<uint8_t> before = context_.SelectionFlags();
  DeselectAll(list);
  const long picked = context_.Pick(e.World, true);
  if (picked >= 0) {
    const TObjekt& start = list[static_cast<std::size_t>(picked)];
    if (!start.Sperrflaeche && IsCopperLayer(start.Layer)) {
      TFloodSession session(context_.Project().ActiveBoard(), context_.Layers(), context_.Index());
      const std::vector<uint8_t> reached = session.FloodFrom(static_cast<std::size_t>(picked));
      for (std::size_t i = 0; i < list.size(); ++i)
        if (reached[i]) list[i].Markiert = 1;
    }
  }
  context_.SelectionChangedFrom(before);
}

void TTestTool::Leave() {
  const std::vector<uint8_t> before = context_.SelectionFlags();
  DeselectAll(context_.List());
  context_.SelectionChangedFrom(before);
  TModeTool::Leave();
}

}  // namespace corvane
