// The nets of a whole board at once against the flood from each element.

#include "route/connectivity.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/element_ops.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"
#include "literal_flood.h"
#include "route/connection_removal.h"
#include "route/flood.h"
#include "route_test_util.h"

namespace corvane {
namespace {

using test::RouteBoard;

std::string Flags(const std::vector<uint8_t>& r) {
  std::string s;
  for (uint8_t v : r) s += v ? '1' : '0';
  return s;
}

TLayerState PlanesOn(std::initializer_list<int> on) {
  TLayerState s;
  for (int l : on) s.MasseAn[static_cast<std::size_t>(l - 1)] = 1;
  return s;
}

// A crowded random board: pads of every kind (plated, thermal), SMD pads,
// tracks, zones, arcs, texts and keep-outs on all copper layers and the
// silkscreen, many on top of each other, so that copper forms large
// clusters; some rounds add many small pads and a track across the whole
// board.
TPlatine CrowdedBoard(std::mt19937& rng, int count, bool acrossTrack) {
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  static constexpr uint8_t kLayers[] = {lyC1, lyC1, lyC2, lyC2, lyI1, lyI2, lyS1};
  TPlatine board = RouteBoard(2000, 1500);
  for (int k = 0; k < count; ++k) {
    const uint8_t layer = kLayers[uni(0, 6)];
    const float x = static_cast<float>(uni(50, 1950)), y = static_cast<float>(-uni(50, 1450));
    TObjekt e;
    switch (uni(0, 7)) {
      case 0:
      case 1: {
        const int drill = uni(5, 30);
        e = CreatePad({x, y}, layer, static_cast<uint8_t>(uni(1, 9)), drill, drill + uni(5, 50));
        e.Durchkontaktiert = uni(0, 2) == 0;
        e.Schalter1 = uni(0, 1);
        break;
      }
      case 2:
        e = CreateSmdPad({x, y}, uni(20, 150), uni(20, 150), layer);
        e.Schalter1 = uni(0, 1);
        break;
      case 3:
      case 4: {
        e = CreateTrack(uni(5, 60), layer);
        TFloatPoint p{x, y};
        e.Punkte.push_back(p);
        for (int s = uni(1, 7); s > 0; --s) {
          p = {p.x + static_cast<float>(uni(-1, 1) * 100), p.y + static_cast<float>(uni(-1, 1) * 100)};
          e.Punkte.push_back(p);
        }
        break;
      }
      case 5: {
        e = CreateZone(uni(0, 20), layer);
        const float h = static_cast<float>(uni(20, 120));
        e.Punkte = {{x - h, y + h}, {x + h, y + h}, {x + h, y - h}, {x - h, y - h}};
        break;
      }
      case 6: {
        const int outer = uni(20, 150);
        e = CreateCircle({x, y}, outer, uni(0, outer), layer, psCircular);
        if (uni(0, 1)) {
          e.Wert1 = uni(0, 359);
          e.Wert2 = uni(0, 359);
        }
        break;
      }
      default:
        e = CreateText({x, y}, {"B7", static_cast<double>(uni(40, 120)), 1, 1, false, false, 0}, layer);
        GenerateTextStrokes(e, {layer, 20});
        break;
    }
    e.Freistanz = uni(0, 2) == 0 ? 0 : uni(5, 40);
    e.Sperrflaeche = uni(0, 14) == 0;
    board.Elemente.Add(std::move(e));
    // Now and then copies on top of the last one.
    if (uni(0, 9) == 0)
      for (int c = uni(1, 3); c > 0; --c) {
        TObjekt copy;
        CopyElement(board.Elemente.back(), copy);
        board.Elemente.Add(std::move(copy));
      }
  }
  if (acrossTrack) {
    // Among many small pads the track spans hundreds of elements' sizes.
    for (int k = 0; k < 250; ++k)
      board.Elemente.Add(CreateSmdPad({static_cast<float>(uni(50, 1950)), static_cast<float>(-uni(50, 1450))},
                                      uni(10, 30), uni(10, 30), kLayers[uni(0, 3)]));
    TObjekt t = CreateTrack(30, lyC1);
    t.Punkte = {{20, -20}, {1980, -1480}};
    board.Elemente.Add(std::move(t));
  }
  return board;
}

// Sparse boards (few joins) and crowded ones (large clusters, stacks, a
// track across everything), with no plane, one or two planes: the nets are
// exactly what the flood from each element reaches, and the list-order
// recursion agrees for one element of each net.
TEST(CopperNets, EqualTheFloodFromEveryElementOnSparseAndCrowdedBoards) {
  std::mt19937 rng(20261214);
  int largeNets = 0, keepOuts = 0;
  for (int round = 0; round < 10; ++round) {
    const int count = round < 4 ? 40 : 130;
    TPlatine board = CrowdedBoard(rng, count, round % 4 == 3);
    const TLayerState planes = round % 3 == 0   ? TLayerState{}
                               : round % 3 == 1 ? PlanesOn({lyC2})
                                                : PlanesOn({lyC1, lyC2, lyI1});
    const TCopperNets nets(board, planes);
    ASSERT_TRUE(nets.Complete());
    ASSERT_EQ(nets.size(), board.Elemente.size());
    TElementIndex index;
    TFloodSession session(board, planes, index);
    std::vector<uint8_t> checkedNet(board.Elemente.size() + 1, 0);
    for (std::size_t start = 0; start < board.Elemente.size(); ++start) {
      const std::vector<uint8_t> flood = session.FloodFrom(start);
      ASSERT_EQ(Flags(nets.Members(start)), Flags(flood)) << "round " << round << " start " << start;
      const auto net = static_cast<std::size_t>(nets.Net(start));
      if (!checkedNet[net]) {
        checkedNet[net] = 1;
        ASSERT_EQ(Flags(test::LiteralFlood(session, start)), Flags(flood)) << "round " << round << " start " << start;
      }
      std::size_t size = 0;
      for (uint8_t v : flood) size += v;
      largeNets += size > 20;
      keepOuts += board.Elemente[start].Sperrflaeche;
    }
  }
  EXPECT_GT(largeNets, 200) << "the crowded boards must form large clusters";
  EXPECT_GT(keepOuts, 20);
}

// Nets are numbered by their first member in list order; a keep-out is a
// net of its own even where it lies on copper.
TEST(CopperNets, NumbersFollowTheListAndKeepOutsStandAlone) {
  TPlatine board = RouteBoard(4000, 3000);
  auto track = [&](float x0, float x1, uint8_t layer, bool keepOut) {
    TObjekt t = CreateTrack(40, layer);
    t.Punkte = {{x0, -1000}, {x1, -1000}};
    t.Sperrflaeche = keepOut;
    t.Freistanz = 20;
    board.Elemente.Add(std::move(t));
  };
  track(2000, 2400, lyC1, false);  // 0: net 0
  track(1000, 1500, lyC1, false);  // 1: net 1
  track(1400, 2100, lyC1, true);   // 2: keep-out across both
  track(2300, 2600, lyC1, false);  // 3: touches 0
  track(2300, 2600, lyC2, false);  // 4: other layer
  const TCopperNets nets(board, TLayerState{});
  std::vector<int32_t> got;
  for (std::size_t i = 0; i < board.Elemente.size(); ++i) got.push_back(nets.Net(i));
  EXPECT_EQ(got, (std::vector<int32_t>{0, 1, 2, 0, 3}));
  EXPECT_EQ(Flags(nets.Members(2)), "00100");
  EXPECT_EQ(Flags(nets.Members(99)), "00000") << "a position off the list has no members";
}

// Hundreds of pads on one spot: once joined, a pair needs no region test,
// so the labelling stays cheap; a bound on the pairs looked at stops it.
TEST(CopperNets, ElementsOnTopOfEachOtherJoinWithOneRegionTestEachAndTheBoundStopsTheLabelling) {
  TPlatine board = RouteBoard(4000, 3000);
  constexpr std::size_t kPads = 300;
  for (std::size_t k = 0; k < kPads; ++k) board.Elemente.Add(CreatePad({500, -500}, lyC1, psCircular, 15, 40));
  const TCopperNets all(board, TLayerState{});
  ASSERT_TRUE(all.Complete());
  EXPECT_EQ(Flags(all.Members(kPads - 1)), std::string(kPads, '1'));
  EXPECT_EQ(all.RegionTests(), kPads - 1);
  EXPECT_GE(all.Visits(), kPads * (kPads - 1) / 2);
  const TCopperNets bounded(board, TLayerState{}, 1000);
  EXPECT_FALSE(bounded.Complete());
}

// The fingerprint follows what the nets depend on and nothing else.
TEST(CopperNets, FingerprintChangesWithGeometryLayersAndPlanesNotWithSelection) {
  TPlatine board = RouteBoard(4000, 3000);
  TObjekt t = CreateTrack(40, lyC1);
  t.Punkte = {{1000, -1000}, {2000, -1000}};
  board.Elemente.Add(std::move(t));
  board.Elemente.Add(CreatePad({2000, -1000}, lyC1, psCircular, 15, 40));
  const TLayerState planes;
  const uint64_t base = CopperFingerprint(board, planes);
  board.Elemente[0].Markiert = 1;
  EXPECT_EQ(CopperFingerprint(board, planes), base) << "selection";
  struct Change {
    const char* name;
    void (*apply)(TPlatine&, TLayerState&);
  };
  const Change changes[] = {
      {"point moved", [](TPlatine& b, TLayerState&) { b.Elemente[0].Punkte[1].x += 1; }},
      {"width", [](TPlatine& b, TLayerState&) { b.Elemente[0].Wert1 += 1; }},
      {"pad size", [](TPlatine& b, TLayerState&) { b.Elemente[1].Mass1 += 1; }},
      {"layer", [](TPlatine& b, TLayerState&) { b.Elemente[1].Layer = lyC2; }},
      {"clearance", [](TPlatine& b, TLayerState&) { b.Elemente[1].Freistanz = 10; }},
      {"thermal", [](TPlatine& b, TLayerState&) { b.Elemente[1].Schalter1 = 1; }},
      {"plated", [](TPlatine& b, TLayerState&) { b.Elemente[1].Durchkontaktiert = 1; }},
      {"keep-out", [](TPlatine& b, TLayerState&) { b.Elemente[0].Sperrflaeche = 1; }},
      {"pad moved", [](TPlatine& b, TLayerState&) { b.Elemente[1].X += 1; }},
      {"plane", [](TPlatine&, TLayerState& s) { s.MasseAn[lyC1 - 1] = 1; }},
      {"active layer", [](TPlatine&, TLayerState& s) { s.AktiverLayer = lyC1; }},
      {"board size", [](TPlatine& b, TLayerState&) { b.Kopf.Breite += 10; }},
      {"element added", [](TPlatine& b, TLayerState&) { b.Elemente.Add(CreateTrack(10, lyS1)); }},
  };
  for (const Change& c : changes) {
    TPlatine copy = RouteBoard(4000, 3000);
    CopyList(board.Elemente, copy.Elemente);
    TLayerState s = planes;
    // A copy has new identities: its fingerprint is its own.
    const uint64_t before = CopperFingerprint(copy, s);
    EXPECT_NE(before, base) << c.name;
    c.apply(copy, s);
    EXPECT_NE(CopperFingerprint(copy, s), before) << c.name;
  }
}

// Remove connections against a flood from every pad with connections (as
// it was done before the nets were labelled at once) on crowded boards with the plane on: a rubber band goes exactly when the
// flood from its pad reaches the partner.
TEST(CopperNets, RemoveConnectionsTakesTheRubberBandsTheFloodJoins) {
  std::mt19937 rng(7031);
  int removed = 0, remaining = 0;
  for (int round = 0; round < 5; ++round) {
    TPlatine board = CrowdedBoard(rng, 120, round == 4);
    std::vector<std::size_t> pads;
    for (std::size_t i = 0; i < board.Elemente.size(); ++i)
      if (IsAnyPad(board.Elemente[i])) pads.push_back(i);
    ASSERT_GE(pads.size(), 4u);
    for (std::size_t k = 0; k + 1 < pads.size(); ++k) {
      TObjekt& a = board.Elemente[pads[k]];
      TObjekt& b = board.Elemente[pads[(k * 7 + 1) % pads.size()]];
      if (&a == &b) continue;
      a.Luftlinien.push_back(b.Id());
      b.Luftlinien.push_back(a.Id());
    }
    // A partner no longer on the board stays.
    board.Elemente[pads[0]].Luftlinien.push_back(ObjRef{0x7FFF'FFFF'0000ull});
    const TLayerState planes = round % 2 ? PlanesOn({lyC1, lyC2}) : TLayerState{};
    TElementIndex index;
    const TConnectionRemoval plan = PlanConnectionRemoval(board, planes, index);
    TFloodSession session(board, planes, index);
    TConnectionRemoval expected;
    for (std::size_t i = 0; i < board.Elemente.size(); ++i) {
      const TObjekt& pad = board.Elemente[i];
      if (!IsAnyPad(pad) || pad.Luftlinien.empty()) continue;
      const std::vector<uint8_t> reached = session.FloodFrom(i);
      std::vector<ObjRef> kept;
      for (ObjRef ref : pad.Luftlinien) {
        const long j = board.Elemente.IndexOf(ref);
        if (j >= 0 && reached[static_cast<std::size_t>(j)]) ++expected.Removed;
        else kept.push_back(ref);
      }
      expected.Remaining += static_cast<int>(kept.size());
      if (kept.size() != pad.Luftlinien.size()) expected.Lists.emplace_back(i, std::move(kept));
    }
    EXPECT_EQ(plan.Removed, expected.Removed) << "round " << round;
    EXPECT_EQ(plan.Remaining, expected.Remaining) << "round " << round;
    EXPECT_EQ(plan.Lists, expected.Lists) << "round " << round;
    removed += plan.Removed;
    remaining += plan.Remaining;
    // Nets made for another list remove nothing.
    const TConnectionRemoval none = PlanConnectionRemoval(board, TCopperNets(RouteBoard(), planes));
    EXPECT_EQ(none.Removed, 0);
    EXPECT_EQ(none.Remaining, plan.Removed + plan.Remaining);
    EXPECT_TRUE(none.Lists.empty());
  }
  EXPECT_GT(removed, 20);
  EXPECT_GT(remaining, 20);
}

}  // namespace
}  // namespace corvane
