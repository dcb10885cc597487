/*
 * Limits a displacement one axis at a time with ClampAxis. x is kept within 0..width and y within
 * -height..0. A component that had to be reduced is then snapped to the grid unless the move is
 * exact.
 */
#include "edit/board_clamp.h"

namespace corvane {

namespace {

// One axis: the interval lo..hi moved by d stays within min..max when it fits.
bool ClampAxis(double& d, double lo, double hi, double min, double max) {
  // If the interval is wider than the range it cannot fit, so `d` stays unchanged and the axis
  // counts as not clamped.
  if (hi - lo > max - min) return false;
  if (lo + d < min) {
    // Example: lo=10, d=-20, min=0 gives d=-10, so the interval's low edge lands exactly on 0.
    d = min - lo;
    return true;
  }
  if (hi + d > max) {
    d = max - hi;
    return true;
  }
  // The move already fits, so nothing is reduced.
  return false;
}

}  // namespace

TFloatPoint ClampDisplacementToBoard(TFloatPoint d, const TIntRect& bounds, const TBoardView& view, bool exact) {
  double dx = d.x, dy = d.y;
  const bool clampedX = ClampAxis(dx, bounds.left, bounds.right, 0, view.BoardWidth());
  const bool clampedY = ClampAxis(dy, bounds.top, bounds.bottom, -static_cast<double>(view.BoardHeight()), 0);
  // Only reduced components take the snapped value; a component that was not clamped keeps its
  // exact displacement.
  if (!exact && (clampedX || clampedY)) {
    const TFloatPoint snapped = view.SnapToGrid({static_cast<float>(dx), static_cast<float>(dy)});
    if (clampedX) dx = snapped.x;
    if (clampedY) dy = snapped.y;
  }
  return {static_cast<float>(dx), static_cast<float>(dy)};
}

}  // namespace corvane
