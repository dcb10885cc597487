// ObjectSnapNear against the scan of the whole list (ObjectSnap) as the
// oracle: dense random boards where points chain from corner to corner,
// hidden layers, selected and excluded elements, arcs.
#include <gtest/gtest.h>

#include <random>

#include "edit/object_snap_near.h"
#include "edit/snapping.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

ElementList RandomBoard(std::mt19937& rng, int count) {
  std::uniform_real_distribution<float> coord(0, 1500);
  std::uniform_int_distribution<int> kind(0, 5), layer(1, 4), corners(1, 4), step(-45, 45), angle(0, 359);
  ElementList list;
  for (int n = 0; n < count; ++n) {
    const TFloatPoint c{std::round(coord(rng)), -std::round(coord(rng))};
    const uint8_t l = static_cast<uint8_t>(layer(rng));
    TObjekt e;
    switch (kind(rng)) {
      case 0:
      case 1: {
        // Corners a little apart: the snapped point can walk from one to the next.
        e = kind(rng) % 2 ? CreateTrack(20, l) : CreateZone(10, l);
        TFloatPoint p = c;
        for (int k = corners(rng); k > 0; --k) {
          e.Punkte.push_back(p);
          p = {p.x + static_cast<float>(step(rng)), p.y + static_cast<float>(step(rng))};
        }
        break;
      }
      case 2: e = CreatePad(c, l, 1, 20, 40); break;
      case 3: e = CreateSmdPad(c, 60, 30, l); break;
      case 4:
        e = CreateCircle(c, 120, 80, l, 1);
        if (n % 2) {  // an arc: its ends at mid radius count
          e.Wert1 = angle(rng);
          e.Wert2 = angle(rng);
        }
        break;
      default: e = CreateText(c, {"X", 60, 1, 1, false, false, 0}, l); break;
    }
    e.Markiert = n % 5 == 0;
    list.Add(std::move(e));
  }
  return list;
}

TEST(ObjectSnapNear, GivesTheResultOfTheWholeScan) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-60, 1560);
  int moves = 0, chains = 0;
  for (int board = 0; board < 6; ++board) {
    ElementList list = RandomBoard(rng, 400);
    TElementIndex index;
    TSnapOutsiders outsiders;
    TLayerState layers;
    layers.Sichtbar[static_cast<std::size_t>(board % 4)] = 0;  // one layer hidden
    std::uniform_int_distribution<long> pick(-1, static_cast<long>(list.size()) - 1);
    for (int k = 0; k < 3000; ++k) {
      const TFloatPoint start{std::round(coord(rng)), -std::round(coord(rng))};
      const long exclude = pick(rng);
      const bool skipSelected = k % 2 == 0;
      TFloatPoint expected = start, actual = start;
      const bool expectedMoved = ObjectSnap(list, layers, expected, exclude, skipSelected);
      const bool actualMoved = ObjectSnapNear(index, outsiders, list, layers, actual, exclude, skipSelected);
      ASSERT_EQ(actualMoved, expectedMoved) << board << " " << start.x << "," << start.y;
      ASSERT_EQ(actual, expected) << board << " " << start.x << "," << start.y << " skip " << skipSelected;
      moves += expectedMoved;
      chains += expectedMoved && (std::fabs(expected.x - start.x) >= kSnapDistance ||
                                  std::fabs(expected.y - start.y) >= kSnapDistance);
    }
  }
  // The boards are dense enough that snapping and walking chains are exercised.
  EXPECT_GT(moves, 2000);
  EXPECT_GT(chains, 20);
}

}  // namespace
}  // namespace corvane
