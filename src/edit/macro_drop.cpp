/*
 * Computes where a dropped macro goes and inserts it. The displacement is the grid-snapped,
 * rounded pointer, clamped to x in [0, width] and y in [-height, 0]; the overload with bounds
 * clamps it further through ClampDisplacementToBoard. DropMacro appends the moved copies under a
 * fresh group id within the caller's change.
 */
#include "edit/macro_drop.h"

#include "core/element_ops.h"
#include "core/grouping.h"
#include "core/units.h"
#include "edit/board_clamp.h"
#include "edit/paste.h"

namespace corvane {

TFloatPoint MacroDropDisplacement(TFloatPoint pointer, const TBoardView& view, bool ctrl) {
  const TFloatPoint snapped = view.SnapToGrid(pointer);
  double x = Rnd(snapped.x), y = Rnd(snapped.y);
  const double w = view.BoardWidth(), h = view.BoardHeight();
  bool clampedX = false, clampedY = false;
  if (x < 0 || x > w) {
    x = x < 0 ? 0 : w;
    clampedX = true;
  }
  // y runs into negatives: on a board 100 high, y = 5 becomes 0 and y = -130 becomes -100.
  if (y > 0 || y < -h) {
    y = y > 0 ? 0 : -h;
    clampedY = true;
  }
  if (!ctrl && (clampedX || clampedY)) {
    const TFloatPoint again = view.SnapToGrid({static_cast<float>(x), static_cast<float>(y)});
    if (clampedX) x = Rnd(again.x);
    if (clampedY) y = Rnd(again.y);
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

TFloatPoint MacroDropDisplacement(TFloatPoint pointer, const TBoardView& view, bool ctrl,
                                  const std::optional<TIntRect>& bounds) {
  const TFloatPoint d = MacroDropDisplacement(pointer, view, ctrl);
  if (!bounds) return d;
  const TFloatPoint clamped = ClampDisplacementToBoard(d, *bounds, view, ctrl);
  // Rounded again so the result stays in whole units like the unclamped displacement.
  return {static_cast<float>(Rnd(clamped.x)), static_cast<float>(Rnd(clamped.y))};
}

std::size_t DropMacro(TBoardChange& change, ElementList& macro, TFloatPoint displacement) {
  if (macro.empty()) return 0;
  const int32_t g = NewGroupId(change.List());
  AppendMovedCopies(change, macro, displacement.x, displacement.y, g, false);
  GroupSelection(change.List());
  return macro.size();
}

}  // namespace corvane
