// "Same net?" of the check while drawing against the continuity flood, with
// the ground plane on: the answer from a window of the plane mask must be
// the flood's, and a window must spare the whole-board mask where it can.

#include <gtest/gtest.h>

#include <vector>

#include "drc/drc_nets.h"
#include "drc_test_util.h"
#include "geom/element_index.h"
#include "route/flood.h"

namespace corvane {
namespace {

using drc::TChangedNets;
using test::TRandomBoard;

TLayerState AllPlanes() {
  TLayerState s;
  for (int layer : {lyC1, lyC2, lyI1, lyI2}) s.MasseAn[static_cast<std::size_t>(layer - 1)] = 1;
  return s;
}

// Every pair of conducting elements of random boards, each asked of a new
// TChangedNets (so every answer takes the windows afresh) and of one shared
// by the board (answers from nets it flooded before), against the flood.
TEST(DrcChangedNets, SameNetEqualsTheFloodOnRandomBoardsWithTheGroundPlaneOn) {
  int sameByPlane = 0, pairs = 0;
  for (uint32_t seed = 5000; seed < 5060; ++seed) {
    TRandomBoard gen(seed);
    const TPlatine board = gen.Board();
    const TLayerState state = seed % 3 == 0 ? gen.State() : AllPlanes();
    TElementIndex index;
    TFloodSession flood(board, state, index);
    TChangedNets shared(board, state, index);
    const std::size_t n = board.Elemente.size();
    for (std::size_t a = 0; a < n; ++a) {
      if (board.Elemente[a].Sperrflaeche) continue;
      const std::vector<uint8_t> net = flood.FloodFrom(a);
      for (std::size_t b = 0; b < n; ++b) {
        if (b == a || board.Elemente[b].Sperrflaeche) continue;
        TChangedNets fresh(board, state, index);
        const bool expected = net[b] != 0;
        ASSERT_EQ(fresh.Same(a, b), expected) << "seed " << seed << " pair " << a << ", " << b;
        ASSERT_EQ(shared.Same(a, b), expected) << "seed " << seed << " pair " << a << ", " << b << " (shared)";
        ++pairs;
        sameByPlane += expected && fresh.WholeBoardMasks() == 0 && !flood.Touches(a, b) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(pairs, 10000);
  EXPECT_GT(sameByPlane, 100) << "many nets are found without the whole-board mask";
}

// A plane on C1 over a board of 2000 x 2000 mask pixels: thermal pads, a
// track without clearance in the plane, and keep-out walls.
struct PlaneFixture {
  TPlatine board = test::DrcBoard(20000, 20000);
  TLayerState state;
  std::size_t pad, track, island, behindWall, behindLongWall;

  std::size_t Add(TObjekt e) {
    board.Elemente.Add(std::move(e));
    return board.Elemente.size() - 1;
  }
  std::size_t ThermalPad(float x, float y) {
    TObjekt p = CreatePad({x, y}, lyC1, psCircular, 30, 100);
    p.Freistanz = 40;
    p.Schalter1 = 1;
    p.Wert2 = kDefaultSpokeMask;
    return Add(std::move(p));
  }
  void Wall(float x, float top, float bottom) {
    TObjekt w = test::Track({{x, top}, {x, bottom}}, 200, lyC1);
    w.Sperrflaeche = 1;
    Add(std::move(w));
  }

  void WallAcross(float y, float left, float right) {
    TObjekt w = test::Track({{left, y}, {right, y}}, 200, lyC1);
    w.Sperrflaeche = 1;
    Add(std::move(w));
  }

  PlaneFixture() {
    state.MasseAn[lyC1 - 1] = 1;
    pad = ThermalPad(5000, -5000);
    track = Add(test::Track({{5300, -5000}, {5400, -5000}}, 20, lyC1));
    // Beyond a wall over the whole board: another island.
    Wall(8000, 100, -20100);
    island = ThermalPad(10000, -5000);
    // Beyond a wall that ends a little below the pads: the plane goes round it.
    Wall(3000, 100, -5600);
    behindWall = ThermalPad(2000, -5000);
    // Below a wall that ends far to the left: the way round it is longer
    // than the largest window reaches.
    WallAcross(-9000, 1500, 8000);
    behindLongWall = ThermalPad(5000, -12000);
  }
};

TEST(DrcChangedNets, PlaneAnswersFromAWindowWhereItCanAndFromTheWholeBoardOtherwise) {
  PlaneFixture f;
  struct Case {
    const char* what;
    std::size_t PlaneFixture::*a;
    std::size_t PlaneFixture::*b;
    bool same;
    int wholeBoardMasks;
  };
  const Case cases[] = {
      {"track in the plane beside the pad", &PlaneFixture::track, &PlaneFixture::pad, true, 0},
      {"pad and track the other way round", &PlaneFixture::pad, &PlaneFixture::track, true, 0},
      {"round a short wall: a grown window", &PlaneFixture::behindWall, &PlaneFixture::pad, true, 0},
      {"round a long wall: the whole board", &PlaneFixture::pad, &PlaneFixture::behindLongWall, true, 1},
      {"another island", &PlaneFixture::pad, &PlaneFixture::island, false, 1},
  };
  for (const Case& c : cases) {
    TElementIndex index;
    TChangedNets nets(f.board, f.state, index);
    EXPECT_EQ(nets.Same(f.*c.a, f.*c.b), c.same) << c.what;
    EXPECT_EQ(nets.WholeBoardMasks(), c.wholeBoardMasks) << c.what;
  }
}

}  // namespace
}  // namespace corvane
