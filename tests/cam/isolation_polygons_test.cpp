#include "cam/isolation_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "cam/isolation_outlines.h"
#include "isolation_fixtures.h"

namespace corvane {
namespace {

using P = TIsolationPolygon;

TEST(IsolationPolygons, ArcPointsRunFromAfterTheStartToTheEnd) {
  struct TCase {
    const char* name;
    TIntPoint start, end;
    int n;
    bool clockwise;
    P expected;
  };
  const TCase cases[] = {
      {"quarter counter-clockwise", {100, 0}, {0, 100}, 2, false, {{71, 71}, {0, 100}}},
      {"clockwise the long way", {100, 0}, {0, 100}, 3, true, {{0, -100}, {-100, 0}, {0, 100}}},
      {"counter-clockwise the long way", {0, 100}, {100, 0}, 3, false, {{-100, 0}, {0, -100}, {100, 0}}},
      {"start = end is a full circle", {100, 0}, {100, 0}, 4, false, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
  };
  for (const TCase& c : cases) {
    P out;
    ArcPoints({0, 0}, c.start, c.end, 200, c.n, c.clockwise, out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
  // A span within 0.02 of a full turn is kept even when it runs the wrong
  // way: clockwise from angle 0 to just below 2pi goes round once more.
  P out;
  ArcPoints({0, 0}, {1000, 0}, {1000, -1}, 2000, 4, true, out);
  EXPECT_EQ(out, (P{{0, -1000}, {-1000, 0}, {-1, 1000}, {1000, 1}}));
  out.clear();
  ArcPoints({0, 0}, {1000, 0}, {1000, -1}, 2000, 4, false, out);
  EXPECT_EQ(out.back(), (TIntPoint{1000, -1}));
}

TEST(IsolationPolygons, CapsuleHasTwoSidePointsAndDDiv30Plus3ArcPointsPerEnd) {
  const P c = CapsulePolygon({0, 0}, {100, 0}, 60);
  ASSERT_EQ(c.size(), 2u + 2 * 5);
  EXPECT_EQ(c[0], (TIntPoint{100, -30}));  // right side at B
  EXPECT_EQ(c[5], (TIntPoint{100, 30}));   // the cap round B ends on the left side
  EXPECT_EQ(c[6], (TIntPoint{0, 30}));     // left side at A
  EXPECT_EQ(c[11], (TIntPoint{0, -30}));   // the cap round A ends on the right side
  EXPECT_EQ(c[3], (TIntPoint{129, 9}));    // 2/5 of the way round B: angle -pi/2 + 2pi/5
  EXPECT_EQ(CapsulePolygon({0, 0}, {0, 100}, 29).size(), 8u);
  EXPECT_EQ(CapsulePolygon({0, 0}, {0, 100}, 30).size(), 10u);
  EXPECT_TRUE(CapsulePolygon({0, 0}, {0, 100}, 0).empty());
}

TEST(IsolationPolygons, TurnValueIsPiPlusLeftTurnAndPiMinusRightTurn) {
  constexpr double pi = std::numbers::pi;
  EXPECT_NEAR(TurnValue({0, 0}, {10, 0}, {10, 10}), 1.5 * pi, 1e-12);
  EXPECT_NEAR(TurnValue({0, 0}, {10, 0}, {10, -10}), 0.5 * pi, 1e-12);
  EXPECT_NEAR(TurnValue({0, 0}, {10, 0}, {20, 0}), pi, 1e-12);
  EXPECT_NEAR(TurnValue({0, 0}, {10, 0}, {0, 0}), 0, 1e-12);
  EXPECT_NEAR(TurnValue({0, 0}, {10, 0}, {20, 10}), 1.25 * pi, 1e-12);
}

TEST(IsolationPolygons, OrientClockwiseReversesOnlyCounterClockwisePolygons) {
  const P ccw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const P cw{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
  P a = ccw, b = cw;
  OrientClockwise(a);
  OrientClockwise(b);
  EXPECT_EQ(a, cw);
  EXPECT_EQ(b, cw);
}

TEST(IsolationPolygons, RoundPadHasRoundOfMass1Div25Plus12Points) {
  struct TCase {
    double radius;
    std::size_t points;
  };
  // 62.5 / 25 = 2.5 and 37.5 / 25 = 1.5 both round to 2 (ties to even).
  for (TCase c : {TCase{100, 16}, TCase{62.5, 14}, TCase{37.5, 14}, TCase{50, 14}, TCase{1000, 52}}) {
    const auto polygons = ElementPolygons(RoundPad(1000, -1000, c.radius));
    ASSERT_EQ(polygons.size(), 1u) << c.radius;
    EXPECT_EQ(polygons[0].size(), c.points) << c.radius;
    for (TIntPoint p : polygons[0]) EXPECT_NEAR(std::hypot(p.x - 1000.0, p.y + 1000.0), c.radius, 1.0) << c.radius;
  }
}

TEST(IsolationPolygons, EveryKindGivesClockwisePolygonsInTheRightNumber) {
  TObjekt filledArc = Ring(0, 0, 500, 400, 0, 90);
  filledArc.Fuellung = 1;
  TObjekt text = CreateText({0, 0}, {"L", 200, 1, 1, false, false, 0}, lyC1, {lyC1, 20});
  std::size_t strokeSegments = 0;
  for (const TObjekt& s : text.Striche) strokeSegments += s.Punkte.size() - 1;
  struct TCase {
    const char* name;
    TObjekt element;
    std::vector<std::size_t> sizes;  // points of each polygon
  };
  std::vector<TCase> cases;
  cases.push_back({"octagon pad", CreatePad({0, 0}, lyC1, psOctagon, 20, 100), {8}});
  cases.push_back({"square pad", CreatePad({0, 0}, lyC1, psSquare, 20, 100), {4}});
  // Oval pad: capsule of width 2 * Mass1 = 200, 200 div 30 + 3 = 9 arc points per end.
  cases.push_back({"oval pad", CreatePad({0, 0}, lyC1, psRoundedH, 20, 100), {20}});
  cases.push_back({"SMD pad", CreateSmdPad({0, 0}, 100, 50, lyC1), {4}});
  // A repeated vertex makes no capsule; width 40: 4 arc points per end.
  cases.push_back({"track", Track({{0, 0}, {100, 0}, {100, 0}, {100, 100}}, 40), {10, 10}});
  // Every edge and the closing one; the width 0 counts as 2 (3 arc points per end).
  cases.push_back({"zone", Zone({{0, 0}, {100, 0}, {100, -100}}, 0), {8, 8, 8}});
  // Full ring: 1 + k + 1 + k points with k = rnd((rnd(500/50) + 24) * 360/360) = 34,
  // and two caps of rnd(50/10) + 8 = 13 points.
  cases.push_back({"full ring", Ring(0, 0, 500, 400), {70, 13, 13}});
  // Quarter arc: k = rnd(34 * 90/360) = rnd(8.5) = 8.
  cases.push_back({"quarter arc", Ring(0, 0, 500, 400, 0, 90), {18, 13, 13}});
  // Filled: 1 + rnd(500/10) + 3 points, and the chord capsule of width 100 (6 arc points per end).
  cases.push_back({"filled arc", std::move(filledArc), {54, 14}});
  cases.push_back({"text", std::move(text), std::vector<std::size_t>(strokeSegments, 0)});
  cases.push_back({"bare record", TObjekt{}, {}});
  for (const TCase& c : cases) {
    const auto polygons = ElementPolygons(c.element);
    ASSERT_EQ(polygons.size(), c.sizes.size()) << c.name;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      if (c.sizes[i] != 0) {
        EXPECT_EQ(polygons[i].size(), c.sizes[i]) << c.name << " " << i;
      }
      EXPECT_LT(SignedArea(polygons[i]), 0) << c.name << " " << i;
    }
  }
}

TEST(IsolationPolygons, RingPolygonRunsRoundTheOuterCircleAndBackRoundTheInner) {
  const auto polygons = ElementPolygons(Ring(0, 0, 500, 400));
  ASSERT_EQ(polygons.size(), 3u);
  // Its area is the ring's (the bridge between the circles encloses nothing).
  const double ring = std::numbers::pi * (500.0 * 500 - 400.0 * 400);
  EXPECT_NEAR(-SignedArea(polygons[0]), ring, ring * 0.02);
  // The caps sit on the mid circle at the start angle 0, radius (500 - 400) / 2.
  for (std::size_t i = 1; i < 3; ++i)
    for (TIntPoint p : polygons[i]) EXPECT_NEAR(std::hypot(p.x - 450.0, p.y), 50, 1);
}

}  // namespace
}  // namespace corvane
