#pragma once
// Solder-mask mode: solder-mask openings switched per element. The element
// under the pointer that lies on copper side 1 or 2 is highlighted; a click
// toggles its solder-mask opening (Loetstopp) as one undo step. The right
// button returns to Edit.

#include "core/objekt.h"
#include "edit/tool_mode_base.h"

namespace corvane {

class TSolderMaskTool : public TModeTool {
 public:
  explicit TSolderMaskTool(TToolContext& context) : TModeTool(context, ToolMode::SolderMask) {}
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  void ListChanged() override;

 private:
  void SetHovered(ObjRef element);
  // Repaints the element's area grown by 10 pixels (its highlight's margin).
  void RepaintAround(ObjRef element);

  ObjRef hovered_ = kNoRef;
};

}  // namespace corvane
