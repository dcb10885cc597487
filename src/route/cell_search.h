#pragma once
// The cell search on one search window: obstacle marking from coarse to fine
// blocks, then the ring-wise wavefront from the start cell.

#include <cstdint>
#include <functional>

#include "route/route_grid.h"
#include "route/route_obstacles.h"

namespace corvane {

// Marks the window's cells against the obstacle area in steps r = 10, 5, 2, 1.
// Block indices u run from w.left to w.right div r and v from w.top to
// w.bottom div r (the lower bounds are not divided by r, so the coarse steps
// cover only part of the window; the last step covers all of it). A block whose
// first cell is unknown or partly blocked is tested as one square of r x r
// cells: touching the obstacles makes its cells blocked (r = 1) or partly
// blocked (r > 1), otherwise they all become free.
// q: the cell size in working units.
void MarkWindow(TRouteGrid& grid, const TCellRect& w, const TObstacleArea& obstacles, int32_t q);

// The wavefront: at most 80 sweeps, each while the previous one labelled a
// cell; every sweep goes ring by ring (Chebyshev radius k = 1 .. R around the
// start, R the largest distance to the grid's sides) and labels the ring's
// free cells cheapest first (orthogonal neighbour + 1, diagonal + 2, earliest
// in ring order on ties), stopping as soon as the target is labelled. Only
// cells with 0 < i < imax and 0 < j < jmax are ever labelled.
// Returns whether the target was reached.
using TSweepFn = std::function<bool(TRouteGrid& grid, TCell start, TCell target)>;

// The sweep with a priority queue per ring: the same labels, values and tie
// order as picking the cheapest listed cell over and over, in O(n log n) per ring.
bool SweepRings(TRouteGrid& grid, TCell start, TCell target);

// The cell search on window w: marking, the target set free and the start to
// 0, then the sweep. The grid keeps the state of earlier windows.
bool SearchWindow(TRouteGrid& grid, const TCellRect& w, const TObstacleArea& obstacles, TCell start,
                  TCell target, const TSweepFn& sweep);

// Number of sweeps at most.
inline constexpr int kMaxSweeps = 80;

// Visits the cells at Chebyshev distance k around c in ring order: the top
// row left to right, the right column top to bottom, the bottom row right to
// left, the left column bottom to top, each corner once; only cells inside
// `clip` (inclusive) are visited, in that same order.
template <typename Visit>
void ForEachRingCell(TCell c, int k, const TCellRect& clip, Visit visit) {
  const int l = c.i - k, r = c.i + k, t = c.j - k, b = c.j + k;
  const bool top = t >= clip.top && t <= clip.bottom, bottom = b >= clip.top && b <= clip.bottom && k > 0;
  const bool left = l >= clip.left && l <= clip.right, right = r >= clip.left && r <= clip.right && k > 0;
  if (top)
    for (int i = std::max(l, clip.left), e = std::min(r, clip.right); i <= e; ++i) visit(i, t);
  if (right)
    for (int j = std::max(t + 1, clip.top), e = std::min(b, clip.bottom); j <= e; ++j) visit(r, j);
  if (bottom)
    for (int i = std::min(r - 1, clip.right), e = std::max(l, clip.left); i >= e; --i) visit(i, b);
  if (left)
    for (int j = std::min(b - 1, clip.bottom), e = std::max(t + 1, clip.top); j >= e; --j) visit(l, j);
}

}  // namespace corvane
