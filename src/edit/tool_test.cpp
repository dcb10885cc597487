#include "edit/tool_test.h"

#include "core/layers.h"
#include "edit/editor.h"
#include "edit/editor_host.h"
#include "edit/selection.h"
#include "route/flood.h"

namespace corvane {

void TTestTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action != TViewMouseAction::Press || !editor_.HasBoard()) return;
  if (e.Button == vbRight) {
    editor_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Button != vbLeft) return;
  const TBusyScope busy(editor_.Host());
  ElementList& list = editor_.List();
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  DeselectAll(list);
  const long picked = editor_.Pick(e.World, true);
  if (picked >= 0) {
    const TObjekt& start = list[static_cast<std::size_t>(picked)];
    if (!start.Sperrflaeche && IsCopperLayer(start.Layer)) {
      TFloodSession session(editor_.Project().ActiveBoard(), editor_.Layers(), editor_.Index());
      const std::vector<uint8_t> reached = session.FloodFrom(static_cast<std::size_t>(picked));
      for (std::size_t i = 0; i < list.size(); ++i)
        if (reached[i]) list[i].Markiert = 1;
    }
  }
  editor_.SelectionChangedFrom(before);
}

void TTestTool::Leave() {
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  DeselectAll(editor_.List());
  editor_.SelectionChangedFrom(before);
  TModeTool::Leave();
}

}  // namespace corvane
