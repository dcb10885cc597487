/*
 * Runs the test mode. A left press deselects everything, picks the element at the pointer and, if
 * it is copper and not a keep-out, selects every element sharing its net. Net labels live in nets_
 * and are rebuilt only when they are missing, when their count differs from the list size, or when
 * the board-and-layer fingerprint changes. Each press records the selection flags first, so that
 * SelectionChangedFrom can report the difference. Leave drops the labels and the selection.
 */
#include "edit/tool_test.h"

#include "core/layers.h"
#include "edit/tool_context.h"
#include "edit/editor_host.h"
#include "edit/selection.h"
#include "route/connectivity.h"

namespace corvane {

TTestTool::TTestTool(TToolContext& context) : TModeTool(context, ToolMode::Test) {}

TTestTool::~TTestTool() = default;

void TTestTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action != TViewMouseAction::Press || !context_.HasBoard()) return;
  if (e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Button != vbLeft) return;
  // The host stays busy until this press has been handled, rebuild of the labels included.
  const TBusyScope busy(context_.Host());
  ElementList& list = context_.List();
  const std::vector<uint8_t> before = context_.SelectionFlags();
  DeselectAll(list);
  const long picked = context_.Pick(e.World, true);
  if (picked >= 0) {
    const TObjekt& start = list[static_cast<std::size_t>(picked)];
    if (!start.Sperrflaeche && IsCopperLayer(start.Layer)) {
      const TPlatine& board = context_.Project().ActiveBoard();
      const TLayerState layers = context_.Layers();
      const uint64_t fingerprint = CopperFingerprint(board, layers);
      if (!nets_ || nets_->size() != list.size() || fingerprint != fingerprint_) {
        nets_ = std::make_unique<TCopperNets>(board, layers);
        fingerprint_ = fingerprint;
      }
      // This is the picked element's net value; every element with the same value is selected, the
      // picked one included.
      const int32_t net = nets_->Net(static_cast<std::size_t>(picked));
      for (std::size_t i = 0; i < list.size(); ++i)
        if (nets_->Net(i) == net) list[i].Markiert = 1;
    }
  }
  context_.SelectionChangedFrom(before);
}

void TTestTool::Leave() {
  nets_.reset();
  const std::vector<uint8_t> before = context_.SelectionFlags();
  DeselectAll(context_.List());
  context_.SelectionChangedFrom(before);
  TModeTool::Leave();
}

}  // namespace corvane
