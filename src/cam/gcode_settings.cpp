/*
 * Reads and writes the G-code milling settings in the section "GCode". Reading looks each key up
 * with SameName, parses it, and keeps the value only when it parses and lies in its range;
 * otherwise the TGcodeSettings default stays. Writing copies the section, overwrites matching keys
 * in place or appends missing ones, and stores the section back, so any other keys and their order
 * survive.
 */
#include "cam/gcode_settings.h"

#include <charconv>
#include <string>

#include "io/ini_file.h"

namespace corvane {

namespace {

constexpr const char* kGcodeSection = "GCode";

// The first entry whose key matches wins, so later duplicates are ignored; nullptr when the key is
// absent.
const std::string* Value(const TKeyValueList& entries, const char* key) {
  for (const auto& [k, v] : entries)
    if (SameName(k, key)) return &v;
  return nullptr;
}

// A decimal number with "." or "," as decimal mark, nothing else around it.
std::optional<double> ParseDecimal(std::string text) {
  // Commas become points first, so "0,25" reads as 0.25.
  for (char& c : text)
    if (c == ',') c = '.';
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  // from_chars must consume the whole text: "0.25mm" or " 0.25" give nullopt, as does an empty
  // value.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

// A value that does not parse or lies outside `range` leaves `value` untouched, which keeps the
// default.
void ReadValue(const TKeyValueList& entries, const char* key, TGcodeRange range, double& value) {
  if (const std::string* text = Value(entries, key))
    if (const auto v = ParseDecimal(*text); v && range.Contains(*v)) value = *v;
}

std::string Decimal(double v) {
  char buffer[32];
  // to_chars without a format writes the shortest form that reads back exactly, e.g. 0.1 gives
  // "0.1" and 2.0 gives "2".
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

}  // namespace

const char* GcodeMachineName(TGcodeMachine machine) {
  // Every value other than LinuxCnc is written as "GRBL".
  return machine == TGcodeMachine::LinuxCnc ? "LinuxCNC" : "GRBL";
}

std::optional<TGcodeMachine> ParseGcodeMachine(std::string_view name) {
  // Each preset's stored name is compared through SameName; no match gives nullopt.
  for (TGcodeMachine m : {TGcodeMachine::Grbl, TGcodeMachine::LinuxCnc})
    if (SameName(name, GcodeMachineName(m))) return m;
  return std::nullopt;
}

TGcodeSettings ReadGcodeSettings(const TSettings& settings) {
  const TKeyValueList& entries = settings.Section(kGcodeSection);
  TGcodeSettings g;
  if (const std::string* text = Value(entries, "Machine"))
    if (const auto m = ParseGcodeMachine(*text)) g.Machine = *m;
  ReadValue(entries, "SafeHeight", kGcodeSafeHeightRange, g.SafeHeight);
  ReadValue(entries, "CutDepth", kGcodeCutDepthRange, g.CutDepth);
  ReadValue(entries, "SpotDepth", kGcodeSpotDepthRange, g.SpotDepth);
  ReadValue(entries, "StepDown", kGcodeStepDownRange, g.StepDown);
  // ReadValue accepts anything in 0..5, so a value such as 0.005 gets through; it is then turned
  // into 0, a single pass.
  if (!ValidStepDown(g.StepDown)) g.StepDown = 0;
  ReadValue(entries, "PlungeFeed", kGcodeFeedRange, g.PlungeFeed);
  ReadValue(entries, "CutFeed", kGcodeFeedRange, g.CutFeed);
  // Spindle is parsed as an integer, not through ParseDecimal, and range-checked before narrowing
  // to int32_t.
  if (const std::string* text = Value(entries, "Spindle"))
    if (const auto n = ParseIniInteger(*text); n && kGcodeSpindleRange.Contains(static_cast<double>(*n)))
      g.Spindle = static_cast<int32_t>(*n);
  ReadValue(entries, "DrillDepth", kGcodeDrillDepthRange, g.DrillDepth);
  ReadValue(entries, "DrillFeed", kGcodeFeedRange, g.DrillFeed);
  ReadValue(entries, "Dwell", kGcodeDwellRange, g.Dwell);
  ReadValue(entries, "ToolDiameter", kGcodeToolDiameterRange, g.ToolDiameter);
  return g;
}

void WriteGcodeSettings(TSettings& settings, const TGcodeSettings& gcode) {
  // A copy: keys of the section that are not written below are kept as they were.
  TKeyValueList entries = settings.Section(kGcodeSection);
  auto set = [&](const char* key, std::string value) {
    for (auto& [k, v] : entries)
      if (SameName(k, key)) {
        v = std::move(value);
        return;
      }
    entries.emplace_back(key, std::move(value));
  };
  set("Machine", GcodeMachineName(gcode.Machine));
  set("SafeHeight", Decimal(gcode.SafeHeight));
  set("CutDepth", Decimal(gcode.CutDepth));
  set("SpotDepth", Decimal(gcode.SpotDepth));
  set("StepDown", Decimal(gcode.StepDown));
  set("PlungeFeed", Decimal(gcode.PlungeFeed));
  set("CutFeed", Decimal(gcode.CutFeed));
  set("Spindle", std::to_string(gcode.Spindle));
  set("DrillDepth", Decimal(gcode.DrillDepth));
  set("DrillFeed", Decimal(gcode.DrillFeed));
  set("Dwell", Decimal(gcode.Dwell));
  set("ToolDiameter", Decimal(gcode.ToolDiameter));
  settings.SetSection(kGcodeSection, std::move(entries));
}

}  // namespace corvane
