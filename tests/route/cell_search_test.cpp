// The fast sweep against the plain one on random grids, and the ring order.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "literal_sweep.h"
#include "route/cell_search.h"
#include "route/route_grid.h"

namespace corvane {
namespace {

TEST(RingOrder, TopRightBottomLeftEachCellOnce) {
  std::vector<TCell> seen;
  ForEachRingCell({5, 5}, 1, {0, 0, 10, 10}, [&](int i, int j) { seen.push_back({i, j}); });
  const std::vector<TCell> expected{{4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}};
  EXPECT_EQ(seen, expected);
}

TEST(RingOrder, ClippedRingKeepsTheOrderOfTheRest) {
  std::vector<TCell> full, clipped;
  const TCellRect clip{3, 0, 20, 6};
  ForEachRingCell({5, 5}, 2, {-100, -100, 100, 100}, [&](int i, int j) {
    if (i >= clip.left && i <= clip.right && j >= clip.top && j <= clip.bottom) full.push_back({i, j});
  });
  ForEachRingCell({5, 5}, 2, clip, [&](int i, int j) { clipped.push_back({i, j}); });
  EXPECT_EQ(clipped, full);
  EXPECT_FALSE(clipped.empty());
}

// Random grids: blocked, free and unknown cells, sometimes labelled cells left
// from an earlier window; the start anywhere, the target anywhere.
TEST(SweepRings, LabelsLikeThePlainSweepOnRandomGrids) {
  std::mt19937 rng(1234);
  int reached = 0, cases = 0;
  for (int n = 0; n < 400; ++n) {
    std::uniform_int_distribution<int> size(3, 40);
    const int32_t s = 40;
    const int w = size(rng), h = size(rng);
    TRouteGrid fast(w * s, h * s, s);
    std::uniform_real_distribution<double> unit(0, 1);
    const double blocked = unit(rng) * 0.5, unknown = unit(rng) * 0.3, labelled = unit(rng) < 0.3 ? 0.05 : 0;
    for (int j = 0; j <= fast.JMax(); ++j)
      for (int i = 0; i <= fast.IMax(); ++i) {
        const double x = unit(rng);
        const int32_t v = x < blocked                        ? kCellBlocked
                          : x < blocked + unknown            ? kCellUnknown
                          : x < blocked + unknown + labelled ? static_cast<int32_t>(rng() % 30)
                                                             : kCellFree;
        if (v != kCellUnknown) fast.Set(i, j, v);
      }
    std::uniform_int_distribution<int> ci(0, fast.IMax()), cj(0, fast.JMax());
    const TCell start{ci(rng), cj(rng)}, target{ci(rng), cj(rng)};
    fast.Set(target.i, target.j, kCellFree);
    fast.Set(start.i, start.j, 0);
    TRouteGrid plain = fast;
    const bool a = SweepRings(fast, start, target);
    const bool b = test::LiteralSweep(plain, start, target);
    ASSERT_EQ(a, b) << "case " << n;
    ASSERT_EQ(fast.Cells(), plain.Cells()) << "case " << n;
    reached += a;
    ++cases;
  }
  // Both outcomes occur, so the comparison covers finished and failed searches.
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, cases);
}

// A ring whose cells get cheaper as their ring neighbours are labelled: ring 1
// is blocked but for (6, 5), so most of ring 2 is reached only through ring 2.
TEST(SweepRings, CostsFallWithinARing) {
  TRouteGrid grid(12 * 40, 12 * 40, 40);
  grid.Fill({0, 0, grid.IMax(), grid.JMax()}, kCellBlocked);
  const TCell start{5, 5};
  ForEachRingCell(start, 2, {0, 0, 11, 11}, [&](int i, int j) { grid.Set(i, j, kCellFree); });
  grid.Set(6, 5, kCellFree);
  grid.Set(start.i, start.j, 0);
  TRouteGrid plain = grid;
  ASSERT_TRUE(SweepRings(grid, start, {3, 3}));
  ASSERT_TRUE(test::LiteralSweep(plain, start, {3, 3}));
  EXPECT_EQ(grid.Cells(), plain.Cells());
  EXPECT_EQ(grid.At(6, 5), 1);
  EXPECT_EQ(grid.At(7, 5), 2);
  EXPECT_EQ(grid.At(7, 3), 4);
  EXPECT_EQ(grid.At(3, 3), 8);
}

TEST(MarkWindow, CoarseBlocksFreeWhatTheyMissAndTheFinePassBlocksCells) {
  TRouteGrid grid(40 * 80, 40 * 80, 80);
  TObstacleArea o;
  const int32_t q = 16;
  // A small square inside cell (23, 17) of the working space.
  o.Add(Area::FromRect({23 * q + 4, 17 * q + 4, 23 * q + 8, 17 * q + 8}));
  o.Finish();
  MarkWindow(grid, {0, 0, 38, 38}, o, q);
  for (int j = 0; j <= 38; ++j)
    for (int i = 0; i <= 38; ++i) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      EXPECT_EQ(grid.At(i, j), i == 23 && j == 17 ? kCellBlocked : kCellFree);
    }
  // Outside the window (the last blocks of the coarse step reach beyond it).
  EXPECT_EQ(grid.At(39, 39), kCellFree);
}

TEST(MarkWindow, CoarseStepsStartAtTheUndividedLowerBound) {
  TRouteGrid grid(100 * 80, 100 * 80, 80);
  TObstacleArea none;
  none.Finish();
  // Left 20: the step of 10 covers u = 20 .. 30 div 10 = 3, i.e. nothing; the
  // finer steps fill the window itself.
  MarkWindow(grid, {20, 20, 30, 30}, none, 16);
  EXPECT_EQ(grid.At(20, 20), kCellFree);
  EXPECT_EQ(grid.At(30, 30), kCellFree);
  EXPECT_EQ(grid.At(31, 30), kCellUnknown);
  EXPECT_EQ(grid.At(19, 20), kCellUnknown);
  ASSERT_TRUE(grid.MarkedBox());
  EXPECT_EQ(*grid.MarkedBox(), (TCellRect{20, 20, 30, 30}));
}

}  // namespace
}  // namespace corvane
