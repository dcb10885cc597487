/*
 * Builds the router's cell grid from the board size and cell size, fills clipped rectangles of
 * cells, and keeps the bounding box of every marking other than unknown. The constructor fixes s,
 * imax and jmax and sizes the cell vector once; Fill, Index and CellOf all rely on those values
 * staying as set.
 */
#include "route/route_grid.h"

#include <algorithm>

#include "core/units.h"

namespace corvane {

namespace {
// round(length / s) - 1, limited to -1..kMaxGridIndex; e.g. length 1000, s 25 gives 40 - 1 = 39,
// while length 10, s 25 gives round(0.4) - 1 = -1, meaning no cells on that side.
int LargestIndex(int32_t length, int32_t s) {
  return std::clamp(Rnd(static_cast<double>(length) / s) - 1, -1, kMaxGridIndex);
}
}  // namespace

// The cell size is raised to at least 1 before the divisions in LargestIndex, and s_ is declared
// before imax_ and jmax_, so it is set by the time they are computed.
TRouteGrid::TRouteGrid(int32_t boardWidth, int32_t boardHeight, int32_t cellSize)
    : s_(std::max<int32_t>(cellSize, 1)), imax_(LargestIndex(boardWidth, s_)), jmax_(LargestIndex(boardHeight, s_)) {
  // With either largest index at -1 the vector stays empty, and At must then not be called.
  if (imax_ >= 0 && jmax_ >= 0)
    cells_.assign(static_cast<std::size_t>(imax_ + 1) * static_cast<std::size_t>(jmax_ + 1), kCellUnknown);
}

void TRouteGrid::Fill(const TCellRect& r, int32_t value) {
  // Clips to the grid; a rectangle wholly outside ends up with left > right or top > bottom.
  const TCellRect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, imax_), std::min(r.bottom, jmax_)};
  if (c.left > c.right || c.top > c.bottom) return;
  for (int j = c.top; j <= c.bottom; ++j) {
    int32_t* row = &cells_[Index(c.left, j)];
    std::fill(row, row + (c.right - c.left + 1), value);
  }
  // Filling with unknown never changes the marked box, so it can only grow.
  if (value == kCellUnknown) return;
  if (!marked_)
    marked_ = c;
  else
    marked_ = TCellRect{std::min(marked_->left, c.left), std::min(marked_->top, c.top),
                        std::max(marked_->right, c.right), std::max(marked_->bottom, c.bottom)};
}

TCell TRouteGrid::CellOf(double x, double y) const {
  // half is the integer s div 2; e.g. s 25, point (37, -37): i = round(25 / 25) = 1, j =
  // -round(-25 / 25) = 1, the cell whose centre that point is.
  const double half = s_ / 2;
  return {Rnd((x - half) / s_), -Rnd((half + y) / s_)};
}

}  // namespace corvane
