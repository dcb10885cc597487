#pragma once
// Special form mode: entering asks the host for a shape (the special-form
// dialog); Cancel returns to Edit. The shape's ghost follows the snapped
// pointer, and each click appends a copy of it there as one undo step,
// several elements as one group. The mode stays until the right button.

#include "core/element_list.h"
#include "edit/tool_mode_base.h"

namespace corvane {

class TSpecialFormTool : public TModeTool {
 public:
  explicit TSpecialFormTool(TToolContext& context) : TModeTool(context, ToolMode::SpecialForm) {}
  void Enter() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;

 private:
  void Place(TFloatPoint at);

  // The shape relative to the pointer (temporary elements, never in the board).
  ElementList shape_;
};

}  // namespace corvane
