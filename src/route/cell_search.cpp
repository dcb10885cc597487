/*
 * Marks a search window's cells against the obstacles, from coarse blocks down to single cells,
 * then runs a ring-by-ring wavefront from the start cell until the target gets a cost label.
 * SearchWindow ties the steps together: marking, then the target set free and the start set to
 * cost 0, then the caller's sweep or SweepRings. SweepRings repeats sweeps over rings clipped to
 * the grid's marked box, and TRingLabeller labels each ring as a Dijkstra over that ring's free
 * cells, seeded from labelled neighbours. The grid keeps marks and labels between windows, so a
 * later window builds on earlier ones.
 */
#include "route/cell_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <vector>

#include "core/units.h"

namespace corvane {

void MarkWindow(TRouteGrid& grid, const TCellRect& w, const TObstacleArea& obstacles, int32_t q) {
  // A coarse block that touches an obstacle only becomes partly blocked and is tested again at the
  // next finer step. Only r = 1 marks cells blocked, so a coarse block never blocks free cells.
  for (int r : {10, 5, 2, 1}) {
    const int32_t side = r * q;
    for (int v = w.top; v <= w.bottom / r; ++v)
      for (int u = w.left; u <= w.right / r; ++u) {
        const int i = u * r, j = v * r;
        if (!grid.Contains(i, j) || grid.At(i, j) >= kCellBlocked) continue;
        // The square spans r cells of q working units each; for example r = 5, q = 8, i = 10 gives
        // x from 80 to 120.
        const TIntRect square{i * q, j * q, i * q + side, j * q + side};
        const int32_t value = obstacles.TouchesRect(square) ? (r == 1 ? kCellBlocked : kCellPartly) : kCellFree;
        grid.Fill({i, j, i + r - 1, j + r - 1}, value);
      }
  }
}

namespace {

constexpr int32_t kNoCost = std::numeric_limits<int32_t>::max();
// The first four moves are orthogonal and cost 1; the last four are diagonal and cost 2.
constexpr int kDi[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
constexpr int kDj[8] = {0, 0, -1, 1, -1, -1, 1, 1};
constexpr int32_t kStepCost[8] = {1, 1, 1, 1, 2, 2, 2, 2};

// One ring's labelling: Dijkstra over the ring's free cells with the labelled
// cells around them as sources. A cell's cost only falls while the ring is
// processed (a neighbour in the ring gets labelled), so popping the smallest
// (cost, list position) with stale entries skipped picks the same cell as a
// scan of the whole list would.
class TRingLabeller {
 public:
  explicit TRingLabeller(const TRouteGrid& grid)
      : slot_(static_cast<std::size_t>(grid.IMax() + 1) * (grid.JMax() + 1), -1), columns_(grid.IMax() + 1) {}

  // Labels the free cells of ring k inside clip; returns how many.
  int Label(TRouteGrid& grid, TCell start, int k, const TCellRect& clip) {
    cells_.clear();
    ForEachRingCell(start, k, clip, [&](int i, int j) {
      if (grid.At(i, j) != kCellFree) return;
      // slot_ maps a grid cell to its position in cells_, or -1 for any cell outside the current
      // ring.
      slot_[Index(i, j)] = static_cast<int32_t>(cells_.size());
      cells_.push_back({i, j});
    });
    if (cells_.empty()) return 0;
    cost_.assign(cells_.size(), kNoCost);
    // Seeds come only from neighbours that already carry a label (value >= 0). A cell without such
    // a neighbour keeps kNoCost and can be reached only through cells of its own ring.
    for (std::size_t p = 0; p < cells_.size(); ++p) {
      const TCell c = cells_[p];
      int32_t best = kNoCost;
      for (int n = 0; n < 8; ++n) {
        const int32_t v = grid.At(c.i + kDi[n], c.j + kDj[n]);
        if (v >= 0) best = std::min(best, v + kStepCost[n]);
      }
      if (best != kNoCost) {
        cost_[p] = best;
        heap_.push(Key(best, p));
      }
    }
    int labelled = 0;
    while (!heap_.empty()) {
      const uint64_t key = heap_.top();
      heap_.pop();
      const int32_t cost = static_cast<int32_t>(key >> 32);
      const std::size_t p = static_cast<uint32_t>(key);
      const TCell c = cells_[p];
      // A cell can be pushed several times as its cost falls; only the entry that matches its
      // current cost counts.
      if (cost != cost_[p] || grid.At(c.i, c.j) != kCellFree) continue;
      grid.At(c.i, c.j) = cost;
      ++labelled;
      for (int n = 0; n < 8; ++n) {
        const int ni = c.i + kDi[n], nj = c.j + kDj[n];
        if (!grid.Contains(ni, nj)) continue;
        const int32_t s = slot_[Index(ni, nj)];
        if (s < 0 || grid.At(ni, nj) != kCellFree) continue;
        const int32_t through = cost + kStepCost[n];
        if (through < cost_[s]) {
          cost_[s] = through;
          heap_.push(Key(through, static_cast<std::size_t>(s)));
        }
      }
    }
    // Resetting the slots leaves every slot at -1 for the next ring, without clearing the whole
    // array.
    for (const TCell c : cells_) slot_[Index(c.i, c.j)] = -1;
    return labelled;
  }

 private:
  // The cost sits in the high half and the list position in the low half, so the min-heap orders
  // by cost and breaks ties by ring order. Cost 3 at position 5 gives (3 << 32) | 5.
  static uint64_t Key(int32_t cost, std::size_t pos) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cost)) << 32) | static_cast<uint32_t>(pos);
  }
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i);
  }

  std::vector<int32_t> slot_;
  int columns_;
  std::vector<TCell> cells_;
  std::vector<int32_t> cost_;
  std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<>> heap_;
};

}  // namespace

bool SweepRings(TRouteGrid& grid, TCell start, TCell target) {
  if (!grid.Usable() || !grid.Contains(start.i, start.j) || !grid.Contains(target.i, target.j)) return false;
  // This is the largest Chebyshev distance from the start to a grid side: start (3, 4) with imax
  // 20 and jmax 10 gives max(17, 3, 6, 4) = 17.
  const int ringLimit = std::max({grid.IMax() - start.i, start.i, grid.JMax() - start.j, start.j});
  TRingLabeller labeller(grid);
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    // Free cells lie only in the marked box, and never on the grid's outer rows.
    const auto& marked = grid.MarkedBox();
    if (!marked) return false;
    const TCellRect clip{std::max(marked->left, 1), std::max(marked->top, 1), std::min(marked->right, grid.IMax() - 1),
                         std::min(marked->bottom, grid.JMax() - 1)};
    const int reach = std::max({start.i - clip.left, clip.right - start.i, start.j - clip.top, clip.bottom - start.j});
    const int last = std::min(ringLimit, reach);
    int labelled = 0;
    for (int k = 1; k <= last; ++k) {
      labelled += labeller.Label(grid, start, k, clip);
      if (grid.At(target.i, target.j) != kCellFree) return true;
    }
    // Rings beyond the marked box label nothing.
    if (last < ringLimit && grid.At(target.i, target.j) != kCellFree) return true;
    // A later sweep can reach cells that only a farther ring could feed, but a sweep that labelled
    // nothing leaves nothing new for the next one.
    if (labelled == 0) break;
  }
  return false;
}

bool SearchWindow(TRouteGrid& grid, const TCellRect& w, const TObstacleArea& obstacles, TCell start,
                  TCell target, const TSweepFn& sweep) {
  if (!grid.Contains(start.i, start.j) || !grid.Contains(target.i, target.j)) return false;
  MarkWindow(grid, w, obstacles, Rnd(grid.CellSize() * 0.2));
  // Both cells are set after marking, so the marks do not overwrite them: the target must be free
  // to be labelled, and the start is the wave's source.
  grid.Set(target.i, target.j, kCellFree);
  grid.Set(start.i, start.j, 0);
  return sweep ? sweep(grid, start, target) : SweepRings(grid, start, target);
}

}  // namespace corvane
