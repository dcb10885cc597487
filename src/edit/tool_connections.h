#pragma once
// Connections mode: rubber-band connections between pads. The pad under the
// pointer (copper layers only) is highlighted; a click makes it pending, and
// a click on another pad connects the two, or disconnects them when they are
// connected already, as one undo step. A dotted rubber line runs from the
// pending pad to the pointer. The right button drops the pending pad, or
// without one returns to Edit.

#include "core/objekt.h"
#include "edit/tool_mode_base.h"

namespace corvane {

class TConnectionsTool : public TModeTool {
 public:
  explicit TConnectionsTool(TToolContext& context) : TModeTool(context, ToolMode::Connections) {}
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  void ListChanged() override;
  THint Hint() const override;

 private:
  // The pad under a world point, kNoRef for none.
  ObjRef PadAt(TFloatPoint world);
  // The rubber line from the pending pad to `to`; none without a pending pad.
  void ShowRubberLine(std::optional<TFloatPoint> to);
  void Toggle(ObjRef a, ObjRef b);
  // Mirrors the hovered and pending pads into the interaction state and the feedback.
  void Publish();

  ObjRef hovered_ = kNoRef;
  ObjRef pending_ = kNoRef;
  std::optional<TFloatPoint> pointer_;
};

}  // namespace corvane
