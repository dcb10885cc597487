// Tracing the labelled grid into corners.

#include <gtest/gtest.h>

#include <vector>

#include "route/route_grid.h"
#include "route/route_path.h"

namespace corvane {
namespace {

TEST(TraceTrack, LeftWinsTiesAndTheEndCornersAreKeptAtThePads) {
  TRouteGrid grid(8 * 40, 8 * 40, 40);
  grid.Fill({0, 0, 7, 7}, kCellBlocked);
  grid.Set(3, 3, 0);  // start
  grid.Set(4, 3, 1);  // left of the target ...
  grid.Set(4, 2, 1);  // ... ties with up-left, which comes later in the order
  grid.Set(5, 3, 2);  // target
  // Cell centres: target (220, -140), start (140, -140).
  const std::vector<TFloatPoint> corners = TraceTrack(grid, {3, 3}, {5, 3}, {150, -130}, {210, -150});
  const std::vector<TFloatPoint> expected{{210, -150}, {210, -140}, {150, -140}, {150, -130}};
  EXPECT_EQ(corners, expected);
}

TEST(TraceTrack, CornerAtEveryChangeOfDirection) {
  TRouteGrid grid(10 * 40, 10 * 40, 40);
  grid.Fill({0, 0, 9, 9}, kCellBlocked);
  // From the target (6, 6): up to (6, 4), up-left to (4, 2), left to the start (2, 2).
  const std::vector<TCell> path{{2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {6, 5}, {6, 6}};
  const std::vector<int32_t> cost{0, 1, 2, 4, 6, 7, 8};
  for (std::size_t k = 0; k < path.size(); ++k) grid.Set(path[k].i, path[k].j, cost[k]);
  const TFloatPoint a{100, -100}, b{260, -260};  // the start and target cells' centres
  const std::vector<TFloatPoint> corners = TraceTrack(grid, {2, 2}, {6, 6}, a, b);
  const std::vector<TFloatPoint> expected{b, {260, -260}, {260, -180}, {180, -100}, {100, -100}, a};
  EXPECT_EQ(corners, expected);
}

TEST(TraceTrack, EmptyWhenTheTraceFindsNoLabelledNeighbour) {
  TRouteGrid grid(8 * 40, 8 * 40, 40);
  grid.Fill({0, 0, 7, 7}, kCellBlocked);
  grid.Set(2, 2, 0);
  grid.Set(5, 5, 3);
  EXPECT_TRUE(TraceTrack(grid, {2, 2}, {5, 5}, {100, -100}, {220, -220}).empty());
}

}  // namespace
}  // namespace corvane
