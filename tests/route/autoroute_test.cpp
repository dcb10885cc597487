// Routes on small boards: cell size, the grid's bound, straight and turning
// paths, detours around copper and drill holes, the status texts, and whole
// routes with the fast sweep against the plain one.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geom/element_create.h"
#include "literal_sweep.h"
#include "route/autoroute.h"
#include "route/flood.h"
#include "route/route_engine.h"
#include "route/route_grid.h"
#include "route_test_util.h"

namespace corvane {
namespace {

using test::AddPad;
using test::Params;
using test::PathDistance;
using test::RouteBoard;

TEST(RouteCellSize, WidthPlusTwiceTheClearanceRoundedToTenAtLeastForty) {
  struct Case {
    int32_t w, c, s;
  };
  for (const Case& k : {Case{40, 20, 80}, Case{10, 10, 40}, Case{25, 10, 40}, Case{35, 10, 60}, Case{45, 10, 60},
                        Case{990, 990, 2970}, Case{10, 0, 40}}) {
    EXPECT_EQ(RouteCellSize(k.w, k.c), k.s) << k.w << " " << k.c;
  }
}

TEST(RouteGrid, IndicesFromTheBoardSizeAndNeverMoreThan801Cells) {
  const TRouteGrid normal(16000, 10000, 80);
  EXPECT_EQ(normal.IMax(), 199);
  EXPECT_EQ(normal.JMax(), 124);
  const TRouteGrid large(50000, 33000, 40);
  EXPECT_EQ(large.IMax(), kMaxGridIndex);
  EXPECT_EQ(large.JMax(), kMaxGridIndex);
  EXPECT_EQ(large.Cells().size(), 801u * 801u);
  const TRouteGrid tiny(100, 100, 80);
  EXPECT_FALSE(tiny.Usable());
}

TEST(RouteGrid, CellOfRoundsHalvesToEven) {
  const TRouteGrid g(16000, 10000, 80);
  EXPECT_EQ(g.CellOf(3000, -5000), (TCell{37, 62}));
  // (4000 - 40) / 80 = 49.5 -> 50; (40 - 5040) / 80 = -62.5 -> -62.
  EXPECT_EQ(g.CellOf(4000, -5040), (TCell{50, 62}));
  EXPECT_EQ(g.CellCentre(37, 62), (TIntPoint{3000, -5000}));
}

// A 400 mm board at the smallest cell: the grid ends at index 800 (320.4 mm);
// pads there route, a pad beyond it is not found, and a board without room for
// inner cells routes nothing.
TEST(Route, GridBoundOnLargeBoards) {
  TPlatine board = RouteBoard(40000, 10000);
  const ObjRef a = AddPad(board, 30000, -5000, lyC2, 40, 10), b = AddPad(board, 31000, -5000, lyC2, 40, 10);
  const ObjRef beyond = AddPad(board, 35000, -5000, lyC2, 40, 10);
  std::vector<std::string> texts;
  const TRouteProgress log = [&](const std::string& t, const std::optional<TIntRect>&) { texts.push_back(t); };
  const TRouteParams p = Params(10, 10);
  ASSERT_EQ(RouteCellSize(p.Width, p.Clearance), 40);
  EXPECT_TRUE(Route(board, a, b, p, TLayerState{}, log).Found);
  EXPECT_EQ(texts.back(), "Successful");
  EXPECT_FALSE(Route(board, a, beyond, p, TLayerState{}, log).Found);
  EXPECT_EQ(texts.back(), "Not found");

  TPlatine flat = RouteBoard(16000, 100);
  const ObjRef c = AddPad(flat, 1000, -50, lyC2), d = AddPad(flat, 2000, -50, lyC2);
  EXPECT_FALSE(Route(flat, c, d, Params(), TLayerState{}, log).Found);
  EXPECT_EQ(texts.back(), "Not found");
}

struct TStatusLog {
  std::vector<std::string> texts;
  std::vector<std::optional<TIntRect>> windows;
  TRouteProgress Callback() {
    return [this](const std::string& t, const std::optional<TIntRect>& w) {
      texts.push_back(t);
      windows.push_back(w);
    };
  }
};

// Between cell centres the segments are horizontal, vertical or at 45 degrees
// (the first corner and the start cell's centre may be moved onto the pads'
// centres), and the direction changes at every corner between them.
void ExpectCornersOnlyAtTurns(const std::vector<TFloatPoint>& c) {
  ASSERT_GE(c.size(), 4u);
  auto dir = [](TFloatPoint p, TFloatPoint q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    return std::pair{(dx > 0) - (dx < 0), (dy > 0) - (dy < 0)};
  };
  const std::size_t n = c.size();
  for (std::size_t k = 2; k + 4 <= n; ++k) {
    const float dx = c[k + 1].x - c[k].x, dy = c[k + 1].y - c[k].y;
    EXPECT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) << "segment " << k;
  }
  for (std::size_t k = 2; k + 3 <= n; ++k) EXPECT_NE(dir(c[k - 1], c[k]), dir(c[k], c[k + 1])) << "corner " << k;
}

TEST(Route, TwoPadsTenMillimetresApartAlongOneRow) {
  TPlatine board = RouteBoard();
  const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 4000, -5000, lyC2);
  TStatusLog log;
  const TRouteResult r = Route(board, a, b, Params(), TLayerState{}, log.Callback());
  ASSERT_TRUE(r.Found);
  // B's cell (50, 62) has its centre at x 4040, behind B: the first corner is
  // kept at B's x. The start cell's centre is A's centre.
  const std::vector<TFloatPoint> expected{{4000, -5000}, {4000, -5000}, {3000, -5000}, {3000, -5000}};
  EXPECT_EQ(r.Corners, expected);
  ASSERT_GE(log.texts.size(), 3u);
  EXPECT_EQ(log.texts.front(), "Analyzing...");
  EXPECT_EQ(log.texts.back(), "Successful");
  EXPECT_FALSE(log.windows.front());
  // Start (37, 62) and target (50, 62): window columns 20..60, rows 50..70,
  // limited by the elements' extent (x 2900..4100, y -5100..-4900: columns
  // 36..51 and rows 61..64, widened by 10) to 26..60 and 51..70; in
  // millimetres at 0.8 mm per cell, rounded.
  EXPECT_EQ(log.texts[1], "21/41 48/56");
  ASSERT_TRUE(log.windows[1]);
  EXPECT_EQ(*log.windows[1], (TIntRect{2080, -5680, 4880, -4080}));

  const TObjekt track = RoutedTrack(r, Params(), a, b);
  EXPECT_EQ(track.Typ, otLeiterbahn);
  EXPECT_EQ(track.Wert1, 40);
  EXPECT_EQ(track.Layer, lyC2);
  EXPECT_EQ(track.Freistanz, 40);
  EXPECT_EQ(track.Autoroute, 1);
  EXPECT_EQ(track.RouteStart, a);
  EXPECT_EQ(track.RouteEnde, b);
  EXPECT_EQ(track.Punkte, expected);
}

TEST(Route, DiagonalPairTurnsOnlyWhereThePathTurns) {
  TPlatine board = RouteBoard();
  const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 4200, -5640, lyC2);
  const TRouteResult r = Route(board, a, b, Params(), TLayerState{}, {});
  ASSERT_TRUE(r.Found);
  EXPECT_EQ(r.Corners.front(), (TFloatPoint{4200, -5640}));
  EXPECT_EQ(r.Corners.back(), (TFloatPoint{3000, -5000}));
  ExpectCornersOnlyAtTurns(r.Corners);
  EXPECT_GT(r.Corners.size(), 4u);
}

TEST(Route, PadOfAnotherNetForcesADetourKeepingWidthAndClearance) {
  TPlatine board = RouteBoard();
  const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 4000, -5000, lyC2);
  const TFloatPoint middle{3500, -5000};
  AddPad(board, middle.x, middle.y, lyC2, 150);
  const TRouteResult r = Route(board, a, b, Params(), TLayerState{}, {});
  ASSERT_TRUE(r.Found);
  ExpectCornersOnlyAtTurns(r.Corners);
  // Outline 150 plus w/2 + c = 40, less the working space's rounding.
  EXPECT_GE(PathDistance(r.Corners, middle), 150 + 40 - 5);
  EXPECT_LT(PathDistance(r.Corners, middle), 150 + 40 + 2 * 80);
}

// A pad on C1 with a 2 mm outline and a 0.4 mm drill, routed on C2.
TEST(Route, PadsOfOtherLayersBlockByTheirDrillOnly) {
  struct Case {
    const char* name;
    uint8_t layer;
    bool through;
    double minDistance, maxDistance;
  };
  for (const Case& k : {Case{"other layer", lyC1, false, 20 + 40 - 5, 100},
                        Case{"through-plated", lyC1, true, 100 + 40 - 5, 1000},
                        Case{"same layer", lyC2, false, 100 + 40 - 5, 1000}}) {
    SCOPED_TRACE(k.name);
    TPlatine board = RouteBoard();
    const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 4000, -5000, lyC2);
    const TFloatPoint middle{3500, -5000};
    AddPad(board, middle.x, middle.y, k.layer, 100, 20, k.through);
    const TRouteResult r = Route(board, a, b, Params(), TLayerState{}, {});
    ASSERT_TRUE(r.Found);
    const double d = PathDistance(r.Corners, middle);
    EXPECT_GE(d, k.minDistance);
    EXPECT_LT(d, k.maxDistance);
  }
}

TEST(Route, KeepOutElementsAreNoObstacles) {
  TPlatine board = RouteBoard();
  const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 4000, -5000, lyC2);
  TObjekt wall = CreateTrack(100, lyC2);
  wall.Punkte = {{3500, -3000}, {3500, -7000}};
  wall.Sperrflaeche = 1;
  board.Elemente.Add(std::move(wall));
  const TRouteResult r = Route(board, a, b, Params(), TLayerState{}, {});
  ASSERT_TRUE(r.Found);
  EXPECT_EQ(r.Corners.size(), 4u);
}

TEST(Route, EnclosedPadIsNotFoundAfterTheWindowReachesTheExtent) {
  TPlatine board = RouteBoard();
  const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 8000, -5000, lyC2);
  TObjekt ring = CreateTrack(60, lyC2);
  ring.Punkte = {{2600, -4600}, {3400, -4600}, {3400, -5400}, {2600, -5400}, {2600, -4600}};
  board.Elemente.Add(std::move(ring));
  TStatusLog log;
  const TRouteResult r = Route(board, a, b, Params(), TLayerState{}, log.Callback());
  EXPECT_FALSE(r.Found);
  EXPECT_TRUE(r.Corners.empty());
  ASSERT_GE(log.texts.size(), 4u);
  EXPECT_EQ(log.texts.back(), "Not found");
  // Each window is shown with its corners, then taken away with the corners
  // staying; each holds the one before.
  std::vector<TIntRect> shown;
  for (std::size_t k = 1; k + 1 < log.windows.size(); ++k) {
    if (k % 2 == 1) {
      ASSERT_TRUE(log.windows[k]) << k;
      shown.push_back(*log.windows[k]);
    } else {
      EXPECT_FALSE(log.windows[k]) << k;
      EXPECT_EQ(log.texts[k], log.texts[k - 1]) << k;
    }
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_FALSE(log.windows[log.windows.size() - 2]) << "the last window is gone before the outcome";
  for (std::size_t k = 1; k < shown.size(); ++k) {
    EXPECT_TRUE(RectContainsRect(shown[k], shown[k - 1]));
    EXPECT_NE(shown[k], shown[k - 1]);
  }
}

TEST(Route, OneFloodSessionBuildsEachPlaneMaskOnceForBothPads) {
  TPlatine board = RouteBoard();
  // Thermal through-plated pads in the plane of C1, routed on C2.
  const ObjRef a = AddPad(board, 3000, -5000, lyC1, 100, 40, true), b = AddPad(board, 5000, -5000, lyC1, 100, 40, true);
  AddPad(board, 9000, -5000, lyC1, 100, 40, true);
  for (TObjekt& pad : board.Elemente) {
    pad.Freistanz = 20;
    pad.Schalter1 = 1;
  }
  TLayerState planes;
  planes.MasseAn[lyC1 - 1] = 1;
  TElementIndex index;
  TConnectedSets sets(index, planes);
  EXPECT_TRUE(Route(board, a, b, Params(), planes, {}, std::ref(sets)).Found);
  EXPECT_EQ(sets.MaskBuilds(), 1);
  // What one session finds for each pad is what a session of its own finds.
  for (ObjRef pad : {a, b}) {
    TFloodSession own(board, planes, index);
    const std::vector<uint8_t> flags = own.Flood(pad);
    std::vector<ObjRef> expected;
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (flags[i]) expected.push_back(board.Elemente[i].Id());
    EXPECT_EQ(sets(board, pad), expected);
    EXPECT_EQ(expected.size(), 3u) << "the plane joins all three pads";
  }
  EXPECT_EQ(sets.MaskBuilds(), 1);
  // A changed list gets a new session, which sees the new pad in the plane.
  AddPad(board, 12000, -5000, lyC1, 100, 40, true);
  EXPECT_EQ(sets(board, a).size(), 4u);
  EXPECT_EQ(sets.MaskBuilds(), 2);
}

TEST(Route, BusyFromTheObstaclesToTheEndWhateverTheOutcome) {
  struct Case {
    const char* name;
    int kind;  // 0 found, 1 enclosed, 2 board too flat for the grid, 3 pad missing
    std::vector<bool> calls;
  };
  const Case cases[] = {{"found", 0, {true, false}},
                        {"enclosed", 1, {true, false}},
                        {"no grid", 2, {true, false}},
                        {"pad missing", 3, {}}};
  for (const Case& c : cases) {
    TPlatine board = c.kind == 2 ? RouteBoard(16000, 100) : RouteBoard();
    const float y = c.kind == 2 ? -50.0f : -5000.0f;
    const ObjRef a = AddPad(board, 3000, y, lyC2);
    ObjRef b = AddPad(board, 8000, y, lyC2);
    if (c.kind == 1) {
      TObjekt ring = CreateTrack(60, lyC2);
      ring.Punkte = {{2600, -4600}, {3400, -4600}, {3400, -5400}, {2600, -5400}, {2600, -4600}};
      board.Elemente.Add(std::move(ring));
    }
    if (c.kind == 3) b = kNoRef;
    std::vector<bool> calls;
    std::vector<std::string> statusWhenBusy;
    std::string status;
    const TRouteProgress log = [&](const std::string& t, const std::optional<TIntRect>&) { status = t; };
    Route(board, a, b, Params(), TLayerState{}, log, {}, [&](bool busy) {
      calls.push_back(busy);
      statusWhenBusy.push_back(status);
    });
    EXPECT_EQ(calls, c.calls) << c.name;
    if (!calls.empty()) {
      EXPECT_EQ(statusWhenBusy.front(), "Analyzing...") << c.name;
    }
  }
}

TEST(Route, ConnectedCopperOfThePadsIsNoObstacle) {
  TPlatine board = RouteBoard();
  const ObjRef a = AddPad(board, 3000, -5000, lyC2), b = AddPad(board, 4000, -5000, lyC2);
  // A track stub from A crossing the straight way: part of A's connected set.
  TObjekt stub = CreateTrack(40, lyC2);
  stub.Punkte = {{3000, -5000}, {3300, -5000}, {3300, -4000}};
  board.Elemente.Add(std::move(stub));
  const TRouteResult flooded = Route(board, a, b, Params(), TLayerState{}, {});
  ASSERT_TRUE(flooded.Found);
  EXPECT_EQ(flooded.Corners.size(), 4u);
  // With the pads alone as their sets the stub is an obstacle.
  const TConnectedSetFn padsOnly = [](const TPlatine&, ObjRef pad) { return std::vector<ObjRef>{pad}; };
  const TRouteResult alone = Route(board, a, b, Params(), TLayerState{}, {}, padsOnly);
  ASSERT_TRUE(alone.Found);
  EXPECT_GT(alone.Corners.size(), 4u);
  EXPECT_GE(PathDistance(alone.Corners, {3300, -4800}), 20 + 40 - 5);
}

// Random boards: pads and tracks of every layer, random widths and clearances;
// the whole route with the fast sweep and with the plain one must agree in
// every cell of the final grid, the outcome, the corners and the status texts.
TEST(Route, FastSweepGivesThePlainSweepsGridAndTrack) {
  std::mt19937 rng(99);
  int found = 0;
  const int cases = 60;
  for (int n = 0; n < cases; ++n) {
    std::uniform_int_distribution<int> side(2000, 5000);
    TPlatine board = RouteBoard(side(rng), side(rng));
    const int32_t W = board.Kopf.Breite, H = board.Kopf.Hoehe;
    std::uniform_real_distribution<float> x(100, W - 100), y(-H + 100, -100);
    const ObjRef a = AddPad(board, x(rng), y(rng), lyC2, 60, 20);
    const ObjRef b = AddPad(board, x(rng), y(rng), lyC2, 60, 20);
    std::uniform_int_distribution<int> count(0, 25);
    for (int k = count(rng); k > 0; --k) {
      const uint8_t layer = rng() % 3 == 0 ? lyC1 : lyC2;
      if (rng() % 2) {
        AddPad(board, x(rng), y(rng), layer, 40 + rng() % 150, 15 + rng() % 20, rng() % 4 == 0,
               static_cast<uint8_t>(1 + rng() % 9));
      } else {
        TObjekt t = CreateTrack(20 + rng() % 80, layer);
        t.Punkte = {{x(rng), y(rng)}, {x(rng), y(rng)}};
        board.Elemente.Add(std::move(t));
      }
    }
    const TRouteParams p = Params(10 + 10 * (rng() % 5), 10 + 10 * (rng() % 4));
    TStatusLog fastLog, plainLog;
    std::vector<int32_t> fastGrid, plainGrid;
    const TRouteResult fast =
        RouteWithSweep(board, a, b, p, TLayerState{}, fastLog.Callback(), {}, SweepRings, &fastGrid);
    const TRouteResult plain =
        RouteWithSweep(board, a, b, p, TLayerState{}, plainLog.Callback(), {}, test::LiteralSweep, &plainGrid);
    SCOPED_TRACE("case " + std::to_string(n));
    ASSERT_EQ(fast.Found, plain.Found);
    ASSERT_EQ(fast.Corners, plain.Corners);
    ASSERT_EQ(fastLog.texts, plainLog.texts);
    ASSERT_FALSE(fastGrid.empty());
    ASSERT_EQ(fastGrid, plainGrid);
    found += fast.Found;
  }
  EXPECT_GT(found, cases / 4);
  EXPECT_LT(found, cases);
}

}  // namespace
}  // namespace corvane
