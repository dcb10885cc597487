#pragma once
// The board of the drawing and editing benchmarks: 100,000 elements (pads,
// SMD pads, tracks, zones, circles and texts on both copper sides and the
// silkscreen) in a grid of 400 x 250 cells on a board of 400 x 300 mm, with
// a few hundred unrouted connections between pads far apart.

#include <vector>

#include "core/element_list.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"

namespace corvane::bench {

inline constexpr int kColumns = 400;
inline constexpr int kRows = 250;
inline constexpr int32_t kPitchX = 100;
inline constexpr int32_t kPitchY = 120;
inline constexpr int32_t kBoardWidth = kColumns * kPitchX;   // 400 mm
inline constexpr int32_t kBoardHeight = kRows * kPitchY;     // 300 mm
inline constexpr int kVisibleWidth = 1920;
inline constexpr int kVisibleHeight = 1080;

inline ElementList MakeBenchBoard() {
  ElementList list;
  list.Reserve(kColumns * kRows);
  for (int i = 0; i < kColumns * kRows; ++i) {
    const float x = static_cast<float>((i % kColumns) * kPitchX + kPitchX / 2);
    const float y = -static_cast<float>((i / kColumns) * kPitchY + kPitchY / 2);
    const uint8_t side = (i / 7) % 2 ? lyC1 : lyC2;
    TObjekt e;
    switch (i % 20) {
      case 0: case 1: case 2: case 3: case 4: case 5:
        e = CreatePad({x, y}, side, static_cast<uint8_t>(1 + i % 9), 20, 35);
        e.Durchkontaktiert = i % 3 == 0;
        e.Schalter1 = i % 2;
        break;
      case 6: case 7: case 8: case 9:
        e = CreateSmdPad({x, y}, 60, 30, side);
        e.Schalter1 = i % 2;
        break;
      case 10: case 11: case 12: case 13: case 14: case 15:
        e = CreateTrack(25, side);
        e.Punkte = {{x - 45, y}, {x, y - 40}, {x + 45, y - 40}};
        e.Autoroute = i % 4 == 0;
        break;
      case 16:
        e = CreateCircle({x, y}, 40, 30, lyS1, psCircular);
        e.Wert2 = 30;
        e.Wert1 = 300;
        break;
      case 17:
        e = CreateZone(10, side);
        e.Punkte = {{x - 45, y + 50}, {x + 45, y + 50}, {x + 45, y - 50}, {x - 45, y - 50}};
        e.Schalter1 = i % 2;
        break;
      case 18:
        e = CreateText({x - 40, y - 30}, {"R7", 60, 1, 1, false, false, 0}, lyS1);
        GenerateTextStrokes(e, {lyS1, 20});
        break;
      default:
        e = CreateTrack(15, lyS1);
        e.Punkte = {{x - 40, y + 40}, {x + 40, y + 40}, {x + 40, y - 40}, {x - 40, y - 40}, {x - 40, y + 40}};
        break;
    }
    e.Freistanz = 20;
    list.Add(std::move(e));
  }
  // A few hundred unrouted connections between pads far apart.
  std::vector<TObjekt*> pads;
  for (TObjekt& e : list)
    if (IsAnyPad(e)) pads.push_back(&e);
  for (std::size_t k = 0; k + 997 < pads.size(); k += 97) {
    pads[k]->Luftlinien.push_back(pads[k + 997]->Id());
    pads[k + 997]->Luftlinien.push_back(pads[k]->Id());
  }
  return list;
}

}  // namespace corvane::bench
