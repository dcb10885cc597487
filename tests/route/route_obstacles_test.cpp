// The obstacle area: its index against a plain union, the octagon substitution
// and the drill squares of other layers' pads.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geom/element_create.h"
#include "geom/element_region.h"
#include "route/route_obstacles.h"
#include "route_test_util.h"

namespace corvane {
namespace {

// Twenty seeded cases each add 1 to 200 random rectangles both to the indexed area and to a plain
// Area union, and cut the same rectangle from both. Then 300 query rectangles must get the same
// TouchesRect and Intersects answers from the two.
TEST(TObstacleArea, AnswersLikeThePlainUnion) {
  std::mt19937 rng(5);
  for (int n = 0; n < 20; ++n) {
    TObstacleArea indexed;
    Area plain;
    std::uniform_int_distribution<int> pos(0, 3000), size(1, 400);
    const int parts = 1 + static_cast<int>(rng() % 200);
    for (int k = 0; k < parts; ++k) {
      const int x = pos(rng), y = pos(rng);
      const Area part = Area::FromRect({x, y, x + size(rng), y + size(rng)});
      indexed.Add(part);
      plain.Unite(part);
    }
    const Area cut = Area::FromRect({1000, 1000, 1600, 1400});
    // The cut is made before Finish, so the queries below run on the finished index of the area
    // after subtraction.
    indexed.Subtract(cut);
    plain = Difference(plain, cut);
    indexed.Finish();
    for (int q = 0; q < 300; ++q) {
      // Corners run from -200 to 2800, so some queries lie partly or wholly outside the parts.
      // Sizes are size/8, from 0 to 50; for example 7/8 gives 0, a query one row or column thin.
      const int x = pos(rng) - 200, y = pos(rng) - 200, w = size(rng) / 8, h = size(rng) / 8;
      const TIntRect r{x, y, x + w, y + h};
      ASSERT_EQ(indexed.TouchesRect(r), plain.TouchesRect(r)) << n << " " << q;
      const Area a = Area::FromRect(r);
      ASSERT_EQ(indexed.Intersects(a), plain.Intersects(a)) << n << " " << q;
    }
  }
}

// For circular, rounded H and rounded V pads, RouteRegion yields exactly the area of the matching
// octagon shape in the working mapping. That area is larger than the round pad's own region.
TEST(RouteRegion, RoundPadsCountAsTheirOctagons) {
  const TDeviceMapping m = RouteWorkingMapping();
  struct Case {
    uint8_t round, octagon;
  };
  for (const Case& k : {Case{psCircular, psOctagon}, Case{psRoundedH, psOctagonH}, Case{psRoundedV, psOctagonV}}) {
    const TObjekt round = CreatePad({1000, -1000}, lyC2, k.round, 30, 200);
    const TObjekt octagon = CreatePad({1000, -1000}, lyC2, k.octagon, 30, 200);
    const Area substituted = RouteRegion(round, TLayerState{});
    EXPECT_DOUBLE_EQ(substituted.Size(), ElementRegion(octagon, &m).Size()) << int(k.round);
    EXPECT_GT(substituted.Size(), ElementRegion(round, &m).Size()) << int(k.round);
  }
}

// The probe maps a world point to its working-space cell by dividing by 5 and negating y. The
// middle C1 pad (size 100, drill 30) must block on C2 only within its drill square. The keep-out
// track on C2 is expected to leave (2200, -2000) free.
TEST(BuildObstacles, OtherLayersPadsByDrillKeepOutAndTheRoutedPadsLeftOut) {
  TPlatine board = test::RouteBoard();
  const ObjRef a = test::AddPad(board, 1000, -1000, lyC1, 100, 30);
  const ObjRef b = test::AddPad(board, 3000, -1000, lyC1, 100, 30);
  test::AddPad(board, 2000, -1000, lyC1, 100, 30);  // drill square 1970..2030
  TObjekt keepOut = CreateTrack(100, lyC2);
  keepOut.Punkte = {{2000, -2000}, {2500, -2000}};
  keepOut.Sperrflaeche = 1;
  board.Elemente.Add(std::move(keepOut));
  const TObstacleArea o = BuildObstacles(board.Elemente, lyC2, TLayerState{}, a, b, Area(), Area());
  auto touches = [&](int x, int y) { return o.TouchesRect({x / 5, -y / 5, x / 5, -y / 5}); };
  EXPECT_TRUE(touches(2000, -1000));
  EXPECT_TRUE(touches(2025, -975));
  EXPECT_FALSE(touches(2050, -1000));  // inside the copper, outside the drill
  EXPECT_FALSE(touches(1000, -1000));  // A's drill is no obstacle
  EXPECT_FALSE(touches(3000, -1000));
  EXPECT_FALSE(touches(2200, -2000));  // keep-out
  // The same pads on the routed layer block with their copper; A and B too
  // until their connected regions are taken out.
  const TObstacleArea c1 = BuildObstacles(board.Elemente, lyC1, TLayerState{}, a, b, Area(), Area());
  // On C1, (2080, -1000) lies in the middle pad's copper, and A's own copper still blocks.
  EXPECT_TRUE(c1.TouchesRect({2080 / 5, 1000 / 5, 2080 / 5, 1000 / 5}));
  EXPECT_TRUE(c1.TouchesRect({1000 / 5, 1000 / 5, 1000 / 5, 1000 / 5}));
  // Passing A's connected region as the fifth argument removes A's copper. B is still an obstacle
  // because its region argument stays empty.
  const Area ra = ConnectedRegion(board.Elemente, {a}, lyC1, TLayerState{});
  const TObstacleArea cut = BuildObstacles(board.Elemente, lyC1, TLayerState{}, a, b, ra, Area());
  EXPECT_FALSE(cut.TouchesRect({1000 / 5, 1000 / 5, 1000 / 5, 1000 / 5}));
  EXPECT_TRUE(cut.TouchesRect({3000 / 5, 1000 / 5, 3000 / 5, 1000 / 5}));
}

}  // namespace
}  // namespace corvane
