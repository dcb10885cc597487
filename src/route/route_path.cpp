#include "route/route_path.h"

#include <algorithm>
#include <cstdint>

namespace corvane {

namespace {

// Neighbour order of the trace and the direction code of each step
// (0 up, 1 up-right, 2 right, ... 7 up-left; up is smaller j).
constexpr int kTraceDi[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kTraceDj[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kTraceDir[8] = {6, 7, 0, 1, 2, 3, 4, 5};

// Step components of a direction code: dx > 0 rightward, dy > 0 upward in world y.
constexpr int kDirDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDirDy[8] = {1, 1, 0, -1, -1, -1, 0, 1};

TFloatPoint Centre(const TRouteGrid& grid, TCell c) {
  const TIntPoint p = grid.CellCentre(c.i, c.j);
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

}  // namespace

std::vector<TFloatPoint> TraceTrack(const TRouteGrid& grid, TCell start, TCell target, TFloatPoint aCentre,
                                    TFloatPoint bCentre) {
  std::vector<TFloatPoint> corners{bCentre};
  TCell c = target;
  int last = -1;
  // Every step goes to a smaller value, so the trace ends within the grid's size.
  const std::size_t limit = grid.Cells().size();
  for (std::size_t steps = 0; !(c == start) && grid.At(c.i, c.j) != 0; ++steps) {
    if (steps > limit) return {};
    int best = -1;
    int32_t bestValue = 0;
    for (int n = 0; n < 8; ++n) {
      const int i = c.i + kTraceDi[n], j = c.j + kTraceDj[n];
      if (!grid.Contains(i, j)) continue;
      const int32_t v = grid.At(i, j);
      if (v >= 0 && (best < 0 || v < bestValue)) {
        best = n;
        bestValue = v;
      }
    }
    if (best < 0) return {};
    const int dir = kTraceDir[best];
    if (dir != last) {
      TFloatPoint p = Centre(grid, c);
      if (last < 0) {
        if (kDirDx[dir] > 0) p.x = std::max(p.x, bCentre.x);
        if (kDirDx[dir] < 0) p.x = std::min(p.x, bCentre.x);
        if (kDirDy[dir] > 0) p.y = std::max(p.y, bCentre.y);
        if (kDirDy[dir] < 0) p.y = std::min(p.y, bCentre.y);
      }
      corners.push_back(p);
    }
    last = dir;
    c = {c.i + kTraceDi[best], c.j + kTraceDj[best]};
  }
  TFloatPoint p = Centre(grid, start);
  if (last >= 0) {
    if (kDirDx[last] > 0) p.x = std::min(p.x, aCentre.x);
    if (kDirDx[last] < 0) p.x = std::max(p.x, aCentre.x);
    if (kDirDy[last] > 0) p.y = std::min(p.y, aCentre.y);
    if (kDirDy[last] < 0) p.y = std::max(p.y, aCentre.y);
  }
  corners.push_back(p);
  corners.push_back(aCentre);
  return corners;
}

}  // namespace corvane
