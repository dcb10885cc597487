#pragma once
// TModeTool: what the tools of most modes share: the entry actions of the
// mode, its cursor and hint before a gesture and (in the drawing modes) the
// cross-hair, all as the mode's entry in the table of tool modes says.

#include "edit/tool.h"

namespace corvane {

class TModeTool : public TTool {
 public:
  TModeTool(TToolContext& context, ToolMode mode) : TTool(context), mode_(mode) {}
  void Enter() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  THint Hint() const override;
  TCursorKind Cursor() const override;

 private:
  ToolMode mode_;
};

// The mode's entry says so (edit/tool_modes.h): points are snapped to the
// grid (unless Ctrl is held); the cross-hair follows the pointer.
bool SnapsToGrid(ToolMode mode);
bool ShowsCrossHair(ToolMode mode);

}  // namespace corvane
