// PickElement, ObjectSnap and AngleLock.
#include <gtest/gtest.h>

#include <random>

#include "core/element_ops.h"
#include "edit/pick_element.h"
#include "edit/snapping.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

TObjekt Pad(float x, float y, uint8_t layer, bool plated = false) {
  TObjekt p = CreatePad({x, y}, layer, psCircular, 30, 90);
  p.Durchkontaktiert = plated ? 1 : 0;
  return p;
}

TObjekt Zone(uint8_t layer) {
  TObjekt z = CreateZone(20, layer);
  z.Punkte = {{0, 0}, {4000, 0}, {4000, -4000}, {0, -4000}};
  return z;
}

TObjekt Track(uint8_t layer) {
  TObjekt t = CreateTrack(60, layer);
  t.Punkte = {{0, -2000}, {4000, -2000}};
  return t;
}

long Pick(const ElementList& list, int activeLayer, TFloatPoint p, bool copperOnly = false,
          TElementIndex* index = nullptr) {
  TLayerState layers;
  layers.AktiverLayer = activeLayer;
  return PickElement({list, layers, 0.1, true, index}, p, copperOnly);
}

TEST(PickElement, PadUnderAZoneOnTheTopLayerWins) {
  ElementList list;
  list.Add(Pad(2000, -2000, lyC1));
  list.Add(Zone(lyC2));  // drawn on top with C2 active
  EXPECT_EQ(Pick(list, lyC2, {2000, -2000}), 0);
  EXPECT_EQ(Pick(list, lyC2, {3000, -3000}), 1);  // beside the pad: the zone
}

TEST(PickElement, TrackOnTheTopLayerOverAZoneWins) {
  ElementList list;
  list.Add(Track(lyC2));
  list.Add(Zone(lyC1));
  EXPECT_EQ(Pick(list, lyC2, {1000, -2000}), 0);
  // With C1 active the zone's layer is tried first and a zone lets the
  // search go on: the track on C2 does not displace it.
  EXPECT_EQ(Pick(list, lyC1, {1000, -2000}), 1);
}

TEST(PickElement, ReplacementRulesAndSelectionPrecedence) {
  ElementList list;
  list.Add(Zone(lyC2));
  TObjekt keepOut = Zone(lyC2);
  keepOut.Sperrflaeche = 1;
  list.Add(std::move(keepOut));
  list.Add(Pad(1000, -1000, lyC1, true));  // through-plated: on every copper layer
  TLayerState layers;
  layers.AktiverLayer = lyC2;
  layers.MasseAn[lyC2 - 1] = 1;  // keep-out areas count on the active layer with its ground plane
  const TPickContext c{list, layers, 0.1, true, nullptr};
  // The keep-out zone comes first (last in the list) but a normal zone replaces it.
  EXPECT_EQ(PickElement(c, {3000, -3000}, false), 0);
  EXPECT_EQ(PickElement(c, {1000, -1000}, false), 2);
  // Copper only: keep-out areas never count.
  list[0].Layer = lyS2;
  EXPECT_EQ(PickElement(c, {3000, -3000}, true), -1);
  // An already selected element wins.
  list[1].Markiert = 0;
  list[0].Markiert = 1;
  EXPECT_EQ(PickElement(c, {3000, -3000}, false), 0);
}

TEST(PickElement, HiddenLayersAreNotPicked) {
  ElementList list;
  list.Add(Pad(1000, -1000, lyC1));
  TLayerState layers;
  layers.Sichtbar[lyC1 - 1] = 0;
  EXPECT_EQ(PickElement({list, layers, 0.1, true, nullptr}, {1000, -1000}, false), -1);
}

TEST(PickElement, LayerOrderIsTheReverseOfTheDrawingOrder) {
  EXPECT_EQ(PickLayerOrder(lyC1), (std::array<uint8_t, kLayerCount>{7, 2, 4, 1, 3, 6, 5}));
  EXPECT_EQ(PickLayerOrder(lyI1), (std::array<uint8_t, kLayerCount>{7, 4, 2, 5, 6, 3, 1}));
  EXPECT_EQ(PickLayerOrder(lyI2), (std::array<uint8_t, kLayerCount>{7, 4, 2, 6, 5, 3, 1}));
  EXPECT_EQ(PickLayerOrder(lyO), (std::array<uint8_t, kLayerCount>{7, 4, 2, 3, 1, 6, 5}));
}

// The index only narrows the candidates: the result is that of trying every element.
TEST(PickElement, TheIndexGivesTheSameResultAsTryingEveryElement) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(0, 20000), y(-20000, 0);
  ElementList list;
  for (int i = 0; i < 400; ++i) {
    switch (i % 4) {
      case 0: list.Add(Pad(x(rng), y(rng), static_cast<uint8_t>(1 + i % 7), i % 8 == 0)); break;
      case 1: {
        TObjekt t = CreateTrack(40 + i % 100, static_cast<uint8_t>(1 + i % 7));
        t.Punkte = {{x(rng), y(rng)}, {x(rng), y(rng)}};
        list.Add(std::move(t));
        break;
      }
      case 2: {
        TObjekt z = CreateZone(20, static_cast<uint8_t>(1 + i % 7));
        const float cx = x(rng), cy = y(rng);
        z.Punkte = {{cx, cy}, {cx + 900, cy}, {cx + 900, cy - 700}, {cx, cy - 700}};
        list.Add(std::move(z));
        break;
      }
      default: list.Add(CreateCircle({x(rng), y(rng)}, 300, 250, static_cast<uint8_t>(1 + i % 7), psCircular)); break;
    }
    if (i % 13 == 0) list.back().Markiert = 1;
  }
  TElementIndex index;
  for (int i = 0; i < 2000; ++i) {
    const TFloatPoint p{x(rng), y(rng)};
    for (int active : {lyC1, lyC2, lyI1})
      for (bool copper : {false, true})
        ASSERT_EQ(Pick(list, active, p, copper, &index), Pick(list, active, p, copper)) << p.x << "," << p.y;
  }
}

TEST(ObjectSnap, CornersChainAndCentresEndTheScan) {
  ElementList list;
  TObjekt t = CreateTrack(50, lyC1);
  t.Punkte = {{1000, -1000}, {2000, -1000}};
  list.Add(std::move(t));
  TObjekt t2 = CreateTrack(50, lyC1);
  t2.Punkte = {{1040, -1040}, {3000, -3000}};  // near the first corner of the first track
  list.Add(std::move(t2));
  list.Add(Pad(5000, -5000, lyC1));
  TLayerState layers;
  TFloatPoint p{1020, -990};
  EXPECT_TRUE(ObjectSnap(list, layers, p, -1, false));
  EXPECT_EQ(p, (TFloatPoint{1040, -1040}));  // taken by the later track from the moved point
  p = {1020, -990};
  EXPECT_TRUE(ObjectSnap(list, layers, p, 1, false));  // excluding the second track
  EXPECT_EQ(p, (TFloatPoint{1000, -1000}));
  p = {5049, -4951};
  EXPECT_TRUE(ObjectSnap(list, layers, p, -1, false));
  EXPECT_EQ(p, (TFloatPoint{5000, -5000}));
  p = {5050, -5000};  // 50 is not near
  EXPECT_FALSE(ObjectSnap(list, layers, p, -1, false));
  list[2].Markiert = 1;
  p = {5010, -5000};
  EXPECT_FALSE(ObjectSnap(list, layers, p, -1, true));  // selected elements skipped
  layers.Sichtbar[lyC1 - 1] = 0;
  p = {1020, -990};
  EXPECT_FALSE(ObjectSnap(list, layers, p, -1, false));  // hidden layer
}

TEST(AngleLock, OneNeighbour) {
  struct Case {
    TFloatPoint p, expected;
  } cases[] = {
      {{1030, 0}, {1030, 0}},              // closer than 100: nothing
      {{1040, -500}, {1000, -500}},         // vertical
      {{1500, 30}, {1500, 0}},              // horizontal
      // Diagonal: 0.707 D along 45 degrees down-right, D = |(500, -520)|.
      {{1500, -520}, {1000 + 0.707f * 721.388f, -0.707f * 721.388f}},
  };
  for (const Case& c : cases) {
    const TFloatPoint r = AngleLock(c.p, TFloatPoint{1000, 0}, std::nullopt);
    EXPECT_NEAR(r.x, c.expected.x, 0.05) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(r.y, c.expected.y, 0.05) << c.p.x << "," << c.p.y;
  }
  // A neighbour with a negative x is absent.
  EXPECT_EQ(AngleLock({1040, -500}, TFloatPoint{-1, 0}, std::nullopt), (TFloatPoint{1040, -500}));
}

TEST(AngleLock, TwoNeighbours) {
  // Vertical from the previous (0, 0), horizontal from the next (1000, -1000): the corner.
  EXPECT_EQ(AngleLock({20, -990}, TFloatPoint{0, 0}, TFloatPoint{1000, -1000}), (TFloatPoint{0, -1000}));
  // Vertical from the previous, diagonal from the next: on the vertical line
  // where it meets the 45 degree line through the next.
  const TFloatPoint r = AngleLock({10, -950}, TFloatPoint{0, 0}, TFloatPoint{1000, -2000});
  EXPECT_NEAR(r.x, 0, 0.01);
  EXPECT_NEAR(r.y, -1000, 0.01);
  // Two horizontals take y from the previous.
  EXPECT_EQ(AngleLock({500, 20}, TFloatPoint{0, 0}, TFloatPoint{1000, 40}), (TFloatPoint{500, 0}));
}

TEST(GridStep, DisplacementInWholeStepsTiesToEven) {
  EXPECT_EQ(GridStepDisplacement({0, 0}, {190.5f, -63.5f}, 127, false), (TFloatPoint{254, 0}));  // 1.5 -> 2, -0.5 -> 0
  EXPECT_EQ(GridStepDisplacement({0, 0}, {190.5f, -63.5f}, 127, true), (TFloatPoint{190.5f, -63.5f}));
}

}  // namespace
}  // namespace corvane
