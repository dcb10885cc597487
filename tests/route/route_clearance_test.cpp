// The clearance check of a traced track and its sideways shifts.

#include <gtest/gtest.h>

#include <vector>

#include "route/route_clearance.h"
#include "route/route_obstacles.h"

namespace corvane {
namespace {

// A 10 x 10 world-unit obstacle around (1500, -1000) in the working space.
TObstacleArea SmallObstacleAt(int x, int y) {
  TObstacleArea o;
  o.Add(Area::FromRect({x / 5 - 1, -y / 5 - 1, x / 5 + 1, -y / 5 + 1}));
  o.Finish();
  return o;
}

const TClearanceParams kParams{40, 20, 40, lyC2};  // test track 80 wide, shift step 10

TEST(CheckClearance, BlockedSegmentTakesTheNegativeShiftWhenBothSidesAreFree) {
  // B, then a rising diagonal into a horizontal run across the obstacle, then
  // down to the start cell and A.
  std::vector<TFloatPoint> corners{{900, -1100}, {1000, -1000}, {2000, -1000}, {2000, -2000}, {2000, -2000}};
  ASSERT_TRUE(CheckClearance(corners, kParams, SmallObstacleAt(1500, -1000), TLayerState{}));
  // Free from 5 steps on (1 + 40 half width + rounding): -50 in y; the corner
  // shared with the rising diagonal moves by -50 in x as well.
  const std::vector<TFloatPoint> expected{{900, -1100}, {950, -1050}, {2000, -1050}, {2000, -2000}, {2000, -2000}};
  EXPECT_EQ(corners, expected);
}

TEST(CheckClearance, VerticalSegmentShiftsInXAndMovesAFallingNeighboursCorner) {
  std::vector<TFloatPoint> corners{{1000, -1000}, {1000, -1000}, {1000, -2000}, {1100, -2100}, {1100, -2100}};
  ASSERT_TRUE(CheckClearance(corners, kParams, SmallObstacleAt(1000, -1500), TLayerState{}));
  // The next segment falls (x grows, y shrinks): its shared corner moves by +50 in y.
  const std::vector<TFloatPoint> expected{{1000, -1000}, {950, -1000}, {950, -1950}, {1100, -2100}, {1100, -2100}};
  EXPECT_EQ(corners, expected);
}

TEST(CheckClearance, FailsOnABlockedLastSegmentOrWithoutAFreeShift) {
  // The segment from the start cell to A: nothing may be shifted there.
  std::vector<TFloatPoint> last{{1000, -1000}, {1000, -1000}, {2000, -1000}};
  EXPECT_FALSE(CheckClearance(last, kParams, SmallObstacleAt(1500, -1000), TLayerState{}));

  TObstacleArea wide;
  wide.Add(Area::FromRect({290, 150, 310, 250}));  // x 1450..1550, y -750..-1250
  wide.Finish();
  std::vector<TFloatPoint> corners{{1000, -1000}, {1000, -1000}, {2000, -1000}, {2000, -2000}, {2000, -2000}};
  EXPECT_FALSE(CheckClearance(corners, kParams, wide, TLayerState{}));
}

TEST(CheckClearance, TheSegmentLeavingBIsNotChecked) {
  std::vector<TFloatPoint> corners{{1000, -1000}, {2000, -1000}, {2000, -2000}, {2000, -2000}};
  const std::vector<TFloatPoint> before = corners;
  EXPECT_TRUE(CheckClearance(corners, kParams, SmallObstacleAt(1500, -1000), TLayerState{}));
  EXPECT_EQ(corners, before);
}

}  // namespace
}  // namespace corvane
