#pragma once
// Paste placement: after Paste or Duplicate a ghost of the clipboard follows
// the pointer by whole grid steps (exactly with Ctrl), pulled onto a nearby
// element with Shift and kept on the board; a left click pastes it there and
// returns to Edit, the right button returns to Edit without pasting.

#include <optional>
#include <vector>

#include "core/objekt.h"
#include "edit/tool_mode_base.h"
#include "geom/int_point.h"

namespace corvane {

class TPlacementTool : public TModeTool {
 public:
  explicit TPlacementTool(TToolContext& context) : TModeTool(context, ToolMode::Placement) {}
  void Enter() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;

  // The displacement of the clipboard for a pointer event.
  TFloatPoint Displacement(const TViewMouseEvent& e, bool& snapped) const;

 private:
  void Show(TFloatPoint d, bool snapped);

  std::optional<TIntRect> bounds_;  // the clipboard's bounding rectangle
  TFloatPoint anchor_{};            // its centre, snapped to the grid
  std::vector<TObjekt> ghost_;      // copies of the clipboard drawn as the ghost
  std::vector<TFloatPoint> snapPoints_;  // the clipboard's corners and centres (Shift)
  mutable TFloatPoint snapPoint_{};      // where the last snap pulled one of them
  std::optional<TFloatPoint> shown_;
};

}  // namespace corvane
