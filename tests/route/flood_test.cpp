#include "route/flood.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/element_ops.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"
#include "literal_flood.h"
#include "literal_plane_mask.h"
#include "route_test_util.h"

namespace corvane {
namespace {

using test::RouteBoard;

TObjekt Track(std::vector<TFloatPoint> points, int32_t width, uint8_t layer) {
  TObjekt t = CreateTrack(width, layer);
  t.Punkte = std::move(points);
  return t;
}

std::size_t Add(TPlatine& board, TObjekt e) {
  board.Elemente.Add(std::move(e));
  return board.Elemente.size() - 1;
}

TObjekt& AddTrack(TPlatine& board, std::vector<TFloatPoint> points, int32_t width, uint8_t layer) {
  return board.Elemente.Add(Track(std::move(points), width, layer));
}

std::string Reached(const std::vector<uint8_t>& r) {
  std::string s;
  for (uint8_t v : r) s += v ? '1' : '0';
  return s;
}

TLayerState Planes(std::initializer_list<int> on) {
  TLayerState s;
  for (int l : on) s.MasseAn[static_cast<std::size_t>(l - 1)] = 1;
  return s;
}

TEST(Flood, TouchingTracksConnectOnlyOnOneLayerOrThroughAPlatedPad) {
  struct Case {
    const char* name;
    uint8_t secondLayer;
    int pad;  // 0 none, 1 plain pad on C1, 2 through-plated pad
    const char* reached;
  };
  const Case cases[] = {
      {"same layer", lyC1, 0, "11"},
      {"other layer", lyC2, 0, "10"},
      {"other layer, plain pad on both", lyC2, 1, "101"},
      {"other layer, plated pad on both", lyC2, 2, "111"},
  };
  for (const Case& c : cases) {
    TPlatine board = RouteBoard();
    Add(board, Track({{1000, -1000}, {3000, -1000}}, 40, lyC1));
    Add(board, Track({{3000, -1000}, {5000, -1000}}, 40, c.secondLayer));
    if (c.pad != 0) {
      TObjekt pad = CreatePad({3000, -1000}, lyC1, psCircular, 20, 60);
      pad.Durchkontaktiert = c.pad == 2 ? 1 : 0;
      Add(board, std::move(pad));
    }
    TElementIndex index;
    TFloodSession session(board, TLayerState{}, index);
    EXPECT_EQ(Reached(session.FloodFrom(0)), c.reached) << c.name;
    EXPECT_EQ(session.MaskBuilds(), 0) << c.name << ": no plane, no mask";
  }
}

TEST(Flood, KeepOutNeverConductsAndIsNeverReached) {
  // The tracks keep a clearance, so the plane does not join them either.
  TPlatine board = RouteBoard();
  AddTrack(board, {{1000, -1000}, {2000, -1000}}, 40, lyC1).Freistanz = 20;
  TObjekt keepOut = Track({{2000, -1000}, {3000, -1000}}, 40, lyC1);
  keepOut.Sperrflaeche = 1;
  Add(board, std::move(keepOut));
  AddTrack(board, {{3000, -1000}, {4000, -1000}}, 40, lyC1).Freistanz = 20;
  for (bool plane : {false, true}) {
    TElementIndex index;
    TFloodSession session(board, plane ? Planes({lyC1}) : TLayerState{}, index);
    EXPECT_EQ(Reached(session.FloodFrom(0)), "100") << plane;
    EXPECT_EQ(Reached(session.FloodFrom(1)), "010") << plane;
  }
}

// Plane on C1, split into two islands by a keep-out across the whole board
// at x = 8000. Left: a plain pad with clearance, a thermal pad with
// clearance, a thermal pad without spokes, a clearance-0 track; right: a
// thermal pad.
struct PlaneBoard {
  TPlatine board = RouteBoard();
  std::size_t plain, thermal, noSpokes, bare, island, cut;
  PlaneBoard() {
    auto pad = [&](float x, bool thermalFlag, int32_t spokes) {
      TObjekt p = CreatePad({x, -3000}, lyC1, psCircular, 30, 100);
      p.Freistanz = 40;
      p.Schalter1 = thermalFlag ? 1 : 0;
      p.Wert2 = spokes;
      return Add(board, std::move(p));
    };
    plain = pad(1000, false, kDefaultSpokeMask);
    thermal = pad(3000, true, kDefaultSpokeMask);
    noSpokes = pad(5000, true, 0);
    bare = Add(board, Track({{6000, -6000}, {7000, -6000}}, 40, lyC1));
    island = pad(12000, true, kDefaultSpokeMask);
    TObjekt wall = Track({{8000, 100}, {8000, -10100}}, 200, lyC1);
    wall.Sperrflaeche = 1;
    cut = Add(board, std::move(wall));
  }
};

TEST(Flood, GroundPlaneJoinsThermalAndClearanceFreeElementsOfOneIsland) {
  PlaneBoard b;
  struct Case {
    std::size_t start;
    const char* reached;  // plain, thermal, noSpokes, bare, island, cut
  };
  const Case cases[] = {
      {b.plain, "100000"},     // clearance without the thermal flag: isolated
      {b.thermal, "010100"},   // spokes bridge its gap; the track touches the plane
      {b.bare, "010100"},
      {b.noSpokes, "001000"},  // thermal flag but no spoke bridges the gap
      {b.island, "000010"},    // the other side of the cut
  };
  TElementIndex index;
  TFloodSession session(b.board, Planes({lyC1}), index);
  for (const Case& c : cases) EXPECT_EQ(Reached(session.FloodFrom(c.start)), c.reached) << c.start;
  EXPECT_EQ(session.MaskBuilds(), 1) << "one mask for all floods of the session";

  // With the plane off nothing is joined through it.
  TFloodSession off(b.board, TLayerState{}, index);
  EXPECT_EQ(Reached(off.FloodFrom(b.thermal)), "010000");
  // The plane of another layer does not join elements of C1.
  TFloodSession other(b.board, Planes({lyC2}), index);
  EXPECT_EQ(Reached(other.FloodFrom(b.thermal)), "010000");
}

TEST(Flood, MaskIsThePlaneAsDrawnAtTenUnitsPerPixel) {
  PlaneBoard b;
  TPlaneMask mask(b.board, lyC1);
  ASSERT_EQ(mask.Width(), 1600);
  ASSERT_EQ(mask.Height(), 1000);
  EXPECT_NE(mask.LabelAt(500, -500), 0) << "plane";
  EXPECT_EQ(mask.LabelAt(8000, -500), 0) << "keep-out";
  EXPECT_EQ(mask.LabelAt(1000 + 120, -3000), 0) << "clearance gap of the plain pad";
  EXPECT_NE(mask.LabelAt(1000, -3000), 0) << "pad copper";
  EXPECT_NE(mask.LabelAt(1000, -3000), mask.LabelAt(500, -500)) << "the plain pad is an island";
  EXPECT_EQ(mask.LabelAt(3000, -3000), mask.LabelAt(500, -500)) << "spokes join";
  EXPECT_NE(mask.LabelAt(12000, -500), mask.LabelAt(500, -500)) << "two islands";
  EXPECT_EQ(mask.LabelAt(-5, -500), 0) << "outside the board";
  EXPECT_EQ(mask.LabelAt(500, 5), 0) << "outside the board";
}

// The mask is drawn and labelled band by band; on boards of every element
// kind, with elements across band borders and sizes that are no multiple of
// the pixel, it holds the same white pixels split into the same areas as the
// whole board drawn at once and filled area by area.
TEST(Flood, MaskBuiltInBandsEqualsTheWholeBoardDrawnAtOnce) {
  std::mt19937 rng(13122026);
  struct Case {
    int32_t width, height;
    int elements;
  };
  const Case cases[] = {{3007, 2503, 120}, {1995, 1285, 60}, {640, 5000, 90}, {9000, 655, 150}};
  for (const Case& c : cases) {
    TPlatine board = test::RandomPlaneBoard(rng, c.width, c.height, c.elements);
    for (int layer : {lyC1, lyC2}) {
      const TPlaneMask mask(board, layer);
      const test::TLiteralMask literal = test::LiteralPlaneMask(board, layer);
      ASSERT_EQ(mask.Width(), literal.Width);
      ASSERT_EQ(mask.Height(), literal.Height);
      // Labels may be numbered differently, but must map one to one.
      std::vector<int32_t> toLiteral, toMask;
      int differences = 0, white = 0;
      for (int32_t y = 0; y < mask.Height(); ++y)
        for (int32_t x = 0; x < mask.Width(); ++x) {
          const int32_t a = mask.Label(x, y), b = literal.At(x, y);
          if ((a == 0) != (b == 0)) {
            ++differences;
            continue;
          }
          if (a == 0) continue;
          ++white;
          if (toLiteral.size() <= static_cast<std::size_t>(a)) toLiteral.resize(static_cast<std::size_t>(a) + 1, 0);
          if (toMask.size() <= static_cast<std::size_t>(b)) toMask.resize(static_cast<std::size_t>(b) + 1, 0);
          int32_t& la = toLiteral[static_cast<std::size_t>(a)];
          int32_t& lb = toMask[static_cast<std::size_t>(b)];
          if (la == 0) la = b;
          if (lb == 0) lb = a;
          if (la != b || lb != a) ++differences;
        }
      EXPECT_EQ(differences, 0) << c.width << " x " << c.height << " layer " << layer;
      EXPECT_GT(white, mask.Width() * mask.Height() / 4) << "the plane must be there";
      EXPECT_LT(white, mask.Width() * mask.Height()) << "and cut by the elements";
    }
  }
}

TEST(Flood, StartNotOnTheBoardReachesNothing) {
  PlaneBoard b;
  TElementIndex index;
  TFloodSession session(b.board, Planes({lyC1}), index);
  EXPECT_EQ(Reached(session.Flood(kNoRef)), "000000");
  EXPECT_EQ(Reached(session.Flood(b.board.Elemente[b.thermal].Id())), "010100");
}

TEST(Flood, DrcSwitchSkipsElementsWithHits) {
  TPlatine board = RouteBoard();
  Add(board, Track({{1000, -1000}, {2000, -1000}}, 40, lyC1));
  Add(board, Track({{2000, -1000}, {3000, -1000}}, 40, lyC1));
  Add(board, Track({{3000, -1000}, {4000, -1000}}, 40, lyC1));
  board.Elemente[1].DrcTreffer.push_back(board.Elemente[2].Id());
  TElementIndex index;
  TFloodSession session(board, TLayerState{}, index);
  EXPECT_EQ(Reached(session.FloodFrom(0)), "111");
  session.SetSkipDrcHits(true);
  EXPECT_EQ(Reached(session.FloodFrom(0)), "100");
}

// Random boards of pads (some plated, some thermal), tracks and keep-outs on
// C1 and C2 with random planes: the indexed flood reaches exactly what the
// list-order recursion reaches, from every start.
TEST(Flood, IndexedSearchEqualsListOrderScanOnRandomBoards) {
  std::mt19937 rng(20261213);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int joined = 0;
  for (int round = 0; round < 12; ++round) {
    TPlatine board = RouteBoard(4000, 3000);
    const int n = uni(20, 45);
    for (int k = 0; k < n; ++k) {
      const uint8_t layer = uni(0, 1) ? lyC1 : lyC2;
      const float x = static_cast<float>(uni(100, 3900)), y = static_cast<float>(-uni(100, 2900));
      TObjekt e;
      // Square pads put edge to edge beside the last one: their bounds only
      // just meet.
      if (k > 0 && uni(0, 2) == 0) {
        const TObjekt& last = board.Elemente.back();
        if (last.Typ == otLoetauge && last.Form == psSquare) {
          const int r = uni(30, 80);
          TObjekt pad = CreatePad({last.X + static_cast<float>(last.Mass1 + r), last.Y}, last.Layer, psSquare, 20, r);
          board.Elemente.Add(std::move(pad));
          continue;
        }
      }
      switch (uni(0, 4)) {
        case 0:
        case 1:
          e = Track({{x, y}, {x + uni(-800, 800), y + uni(-800, 800)}}, uni(20, 80), layer);
          break;
        case 2:
          e = CreatePad({x, y}, layer, psCircular, 20, uni(40, 120));
          e.Durchkontaktiert = uni(0, 1);
          e.Schalter1 = uni(0, 1);
          break;
        case 3:
          e = CreatePad({x, y}, layer, psSquare, 20, uni(30, 80));
          board.Elemente.Add(std::move(e));
          continue;
        default:
          e = CreateSmdPad({x, y}, uni(40, 200), uni(40, 200), layer);
          e.Schalter1 = uni(0, 1);
          break;
      }
      e.Freistanz = uni(0, 2) == 0 ? 0 : uni(10, 40);
      e.Sperrflaeche = uni(0, 12) == 0 ? 1 : 0;
      board.Elemente.Add(std::move(e));
    }
    const TLayerState planes = Planes(round % 3 == 0 ? std::initializer_list<int>{} : round % 3 == 1
                                                           ? std::initializer_list<int>{lyC1}
                                                           : std::initializer_list<int>{lyC1, lyC2});
    TElementIndex index;
    TFloodSession session(board, planes, index);
    for (std::size_t start = 0; start < board.Elemente.size(); ++start) {
      const std::vector<uint8_t> fast = session.FloodFrom(start);
      const std::vector<uint8_t> literal = test::LiteralFlood(session, start);
      ASSERT_EQ(Reached(fast), Reached(literal)) << "round " << round << " start " << start;
      int count = 0;
      for (uint8_t v : fast) count += v;
      if (count > 2) ++joined;
    }
  }
  EXPECT_GT(joined, 50) << "the boards must actually connect things";
}

}  // namespace
}  // namespace corvane
