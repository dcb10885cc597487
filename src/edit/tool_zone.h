#pragma once
// Zone mode: a zone drawn corner by corner (keep-out zones with the cutout button).

#include "edit/corner_drawing.h"

namespace corvane {

class TZoneTool : public TCornerTool {
 public:
  explicit TZoneTool(TToolContext& context) : TCornerTool(context, ToolMode::Zone) {}
  THint Hint() const override { return Drawing() ? THint::ZoneDrawing : THint::ZoneStart; }

 protected:
  TObjekt NewElement(TFloatPoint first) const override;
  // With the cutout button down a silkscreen layer gives way to the copper
  // layer of its side.
  int NewLayer() const override;
  std::size_t CornersToKeep() const override { return 3; }
  bool ClosesOnFirstCorner() const override { return true; }
  void RightWhileDrawing() override;
};

}  // namespace corvane
