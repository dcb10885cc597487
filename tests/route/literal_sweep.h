/*
 * Grows square rings around the start, ring k having side 2k+1, and within each ring keeps
 * labelling the free cell whose labelled neighbour gives the lowest cost, writing that cost into
 * the grid in place. Whole passes repeat, up to kMaxSweeps, while the previous pass labelled any
 * cell.
 */
#pragma once
// The wavefront exactly as described for the router, with its repeated scan
// for the cheapest listed cell: slow, kept as the reference for the fast sweep.

#include <algorithm>
#include <limits>
#include <vector>

#include "route/cell_search.h"
#include "route/route_grid.h"

namespace corvane::test {

inline bool LiteralSweep(TRouteGrid& grid, TCell start, TCell target) {
  const int imax = grid.IMax(), jmax = grid.JMax();
  // The largest distance to an edge, so the last ring reaches every border; start (3, 10) with
  // IMax 20 and JMax 12 gives max(17, 3, 2, 10) = 17.
  const int ringLimit = std::max({imax - start.i, start.i, jmax - start.j, start.j});
  // Border cells are never listed, so neighbour reads at i ± 1 and j ± 1 stay inside the grid.
  auto listable = [&](int i, int j) { return i > 0 && i < imax && j > 0 && j < jmax; };
  bool labelledBefore = true;
  for (int sweep = 0; sweep < kMaxSweeps && labelledBefore; ++sweep) {
    labelledBefore = false;
    for (int k = 1; k <= ringLimit; ++k) {
      std::vector<TCell> listed;
      const int l = start.i - k, r = start.i + k, t = start.j - k, b = start.j + k;
      for (int i = l; i <= r; ++i) listed.push_back({i, t});
      for (int j = t + 1; j <= b; ++j) listed.push_back({r, j});
      for (int i = r - 1; i >= l; --i) listed.push_back({i, b});
      for (int j = b - 1; j > t; --j) listed.push_back({l, j});
      std::erase_if(listed, [&](TCell c) { return !listable(c.i, c.j); });
      // Each pick labels one cell, so size + 1 rounds are enough to find that nothing is left.
      for (std::size_t repetition = 0; repetition <= listed.size(); ++repetition) {
        int best = std::numeric_limits<int>::max();
        const TCell* bestCell = nullptr;
        for (const TCell& c : listed) {
          if (grid.At(c.i, c.j) != kCellFree) continue;
          for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
              if (di == 0 && dj == 0) continue;
              const int v = grid.At(c.i + di, c.j + dj);
              if (v < 0) continue;
              // A straight step costs 1 and a diagonal step 2.
              const int cost = v + (di != 0 && dj != 0 ? 2 : 1);
              if (cost < best) {
                best = cost;
                bestCell = &c;
              }
            }
        }
        if (!bestCell) break;
        grid.At(bestCell->i, bestCell->j) = best;
        labelledBefore = true;
      }
      // Checked after every ring, so a target that is already non-free returns true after the
      // first ring.
      if (grid.At(target.i, target.j) != kCellFree) return true;
    }
  }
  return false;
}

}  // namespace corvane::test
