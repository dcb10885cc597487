#pragma once
// Random small boards for the isolation milling oracles: every element kind,
// on a coarse grid so that edges run collinear and overlap, shapes touch at
// corners and several outlines pass through one point; exact duplicates,
// islands in holes of islands.

#include <random>
#include <utility>

#include "core/board.h"
#include "geom/element_create.h"
#include "geom/points.h"
#include "geom/text_strokes.h"
#include "isolation_fixtures.h"

namespace corvane {

inline TPlatine RandomIsolationBoard(std::mt19937& rng, int elements) {
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto coord = [&](int lo, int hi) { return static_cast<float>(uni(lo / 50, hi / 50) * 50); };
  TPlatine board = BoardOf({}, 3000, 3000);
  for (int k = 0; k < elements; ++k) {
    const uint8_t layer = uni(0, 5) == 0 ? lyC2 : lyC1;
    const float x = coord(0, 3000), y = -coord(0, 3000);
    TObjekt e;
    const int kind = board.Elemente.empty() ? 0 : uni(0, 9);
    switch (kind) {
      case 0: {
        const double outer = uni(1, 6) * 25;
        const double drill = uni(0, 9) == 0 ? outer : uni(5, 20);
        e = CreatePad({x, y}, layer, static_cast<uint8_t>(uni(1, 9)), drill, outer);
        e.Durchkontaktiert = uni(0, 3) == 0;
        break;
      }
      case 1: {
        e = CreateSmdPad({x, y}, uni(1, 8) * 25, uni(1, 8) * 25, layer);
        if (uni(0, 2) == 0)
          for (TFloatPoint& p : e.Punkte) p = RotatePoint(p, {x, y}, uni(0, 1) ? 45 : 30);
        break;
      }
      case 2: {
        e = Track({{x, y}}, uni(0, 8) * 10, layer);
        for (int n = uni(1, 3); n > 0; --n) {
          const TFloatPoint last = e.Punkte.back();
          const int dir = uni(0, 2);
          e.Punkte.push_back({dir == 1 ? last.x : last.x + coord(-600, 600), dir == 0 ? last.y : last.y + coord(-600, 600)});
        }
        break;
      }
      case 3: {
        const float w = coord(100, 1200), h = coord(100, 1200);
        if (uni(0, 1))
          e = Zone({{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}}, uni(0, 4) * 10, layer);
        else
          e = Zone({{x, y}, {x + w, y - h}, {x, y - h}}, uni(0, 4) * 10, layer);
        break;
      }
      case 4: {
        const double outer = uni(3, 30) * 20;
        e = Ring(x, y, outer, uni(0, 2) == 0 ? 0 : outer - uni(1, 10) * 10, uni(0, 1) ? 0 : uni(0, 7) * 45,
                 uni(0, 1) ? 0 : uni(0, 359), layer);
        e.Fuellung = uni(0, 3) == 0;
        break;
      }
      case 5:
        e = CreateText({x, y}, {"K5", static_cast<double>(uni(100, 300)), uni(0, 2), 1, false, false, uni(0, 3) * 90},
                       layer, {layer, 20});
        break;
      case 6: {  // an exact copy of an earlier element
        e = board.Elemente[static_cast<std::size_t>(uni(0, static_cast<int>(board.Elemente.size()) - 1))];
        break;
      }
      case 7: {  // two squares touching at a corner
        const double r = uni(1, 4) * 25;
        board.Elemente.Add(CreatePad({x, y}, layer, psSquare, 10, r));
        e = CreatePad({static_cast<float>(x + 2 * r), static_cast<float>(y - 2 * r)}, layer, psSquare, 10, r);
        break;
      }
      case 8: {  // an island in a hole: a pad inside a ring, and sometimes a ring round both
        const double outer = uni(6, 15) * 40;
        board.Elemente.Add(Ring(x, y, outer, outer - uni(1, 5) * 20, 0, 0, layer));
        if (uni(0, 1)) board.Elemente.Add(Ring(x, y, outer + 200, outer + 100, 0, 0, layer));
        e = CreatePad({x, y}, layer, static_cast<uint8_t>(uni(1, 3)), 10, uni(2, 5) * 20);
        break;
      }
      default: {  // a horizontal track on the grid, collinear with other edges
        e = Track({{x, y}, {x + coord(50, 800), y}}, uni(1, 6) * 10, layer);
        break;
      }
    }
    e.Freistanz = uni(0, 3) == 0 ? 0 : 20;
    e.Sperrflaeche = uni(0, 15) == 0;
    e.Markiert = uni(0, 2) == 0;
    board.Elemente.Add(std::move(e));
  }
  return board;
}

}  // namespace corvane
