#pragma once
// Pad and SMD-Pad modes: a ghost of the pad about to be placed follows the
// snapped pointer (a pad outline, or a filled rectangle for SMD pads); every
// left click appends a pad with the current sizes, shape, layer and
// clearance. The right button returns to the Edit mode.

#include <optional>

#include "core/objekt.h"
#include "edit/tool_mode_base.h"

namespace corvane {

class TPadTool : public TModeTool {
 public:
  TPadTool(TToolContext& context, ToolMode mode) : TModeTool(context, mode), smd_(mode == ToolMode::SmdPad) {}
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  void InputsChanged() override;

  // The pad a click at `centre` places now (current sizes, shape, active
  // layer, clearance, through-plating).
  TObjekt NewPad(TFloatPoint centre) const;

 private:
  // The snapped pointer, pulled onto a nearby element with Shift.
  TFloatPoint Point(const TViewMouseEvent& e, bool& snapped) const;
  void ShowGhost(TFloatPoint p, bool snapped);
  void HideGhost();

  bool smd_;
  std::optional<TFloatPoint> shown_;  // where the ghost stands
  bool snapped_ = false;
};

}  // namespace corvane
