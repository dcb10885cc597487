#pragma once
// Moving the selection in the Edit mode: a ghost of the selected elements
// follows the pointer by whole grid steps (exactly with Ctrl), snapping with
// Shift, clamped so that the selection stays on the board; the release moves
// the elements as one change.

#include <optional>
#include <vector>

#include "core/float_point.h"
#include "edit/view_mouse_event.h"
#include "geom/int_point.h"

namespace corvane {

class TToolContext;

class TMoveGesture {
 public:
  explicit TMoveGesture(TToolContext& context) : context_(context) {}

  // The left button went down on an element of the selection at `anchor`
  // (raw world point); `selection` is the selection's bounding rectangle.
  void Begin(TFloatPoint anchor, std::optional<TIntRect> selection);
  void Move(const TViewMouseEvent& e);
  // Moves the selection by the displacement shown last (nothing when it is zero).
  void Finish();
  // Drops the ghost; nothing changes.
  void Cancel();
  bool Active() const { return active_; }
  // The displacement of the ghost.
  TFloatPoint Displacement() const { return shown_; }

 private:
  TFloatPoint Clamp(TFloatPoint d, bool ctrl) const;
  void Show(TFloatPoint d, std::vector<TFloatPoint> markers);

  TToolContext& context_;
  bool active_ = false;
  bool skipNextMove_ = false;
  TFloatPoint anchor_{};
  std::optional<TIntRect> selection_;
  TFloatPoint shown_{};
};

}  // namespace corvane
