#pragma once
// Autoroute mode: every move classifies what the pointer is over. Over a
// rubber band its two pads are selected (1); over an autorouted track the
// track is selected (2); else nothing is (0). A left click after 1 routes
// the selected pair into a track on the active layer, after 2 resolves the
// track back into its rubber band. Both are one undo step each; a route that
// finds nothing changes nothing. The status text goes to the editor.

#include <cstdint>
#include <vector>

#include "edit/tool_mode_base.h"

namespace corvane {

class TAutorouteTool : public TModeTool {
 public:
  explicit TAutorouteTool(TToolContext& context) : TModeTool(context, ToolMode::Autoroute) {}
  void Enter() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  void ListChanged() override { classification_ = 0; }

 private:
  int Classify(const TViewMouseEvent& e);
  void RepaintBandsOfChangedPads(const std::vector<uint8_t>& before);
  void RouteSelectedPair();
  void ResolveSelectedTrack();

  int classification_ = 0;
};

}  // namespace corvane
