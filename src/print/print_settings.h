#pragma once
// TPrintSettings: what the print dialog keeps across runs, in the settings
// section "Drucken": the print colour of every layer, of both solder masks
// and of the drill plan, the preview grid and info line switches, the
// solder-mask growths and the drill-plan text height.

#include <array>
#include <cstdint>

#include "core/layers.h"
#include "io/settings.h"
#include "render/colour.h"

namespace corvane {

inline constexpr const char* kPrintSection = "Drucken";

// Growths and heights in world units, with the ranges the dialog accepts.
inline constexpr int32_t kMaskGrowPadMin = 1, kMaskGrowPadMax = 999;       // 0.01 .. 9.99 mm
inline constexpr int32_t kMaskGrowSmdMin = -999, kMaskGrowSmdMax = 999;    // -9.99 .. 9.99 mm
inline constexpr int32_t kMaskGrowOtherMin = 1, kMaskGrowOtherMax = 999;   // 0.01 .. 9.99 mm
inline constexpr int32_t kDrillTextHeightMin = 10, kDrillTextHeightMax = 990;  // 0.1 .. 9.9 mm

struct TPrintSettings {
  // Print colour of layers 1..7 (index layer - 1), keys K1, B1, K2, B2, I1, I2, U.
  std::array<TRgb, kLayerCount> LayerColours{TRgb{0, 0, 0},   TRgb{255, 0, 0},   TRgb{0, 0, 0},  TRgb{255, 0, 0},
                                             TRgb{0, 128, 128}, TRgb{128, 0, 128}, TRgb{0, 255, 0}};
  TRgb Mask1Colour{};       // LS1
  TRgb Mask2Colour{};       // LS2
  TRgb DrillPlanColour{};   // BP1
  bool Gitter = true;       // guide lines in the preview
  bool Infozeile = true;    // info line under the print
  int32_t LS_LA = 30;       // solder-mask growth of pads
  int32_t LS_SMD = 10;      // of SMD pads
  int32_t LS_Sonstige = 1;  // of all other elements
  int32_t BP_Height = 100;  // drill-plan text height

  // The print colour of a layer 1..7; black for any other value.
  TRgb LayerColour(int layer) const { return IsValidLayer(layer) ? LayerColours[layer - 1] : TRgb{}; }

  friend bool operator==(const TPrintSettings&, const TPrintSettings&) = default;
};

// The key of a layer's print colour ("K1" for layer 1 ... "U" for layer 7).
const char* PrintColourKey(int layer);

// Reads section "Drucken". A missing key, a value that is not a whole number
// and a number outside the key's range (colours 0 .. 0xFFFFFF) give the default.
TPrintSettings ReadPrintSettings(const TSettings& settings);

// Stores every key in section "Drucken" (colours as 0x00BBGGRR numbers),
// keeping other keys found there.
void WritePrintSettings(TSettings& settings, const TPrintSettings& print);

}  // namespace corvane
