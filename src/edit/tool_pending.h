#pragma once
// The modes whose drawing and clicks come with later parts of the editor:
// they can be chosen, carry out the entry actions of their mode, show their
// cursor, hint and (in the drawing modes) the cross-hair, and ignore clicks.

#include "edit/tool.h"

namespace corvane {

class TPendingTool : public TTool {
 public:
  TPendingTool(TEditor& editor, ToolMode mode) : TTool(editor), mode_(mode) {}
  void Enter() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  THint Hint() const override;
  TCursorKind Cursor() const override;

 private:
  ToolMode mode_;
};

// The drawing modes: points are snapped to the grid (unless Ctrl is held)
// and the cross-hair follows the pointer.
bool SnapsToGrid(ToolMode mode);
bool ShowsCrossHair(ToolMode mode);

}  // namespace corvane
