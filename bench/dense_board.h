#pragma once
// A dense random board for the connectivity benchmarks: 300 x 200 mm with any
// number of elements at random places, so that at 100,000 elements most
// copper touches other copper and forms large connected clusters.
//   30 % through-hole pads (shapes 1, 2, 3, 4, 7; 30 % thermal, 20 % plated)
//   15 % SMD pads
//   35 % tracks of 8 points on C1/C2 in 2.54 mm steps (width 0.25-1.0 mm,
//        clearance 0-0.4 mm)
//    5 % small square zones
//    5 % arcs, 10 % silkscreen lines
// The ground plane is on C2 (DensePlanes); rubber bands join neighbouring pads.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/board.h"
#include "core/element_list.h"
#include "core/element_ops.h"
#include "core/layers.h"
#include "geom/element_create.h"

namespace corvane::bench {

inline constexpr int32_t kDenseWidth = 30000;   // 300 mm
inline constexpr int32_t kDenseHeight = 20000;  // 200 mm
inline constexpr int32_t kDenseStep = 254;      // 2.54 mm

// The board with `count` elements and up to `rubberBands` rubber bands, each
// between two pads lying next to each other.
inline TPlatine MakeDenseBoard(std::size_t count, uint32_t seed = 1, std::size_t rubberBands = 1000) {
  TPlatine board;
  board.Kopf.Breite = kDenseWidth;
  board.Kopf.Hoehe = kDenseHeight;
  ElementList& list = board.Elemente;
  list.Reserve(count);
  std::mt19937 rng(seed);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto point = [&](int margin) {
    return TFloatPoint{static_cast<float>(uniform(margin, kDenseWidth - margin)),
                       -static_cast<float>(uniform(margin, kDenseHeight - margin))};
  };
  auto copperSide = [&] { return static_cast<uint8_t>(uniform(0, 1) ? lyC1 : lyC2); };
  constexpr uint8_t kPadShapes[] = {1, 2, 3, 4, 7};
  for (std::size_t i = 0; i < count; ++i) {
    const int kind = uniform(0, 99);
    TObjekt e;
    if (kind < 30) {
      const int drill = uniform(15, 30);
      e = CreatePad(point(200), copperSide(), kPadShapes[uniform(0, 4)], drill, drill + uniform(15, 40));
      e.Schalter1 = uniform(0, 99) < 30;
      e.Durchkontaktiert = uniform(0, 99) < 20;
      e.Freistanz = uniform(0, 3) * 10;
    } else if (kind < 45) {
      e = CreateSmdPad(point(200), uniform(30, 120), uniform(30, 120), copperSide());
      e.Freistanz = uniform(0, 3) * 10;
    } else if (kind < 80) {
      e = CreateTrack(uniform(25, 100), copperSide());
      TFloatPoint p = point(1000);
      e.Punkte.push_back(p);
      for (int k = 1; k < 8; ++k) {
        const int dir = uniform(0, 7);
        const int dx = dir == 0 || dir == 4 ? 0 : dir < 4 ? 1 : -1;
        const int dy = dir == 2 || dir == 6 ? 0 : dir < 2 || dir > 6 ? 1 : -1;
        p.x = std::clamp(p.x + static_cast<float>(dx * kDenseStep), 0.0f, static_cast<float>(kDenseWidth));
        p.y = std::clamp(p.y + static_cast<float>(dy * kDenseStep), -static_cast<float>(kDenseHeight), 0.0f);
        e.Punkte.push_back(p);
      }
      e.Freistanz = uniform(0, 40);
    } else if (kind < 85) {
      e = CreateZone(10, copperSide());
      const TFloatPoint c = point(300);
      const float h = static_cast<float>(uniform(50, 200));
      e.Punkte = {{c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}, {c.x - h, c.y - h}};
      e.Freistanz = uniform(0, 2) * 20;
    } else if (kind < 90) {
      const int outer = uniform(60, 300);
      e = CreateCircle(point(400), outer, outer - uniform(10, 40), copperSide(), 1);
      e.Wert1 = uniform(0, 359) * 10;
      e.Wert2 = uniform(0, 359) * 10;
      e.Freistanz = uniform(0, 2) * 20;
    } else {
      e = CreateTrack(uniform(10, 30), lyS1);
      const TFloatPoint a = point(600);
      e.Punkte = {a, {a.x + static_cast<float>(uniform(-500, 500)), a.y + static_cast<float>(uniform(-500, 500))}};
    }
    list.Add(std::move(e));
  }
  // Rubber bands between pads next to each other in strips of 5 mm.
  std::vector<TObjekt*> pads;
  for (TObjekt& e : list)
    if (IsAnyPad(e)) pads.push_back(&e);
  std::sort(pads.begin(), pads.end(), [](const TObjekt* a, const TObjekt* b) {
    const int sa = static_cast<int>(-a->Y) / 500, sb = static_cast<int>(-b->Y) / 500;
    return sa != sb ? sa < sb : a->X < b->X;
  });
  if (pads.size() >= 2) {
    for (std::size_t k = 0; k < rubberBands; ++k) {
      const auto at = static_cast<std::size_t>(uniform(0, static_cast<int>(pads.size()) - 2));
      TObjekt* a = pads[at];
      TObjekt* b = pads[at + 1];
      if (std::find(a->Luftlinien.begin(), a->Luftlinien.end(), b->Id()) != a->Luftlinien.end()) continue;
      a->Luftlinien.push_back(b->Id());
      b->Luftlinien.push_back(a->Id());
    }
  }
  return board;
}

// The layer state of the dense board: the ground plane on C2, C1 active.
inline TLayerState DensePlanes() {
  TLayerState state;
  state.MasseAn[lyC2 - 1] = 1;
  state.AktiverLayer = lyC1;
  return state;
}

// The sizes every dense-board benchmark runs at, once each: the growth from
// 10,000 to 100,000 elements is what they show.
inline void DenseSizes(benchmark::internal::Benchmark* b) {
  for (int64_t n : {10'000, 20'000, 40'000, 100'000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace corvane::bench
