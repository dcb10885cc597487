#pragma once
// The Zoom mode: a frame zooms to fit, a click zooms in by 1.4 at the point,
// the right button zooms out by 1.4 keeping the centre. Every zoom first
// goes into the zoom history.

#include "edit/tool.h"

namespace corvane {

class TZoomTool : public TTool {
 public:
  using TTool::TTool;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  bool Busy() const override { return dragging_; }
  THint Hint() const override { return dragging_ ? THint::ZoomDragging : THint::ZoomIdle; }
  TCursorKind Cursor() const override { return TCursorKind::Magnifier; }

 private:
  TFloatPoint ClampToBoard(TFloatPoint p) const;
  bool dragging_ = false;
};

}  // namespace corvane
