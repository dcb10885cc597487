#pragma once
// The Edit mode: selecting (click, Shift toggling, frame), moving the
// selection, dragging nodes, the context menus of the right button, the
// dialogs of a double click and the hover read-out (name tooltip, corner
// cursor).

#include "edit/gesture_move.h"
#include "edit/gesture_node_drag.h"
#include "edit/tool.h"

namespace corvane {

class TEditTool : public TTool {
 public:
  explicit TEditTool(TToolContext& context) : TTool(context), move_(context), node_(context) {}

  void Leave() override;
  // A frame, a move or a corner drag points at elements: it ends before a
  // command changes them, and when the list changes under it.
  void CancelGesture() override {
    if (Busy()) Leave();
  }
  void ListChanged() override {
    if (Busy()) Leave();
  }
  void Abandon() override;
  void Mouse(const TViewMouseEvent& e) override;
  bool Busy() const override { return frame_ || move_.Active() || node_.Active(); }
  THint Hint() const override;
  TCursorKind Cursor() const override { return overNode_ ? TCursorKind::CornerMove : TCursorKind::Arrow; }

 private:
  void LeftDown(const TViewMouseEvent& e);
  void LeftUp(const TViewMouseEvent& e);
  void Dragging(const TViewMouseEvent& e);
  void Hover(const TViewMouseEvent& e);
  void RightDown(const TViewMouseEvent& e);
  void DoubleClick(const TViewMouseEvent& e);
  void FinishFrame();

  TMoveGesture move_;
  TNodeDrag node_;
  bool frame_ = false;
  bool overNode_ = false;
  TIntPoint lastHover_{-1, -1};
};

}  // namespace corvane
