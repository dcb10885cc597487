/*
 * Checks the drill list functions on boards made by the drill fixtures. DrillDiameters collects
 * the distinct hole sizes of copper pads, filtered by plating. DrillPath orders the chosen pads in
 * a nearest-neighbour walk starting from the lower left corner. DrillListText prints counts per
 * size and a total in three languages. On large boards, DrillPath is compared with WalkBySearch, a
 * plain search written here, and must give the same order, ties included.
 */
#include "cam/drill_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

#include "drill_fixtures.h"

namespace corvane {
namespace {

TEST(DrillList, DiametersAreDistinctAscendingAndFollowThePlatingFilter) {
  // The fifth argument marks plated pads. Duplicate diameters 80 and 120 appear once in the
  // ascending result.
  TPlatine board = BoardOf({DrillPad(0, 0, 120), DrillPad(10, 0, 80, true), DrillPad(20, 0, 120, true),
                            DrillPad(30, 0, 100), DrillPad(40, 0, 80)});
  EXPECT_EQ(DrillDiameters(board.Elemente), (std::vector<int32_t>{80, 100, 120}));
  EXPECT_EQ(DrillDiameters(board.Elemente, {.Unplated = false, .Plated = true}),
            (std::vector<int32_t>{80, 120}));
  EXPECT_EQ(DrillDiameters(board.Elemente, {.Unplated = true, .Plated = false}),
            (std::vector<int32_t>{80, 100, 120}));
  // With both filters off, no pad qualifies.
  EXPECT_TRUE(DrillDiameters(board.Elemente, {.Unplated = false, .Plated = false}).empty());
}

TEST(DrillList, OnlyPadsOnCopperWithADrillCount) {
  TObjekt smd = CreateSmdPad({0, 0}, 100, 100, lyC1);
  smd.Mass2 = 100;
  TObjekt tiny = DrillPad(0, 0, 0);
  tiny.Mass2 = 0.4f;  // 2 * 0.4 rounds to 1: still drilled
  TObjekt none = DrillPad(0, 0, 0);
  none.Mass2 = 0.2f;  // rounds to 0: no hole
  // Only the pad on lyI2 (60) and tiny give diameters. The SMD pad, the pads on lyS1 and lyO, and
  // none are left out.
  TPlatine board = BoardOf({std::move(smd), DrillPad(0, 0, 90, false, lyS1), DrillPad(0, 0, 70, false, lyO),
                            DrillPad(0, 0, 60, false, lyI2), std::move(tiny), std::move(none)});
  EXPECT_EQ(DrillDiameters(board.Elemente), (std::vector<int32_t>{1, 60}));
}

// Reduces a path to its X coordinates for a compact comparison.
std::vector<float> Xs(const std::vector<const TObjekt*>& pads) {
  std::vector<float> xs;
  for (const TObjekt* p : pads) xs.push_back(p->X);
  return xs;
}

TEST(DrillList, PathStartsNearestToTheLowerLeftCornerAndWalksToTheNearest) {
  // Board height 1000: the start point is (0, -1000).
  TPlatine board = BoardOf({DrillPad(500, -1000, 80), DrillPad(100, -900, 80), DrillPad(900, -1000, 80),
                            DrillPad(150, -900, 100), DrillPad(300, -1000, 80)},
                           2000, 1000);
  // From (0, -1000) the nearest pad is (100, -900). (150, -900) is 50 away from it, then (300,
  // -1000) about 180 away, then 500 and 900.
  EXPECT_EQ(Xs(DrillPath(board.Elemente, std::nullopt, 1000)),
            (std::vector<float>{100, 150, 300, 500, 900}));
  // With diameter 80 the 100 pad is skipped. A diameter that no pad has, such as 55, gives an
  // empty path.
  EXPECT_EQ(Xs(DrillPath(board.Elemente, 80, 1000)), (std::vector<float>{100, 300, 500, 900}));
  EXPECT_EQ(Xs(DrillPath(board.Elemente, 100, 1000)), (std::vector<float>{150}));
  EXPECT_TRUE(DrillPath(board.Elemente, 55, 1000).empty());
}

TEST(DrillList, PathTiesGoToTheFirstInListOrder) {
  // From the start (0, -1000) pads 0 and 1 are equally near; from pad 0,
  // pads 2 and 3 are.
  TPlatine board = BoardOf({DrillPad(0, -900, 80), DrillPad(100, -1000, 80), DrillPad(0, -800, 80),
                            DrillPad(-100, -900, 80)},
                           2000, 1000);
  // Both first candidates are 100 from the start, so pad 0 wins. From pad 0, pads 2 and 3 are both
  // 100 away, so pad 2 follows. From pad 2, pad 3 is about 141 away and pad 1 about 224, so pad 3
  // comes next.
  const auto path = DrillPath(board.Elemente, std::nullopt, 1000);
  // The path holds pointers into board.Elemente, so it is compared by address.
  const std::vector<const TObjekt*> expected{&board.Elemente[0], &board.Elemente[2], &board.Elemente[3],
                                             &board.Elemente[1]};
  EXPECT_EQ(path, expected);
}

// The greedy walk by plain search over all remaining pads: the order the
// faster search must reproduce exactly, ties included.
std::vector<const TObjekt*> WalkBySearch(const TPlatine& board, int32_t height) {
  std::vector<const TObjekt*> left = DrillPads(board.Elemente, std::nullopt);
  std::vector<const TObjekt*> path;
  // The walk starts at (0, -height), the lower left corner of a board whose y runs negative
  // downward.
  double x = 0, y = -height;
  while (!left.empty()) {
    auto best = left.begin();
    double bestDist = std::numeric_limits<double>::infinity();
    for (auto it = left.begin(); it != left.end(); ++it) {
      const double d = ((*it)->X - x) * ((*it)->X - x) + ((*it)->Y - y) * ((*it)->Y - y);
      // Squared distances are enough for comparing. The strict < keeps the earliest pad in list
      // order on a tie.
      if (d < bestDist) bestDist = d, best = it;
    }
    path.push_back(*best);
    x = (*best)->X;
    y = (*best)->Y;
    // erase keeps the remaining pads in order, which the tie rule depends on.
    left.erase(best);
  }
  return path;
}

TEST(DrillList, PathOnLargeBoardsFollowsTheGreedyWalkExactly) {
  struct Case {
    const char* name;
    int count;
    std::function<TObjekt(std::mt19937&)> pad;
  };
  // Lattices make many equal distances; the far cluster starts outside the
  // start point's neighbourhood; a single column has no height.
  const Case cases[] = {
      {"lattice", 3000, [](std::mt19937& g) { return DrillPad(100.0f * (g() % 60), -100.0f * (g() % 40), 80); }},
      {"random", 3000,
       [](std::mt19937& g) {
         return DrillPad(std::uniform_real_distribution<float>(0, 50000)(g),
                         std::uniform_real_distribution<float>(-30000, 0)(g), 80);
       }},
      {"far cluster", 500, [](std::mt19937& g) { return DrillPad(1e6f + (g() % 300), 5e5f + (g() % 7), 80); }},
      {"one column", 800, [](std::mt19937& g) { return DrillPad(25, -5.0f * (g() % 400), 80); }},
      {"one point", 50, [](std::mt19937&) { return DrillPad(7, -7, 80); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixed seed makes every run build the same pads for each case.
    std::mt19937 g(42);
    std::vector<TObjekt> pads;
    for (int i = 0; i < c.count; ++i) pads.push_back(c.pad(g));
    // The board is 50000 by 30000, and the same height of 30000 goes to both walks.
    TPlatine board = BoardOf(std::move(pads), 50000, 30000);
    EXPECT_EQ(DrillPath(board.Elemente, std::nullopt, 30000), WalkBySearch(board, 30000));
  }
}

TEST(DrillList, TextListsCountsSizesAndTheTotalInEachLanguage) {
  std::vector<TObjekt> pads;
  // Twelve unplated 0.80 mm pads and one plated 1.30 mm pad.
  for (int i = 0; i < 12; ++i) pads.push_back(DrillPad(i * 10.0f, 0, 80));
  pads.push_back(DrillPad(0, 0, 130, true));
  TPlatine board = BoardOf(std::move(pads));
  struct Case {
    TDrillFilter filter;
    bool mil;
    int language;
    std::string text;
  } cases[] = {
      {{}, false, 1, "  12 x  0.80 mm\n   1 x  1.30 mm\n----------------\n  13 drilings\n"},
      {{}, true, 0, "  12 x   31 mil\n   1 x   51 mil\n----------------\n  13 Bohrungen\n"},
      {{.Unplated = false}, false, 2, "   1 x  1.30 mm\n----------------\n   1 percages\n"},
      {{false, false}, false, 1, "----------------\n   0 drilings\n"},
  };
  // In mil, 0.80 mm is 31.5 mil and prints as 31, and 1.30 mm prints as 51. The filter with only
  // Unplated off drops the twelve pads and leaves the single 1.30 mm line. With both filters off,
  // only the rule line and a total of 0 remain.
  for (const Case& c : cases)
    EXPECT_EQ(DrillListText(board.Elemente, c.filter, c.mil, c.language), c.text)
        << "mil " << c.mil << " language " << c.language;
}

}  // namespace
}  // namespace corvane
