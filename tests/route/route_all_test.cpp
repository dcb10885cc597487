// Route all on boards with a known solution: every rubber band joined by the
// flood, no two nets joined, and no copper of different nets closer than the
// distance (checked pair by pair on the grown regions, as the design rule
// check does); boards that cannot be completed report what is left.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/area.h"
#include "geom/element_create.h"
#include "geom/element_index.h"
#include "geom/element_region.h"
#include "geom/grow_shrink.h"
#include "route/flood.h"
#include "route/route_all.h"
#include "route_test_util.h"

namespace corvane {
namespace {

using test::AddPad;
using test::Connect;
using test::RouteBoard;

ObjRef AddSmd(TPlatine& board, float x, float y, uint8_t layer = lyC2, double side = 100) {
  return board.Elemente.Add(CreateSmdPad({x, y}, side, side, layer)).Id();
}

ObjRef AddWall(TPlatine& board, float x0, float y0, float x1, float y1, uint8_t layer, int32_t width = 40) {
  TObjekt t = CreateTrack(width, layer);
  t.Punkte = {{x0, y0}, {x1, y1}};
  return board.Elemente.Add(std::move(t)).Id();
}

// Cell centres of the 80-unit grid (width 40, distance 20).
float CX(int i) { return static_cast<float>(i * 80 + 40); }
float CY(int j) { return static_cast<float>(-(j * 80 + 40)); }

TRouteAllParams Params(TRouteLayers layers = TRouteLayers::Active, bool vias = true) {
  TRouteAllParams p;
  p.Width = 40;
  p.Clearance = 20;
  p.ActiveLayer = lyC2;
  p.Layers = layers;
  p.Vias = vias;
  return p;
}

// Applies the result as the editor does.
void Apply(TPlatine& out, const TRouteAllResult& r) {
  for (const TRoutedConnection& c : r.Routes) {
    for (const TObjekt& t : c.Tracks) out.Elemente.Add(t);
    for (const TObjekt& v : c.Vias) out.Elemente.Add(v);
    std::erase(out.Elemente.Find(c.A)->Luftlinien, c.B);
    std::erase(out.Elemente.Find(c.B)->Luftlinien, c.A);
  }
}

struct TCheck {
  std::vector<std::pair<ObjRef, ObjRef>> Disjoined;  // connections the flood does not join
  std::vector<std::pair<ObjRef, ObjRef>> Shorted;    // pads of different connections joined
  std::vector<std::pair<ObjRef, ObjRef>> TooClose;   // elements of different nets closer than d
};

// Checks the routed board against the pairs of the original one. Each pair
// is a net of its own unless `nets` groups them.
TCheck CheckBoard(const TPlatine& routed, const std::vector<TRoutePair>& pairs, int32_t d) {
  TCheck check;
  const TLayerState state;
  TElementIndex index;
  TFloodSession flood(routed, state, index);
  const ElementList& list = routed.Elemente;
  std::vector<std::vector<uint8_t>> floods;
  for (const auto& [a, b] : pairs) floods.push_back(flood.Flood(a));
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    if (!floods[k][static_cast<std::size_t>(list.IndexOf(pairs[k].second))]) check.Disjoined.push_back(pairs[k]);
    for (std::size_t m = 0; m < pairs.size(); ++m)
      if (m != k && floods[k][static_cast<std::size_t>(list.IndexOf(pairs[m].first))])
        check.Shorted.push_back({pairs[k].first, pairs[m].first});
  }
  // Nets as the flood finds them, then every pair of copper elements of
  // different nets on a common layer: grown by d, they must not meet.
  std::vector<int> net(list.size(), -1);
  int nets = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (net[i] >= 0) continue;
    const std::vector<uint8_t> f = flood.FloodFrom(i);
    for (std::size_t j = 0; j < f.size(); ++j)
      if (f[j] && net[j] < 0) net[j] = nets;
    net[i] = nets++;
  }
  std::vector<Area> grown(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    TObjekt g = list[i];
    GrowElement(g, d);
    grown[i] = ElementRegion(g, nullptr, true, state);
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (net[i] == net[j]) continue;
      bool common = false;
      for (int layer : {lyC1, lyC2}) common = common || (OnLayer(list[i], layer) && OnLayer(list[j], layer));
      if (!common || !grown[i].Intersects(grown[j])) continue;
      if (Intersection(grown[i], grown[j]).IsEmpty()) continue;
      check.TooClose.push_back({list[i].Id(), list[j].Id()});
    }
  return check;
}

// Applies the result to the board and checks it.
void ExpectClean(TPlatine& board, const TRouteAllResult& r, int32_t d = 20) {
  const std::vector<TRoutePair> pairs = RouteAllPairs(board.Elemente, false);
  Apply(board, r);
  const TCheck c = CheckBoard(board, pairs, d);
  EXPECT_TRUE(c.Shorted.empty()) << c.Shorted.size() << " shorts";
  EXPECT_TRUE(c.TooClose.empty()) << c.TooClose.size() << " pairs too close";
  // What the result calls unrouted is exactly what the flood finds apart.
  std::set<TRoutePair> apart(c.Disjoined.begin(), c.Disjoined.end());
  std::set<TRoutePair> reported(r.Unrouted.begin(), r.Unrouted.end());
  EXPECT_EQ(apart, reported);
  EXPECT_EQ(r.Joined + static_cast<int>(r.Unrouted.size()), r.Total);
}

void ExpectAutorouted(const TRouteAllResult& r, const TRouteAllParams& p) {
  for (const TRoutedConnection& c : r.Routes) {
    for (const TObjekt& t : c.Tracks) {
      EXPECT_EQ(t.Typ, otLeiterbahn);
      EXPECT_EQ(t.Autoroute, 1);
      EXPECT_EQ(t.RouteStart, c.A);
      EXPECT_EQ(t.RouteEnde, c.B);
      EXPECT_EQ(LineWidth(t), p.Width);
      if (p.Layers == TRouteLayers::Active) {
        EXPECT_EQ(t.Layer, p.ActiveLayer);
      }
    }
    for (const TObjekt& v : c.Vias) {
      EXPECT_EQ(v.Typ, otLoetauge);
      EXPECT_EQ(v.Durchkontaktiert, 1);
    }
  }
}

TEST(RouteAllPairs, EachRubberBandOnceAndOnlyTheSelectedOnes) {
  TPlatine board = RouteBoard(4000, 3000);
  const ObjRef a = AddPad(board, 500, -500, lyC2), b = AddPad(board, 1500, -500, lyC2), c = AddSmd(board, 500, -1500);
  Connect(board, a, b);
  Connect(board, b, c);
  board.Elemente.Find(c)->Luftlinien.push_back(999999);  // a partner that is gone
  EXPECT_EQ(RouteAllPairs(board.Elemente, false), (std::vector<TRoutePair>{{a, b}, {b, c}}));
  board.Elemente.Find(b)->Markiert = 1;
  board.Elemente.Find(c)->Markiert = 1;
  EXPECT_EQ(RouteAllPairs(board.Elemente, true), (std::vector<TRoutePair>{{b, c}}));
}

// Parallel connections across the board, one channel each; a DIP-to-DIP bus
// (both rows of 2.54 mm pads joined pin by pin); both on one layer.
TEST(RouteAll, ChannelsAndABusRouteCompletelyOnTheActiveLayer) {
  struct Case {
    const char* name;
    std::function<void(TPlatine&)> build;
  };
  const Case cases[] = {
      {"channels",
       [](TPlatine& b) {
         for (int k = 0; k < 8; ++k) Connect(b, AddPad(b, CX(4), CY(4 + 3 * k), lyC2), AddPad(b, CX(45), CY(4 + 3 * k), lyC2));
       }},
      {"bus",
       [](TPlatine& b) {
         // Pin k of the left part's right row to pin k of the right part's left row,
         // and the outer rows to each other around the parts.
         for (int k = 0; k < 6; ++k) {
           const float y = -600.0f - 254.0f * k;
           const ObjRef l1 = AddPad(b, 800, y, lyC2, 80, 40, true), l2 = AddPad(b, 1562, y, lyC2, 80, 40, true);
           const ObjRef r1 = AddPad(b, 2800, y, lyC2, 80, 40, true), r2 = AddPad(b, 3562, y, lyC2, 80, 40, true);
           Connect(b, l2, r1);
           if (k < 2) Connect(b, l1, r2);
         }
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TPlatine board = RouteBoard(4000, 3000);
    k.build(board);
    const TRouteAllParams p = Params();
    const TRouteAllResult r = RouteAll(board, TLayerState{}, p);
    EXPECT_GT(r.Total, 0);
    EXPECT_EQ(r.Joined, r.Total);
    EXPECT_EQ(r.ViaCount, 0);
    EXPECT_GT(r.Length, 0);
    ExpectAutorouted(r, p);
    ExpectClean(board, r);
  }
}

// Two crossing connections between SMD pads on C2 that no route can pass
// around (their ends lie at the board's edges): with vias one of them changes
// to C1 and back; without vias exactly the longer one is left.
TEST(RouteAll, ACrossingNeedsViasOnTwoLayers) {
  struct Case {
    TRouteLayers layers;
    bool vias;
    bool complete;
  };
  for (const Case& k : {Case{TRouteLayers::Active, true, false}, Case{TRouteLayers::Both, false, false},
                        Case{TRouteLayers::Both, true, true}}) {
    SCOPED_TRACE(static_cast<int>(k.layers) * 2 + k.vias);
    TPlatine board = RouteBoard(4000, 3000);
    const ObjRef top = AddSmd(board, CX(24), CY(1)), bottom = AddSmd(board, CX(24), CY(36));
    const ObjRef left = AddSmd(board, CX(1), CY(18)), right = AddSmd(board, CX(48), CY(18));
    Connect(board, top, bottom);
    Connect(board, left, right);
    const TRouteAllParams p = Params(k.layers, k.vias);
    const TRouteAllResult r = RouteAll(board, TLayerState{}, p);
    EXPECT_EQ(r.Total, 2);
    if (k.complete) {
      EXPECT_EQ(r.Joined, 2);
      EXPECT_TRUE(r.Unrouted.empty());
      EXPECT_EQ(r.ViaCount, 2);
      bool onC1 = false;
      for (const TRoutedConnection& c : r.Routes)
        for (const TObjekt& t : c.Tracks) onC1 = onC1 || t.Layer == lyC1;
      EXPECT_TRUE(onC1);
    } else {
      // The shorter one goes first; the other is left, exactly.
      EXPECT_EQ(r.Joined, 1);
      EXPECT_EQ(r.Unrouted, (std::vector<TRoutePair>{{left, right}}));
      EXPECT_EQ(r.ViaCount, 0);
    }
    ExpectAutorouted(r, p);
    ExpectClean(board, r);
  }
}

// The short connection takes the only gap of the C2 wall first; the long one
// between SMD pads on C2 needs that gap, so the short one is ripped up and
// goes through the far gap of the C1 wall.
TEST(RouteAll, ABlockingRouteIsRippedUpAndRoutedElsewhere) {
  TPlatine board = RouteBoard(4000, 3000);
  AddWall(board, 0, CY(18), 1860, CY(18), lyC2);
  AddWall(board, 2060, CY(18), 4000, CY(18), lyC2);
  AddWall(board, 0, CY(18), 3300, CY(18), lyC1);
  AddWall(board, 3500, CY(18), 3900, CY(18), lyC1);
  const ObjRef s1 = AddPad(board, CX(18), CY(12), lyC2, 100, 40, true);
  const ObjRef s2 = AddPad(board, CX(30), CY(24), lyC2, 100, 40, true);
  const ObjRef top = AddSmd(board, CX(24), CY(1)), bottom = AddSmd(board, CX(24), CY(36));
  Connect(board, s1, s2);
  Connect(board, top, bottom);

  TRouteAllParams p = Params(TRouteLayers::Both, false);
  p.RipUpPasses = 0;
  const TRouteAllResult first = RouteAll(board, TLayerState{}, p);
  // Without rip-up the long one is left.
  EXPECT_EQ(first.Unrouted, (std::vector<TRoutePair>{{top, bottom}}));
  EXPECT_EQ(first.Passes, 1);

  p.RipUpPasses = 3;
  const TRouteAllResult r = RouteAll(board, TLayerState{}, p);
  EXPECT_EQ(r.Joined, 2);
  EXPECT_GE(r.RipUps, 1);
  EXPECT_GE(r.Passes, 2);
  for (const TRoutedConnection& c : r.Routes) {
    ASSERT_EQ(c.Tracks.size(), 1u);
    EXPECT_EQ(c.Tracks[0].Layer, c.A == s1 || c.B == s1 ? lyC1 : lyC2);
  }
  ExpectClean(board, r);
}

TEST(RouteAll, CopperThatJoinsAlreadyAndForeignCopperIsRespected) {
  TPlatine board = RouteBoard(4000, 3000);
  const ObjRef a = AddPad(board, CX(5), CY(5), lyC2), b = AddPad(board, CX(20), CY(5), lyC2);
  // Already joined by a track: not counted, left alone.
  AddWall(board, CX(5), CY(5), CX(20), CY(5), lyC2);
  Connect(board, a, b);
  // A pad of nobody's net right on the straight line of another connection.
  const ObjRef c = AddPad(board, CX(5), CY(20), lyC2), e = AddPad(board, CX(30), CY(20), lyC2);
  AddPad(board, CX(17), CY(20), lyC2, 200, 60);
  Connect(board, c, e);
  const TRouteAllResult r = RouteAll(board, TLayerState{}, Params());
  EXPECT_EQ(r.Total, 1);
  EXPECT_EQ(r.Joined, 1);
  ASSERT_EQ(r.Routes.size(), 1u);
  EXPECT_EQ(r.Routes[0].A, c);
  EXPECT_GE(r.Routes[0].Corners, 2);
  ExpectClean(board, r);
}

// Seeded boards of through-plated pads on a 2.54 mm lattice, each joined to a
// partner a few sites away, routed on both layers with vias: whatever is
// routed keeps the distance and joins no two nets.
TEST(RouteAll, RandomLatticeBoardsStayCleanOnBothLayers) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    TPlatine board = RouteBoard(3000, 2400);
    std::uniform_int_distribution<int> site(0, 9), step(-4, 4);
    std::set<std::pair<int, int>> used;
    auto pad = [&](int c, int r) { return AddPad(board, 250.0f + 254 * c, -250.0f - 254 * r, lyC2, 70, 35, true); };
    for (int made = 0; made < 14;) {
      const int c = site(rng), r = site(rng) % 8, c2 = c + step(rng), r2 = r + step(rng);
      if (c2 < 0 || c2 > 9 || r2 < 0 || r2 > 7 || (c == c2 && r == r2) || used.count({c, r}) || used.count({c2, r2}))
        continue;
      used.insert({c, r});
      used.insert({c2, r2});
      Connect(board, pad(c, r), pad(c2, r2));
      ++made;
    }
    const TRouteAllParams p = Params(TRouteLayers::Both, true);
    const TRouteAllResult r = RouteAll(board, TLayerState{}, p);
    EXPECT_EQ(r.Total, 14);
    EXPECT_GE(r.Joined, 10);
    ExpectAutorouted(r, p);
    ExpectClean(board, r);
  }
}

TEST(RouteAll, CancelReturnsNothing) {
  TPlatine board = RouteBoard(4000, 3000);
  for (int k = 0; k < 4; ++k) Connect(board, AddPad(board, CX(4), CY(4 + 3 * k), lyC2), AddPad(board, CX(40), CY(4 + 3 * k), lyC2));
  int calls = 0;
  const TRouteAllResult r = RouteAll(board, TLayerState{}, Params(), [&](int done, int total) {
    EXPECT_EQ(total, 4);
    EXPECT_LE(done, total);
    return ++calls < 3;
  });
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(r.Cancelled);
  EXPECT_TRUE(r.Routes.empty());
}

TEST(RouteAll, HostileInputsRouteNothingAndNeverCrash) {
  // No room for a grid, an active layer without copper, a partner that is a track.
  TPlatine tiny = RouteBoard(100, 100);
  Connect(tiny, AddPad(tiny, 20, -20, lyC2, 10, 4), AddPad(tiny, 80, -80, lyC2, 10, 4));
  const TRouteAllResult r1 = RouteAll(tiny, TLayerState{}, Params());
  EXPECT_EQ(r1.Total, 1);
  EXPECT_EQ(r1.Unrouted.size(), 1u);

  TPlatine board = RouteBoard(4000, 3000);
  const ObjRef a = AddPad(board, CX(5), CY(5), lyC2), b = AddPad(board, CX(20), CY(5), lyC2);
  Connect(board, a, b);
  const ObjRef t = AddWall(board, CX(5), CY(25), CX(20), CY(25), lyC2);
  board.Elemente.Find(a)->Luftlinien.push_back(t);
  TRouteAllParams silk = Params();
  silk.ActiveLayer = lyS1;
  const TRouteAllResult r2 = RouteAll(board, TLayerState{}, silk);
  EXPECT_EQ(r2.Total, 1);
  EXPECT_EQ(r2.Unrouted, (std::vector<TRoutePair>{{a, b}}));
  // Pads outside the board.
  TPlatine outside = RouteBoard(4000, 3000);
  Connect(outside, AddPad(outside, -5000, 400, lyC2), AddPad(outside, 9000, -9000, lyC2));
  EXPECT_EQ(RouteAll(outside, TLayerState{}, Params()).Joined, 0);
}

}  // namespace
}  // namespace corvane
