#pragma once
// Dragging a node in the Edit mode: a corner of a selected, ungrouped track
// or zone (a virtual node, halfway along a segment, becomes a new corner at
// the first move), or an end of an arc (its angle, in 15 degree steps or 1
// with Ctrl). Armed at the button-down; nothing changes and no undo step is
// made until the pointer moves.

#include <memory>

#include "core/float_point.h"
#include "edit/edit_transaction.h"
#include "edit/view_mouse_event.h"

namespace corvane {

class TToolContext;

class TNodeDrag {
 public:
  explicit TNodeDrag(TToolContext& context) : context_(context) {}

  // Arms the drag of node `node` (NodeAt's numbering) of element `index`.
  void Arm(long index, int node);
  void Move(const TViewMouseEvent& e);
  // Stores the corner (arc angles are stored while dragging) and commits.
  void Finish();
  // Puts the element back as it was.
  void Cancel();
  // Lets go of the drag without touching the list (it was replaced).
  void Abandon();
  bool Active() const { return armed_; }

 private:
  void MoveCorner(const TViewMouseEvent& e);
  void MoveArcEnd(const TViewMouseEvent& e);
  void ShowCornerBand(TFloatPoint q);
  void ShowArcRays();
  void Start();
  void ClearFeedback();
  void Reset();

  TToolContext& context_;
  bool armed_ = false;
  bool arc_ = false;
  long index_ = -1;
  int node_ = -1;
  std::unique_ptr<TEditTransaction> change_;  // open once the pointer moved
};

}  // namespace corvane
