/*
 * Maps the print settings to and from the keys of one settings section. ReadPrintSettings starts
 * from the struct's defaults and overwrites a field only when its key holds a whole number within
 * that field's range. WritePrintSettings rewrites every key and leaves the section's other entries
 * as they were.
 */
#include "print/print_settings.h"

#include <optional>
#include <string>
#include <utility>

#include "io/ini_file.h"

namespace corvane {

namespace {

constexpr std::array<const char*, kLayerCount> kColourKeys{"K1", "B1", "K2", "B2", "I1", "I2", "U"};
constexpr long long kMaxColour = 0xFFFFFF;

// Only the first entry whose name matches counts; if its value does not parse or lies outside
// lo..hi, the result is empty even when a later duplicate would be valid.
std::optional<long long> Value(const TKeyValueList& entries, const char* key, long long lo, long long hi) {
  for (const auto& [k, v] : entries)
    if (SameName(k, key)) {
      const auto n = ParseIniInteger(v);
      if (n && *n >= lo && *n <= hi) return n;
      return std::nullopt;
    }
  return std::nullopt;
}

void ReadColour(const TKeyValueList& entries, const char* key, TRgb& colour) {
  // The upper bound 0xFFFFFF admits no bits above the lowest 24.
  if (const auto n = Value(entries, key, 0, kMaxColour)) colour = TRgb::FromColorRef(static_cast<uint32_t>(*n));
}

void ReadFlag(const TKeyValueList& entries, const char* key, bool& flag) {
  if (const auto n = Value(entries, key, 0, 1)) flag = *n != 0;
}

void ReadLength(const TKeyValueList& entries, const char* key, int32_t lo, int32_t hi, int32_t& length) {
  if (const auto n = Value(entries, key, lo, hi)) length = static_cast<int32_t>(*n);
}

}  // namespace

const char* PrintColourKey(int layer) { return IsValidLayer(layer) ? kColourKeys[layer - 1] : ""; }

TPrintSettings ReadPrintSettings(const TSettings& settings) {
  const TKeyValueList& entries = settings.Section(kPrintSection);
  TPrintSettings p;
  for (int layer = 1; layer <= kLayerCount; ++layer)
    ReadColour(entries, PrintColourKey(layer), p.LayerColours[layer - 1]);
  ReadColour(entries, "LS1", p.Mask1Colour);
  ReadColour(entries, "LS2", p.Mask2Colour);
  ReadColour(entries, "BP1", p.DrillPlanColour);
  ReadFlag(entries, "Gitter", p.Gitter);
  ReadFlag(entries, "Infozeile", p.Infozeile);
  ReadLength(entries, "LS_LA", kMaskGrowPadMin, kMaskGrowPadMax, p.LS_LA);
  ReadLength(entries, "LS_SMD", kMaskGrowSmdMin, kMaskGrowSmdMax, p.LS_SMD);
  ReadLength(entries, "LS_Sonstige", kMaskGrowOtherMin, kMaskGrowOtherMax, p.LS_Sonstige);
  ReadLength(entries, "BP_Height", kDrillTextHeightMin, kDrillTextHeightMax, p.BP_Height);
  return p;
}

void WritePrintSettings(TSettings& settings, const TPrintSettings& print) {
  TKeyValueList entries = settings.Section(kPrintSection);
  // Replaces the value of the first entry with the same name, or appends one, so repeated writes
  // never add a duplicate key.
  auto set = [&](const char* key, long long value) {
    const std::string text = std::to_string(value);
    for (auto& [k, v] : entries)
      if (SameName(k, key)) {
        v = text;
        return;
      }
    entries.emplace_back(key, text);
  };
  for (int layer = 1; layer <= kLayerCount; ++layer)
    set(PrintColourKey(layer), print.LayerColours[layer - 1].ColorRef());
  set("LS1", print.Mask1Colour.ColorRef());
  set("LS2", print.Mask2Colour.ColorRef());
  set("BP1", print.DrillPlanColour.ColorRef());
  set("Gitter", print.Gitter ? 1 : 0);
  set("Infozeile", print.Infozeile ? 1 : 0);
  set("LS_LA", print.LS_LA);
  set("LS_SMD", print.LS_SMD);
  set("LS_Sonstige", print.LS_Sonstige);
  set("BP_Height", print.BP_Height);
  // The work is done on a copy of the section, which is stored back whole in this one call.
  settings.SetSection(kPrintSection, std::move(entries));
}

}  // namespace corvane
