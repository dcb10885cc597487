#pragma once
// The settings of the G-code milling outputs (isolation, contour and drill
// files written as G-code instead of HPGL), kept in the settings section
// "GCode". All lengths in millimetres, feeds in mm/min.

#include <cstdint>
#include <optional>
#include <string_view>

#include "io/settings.h"

namespace corvane {

// The machine dialect.
//   Grbl:     no tool change (M6), no canned cycles, no G64; every tool change
//             is a pause (M0) after a comment naming the tool; holes are
//             drilled with G0/G1 moves; arcs are G1 segments.
//   LinuxCnc: tool changes "M6 Tn", holes drilled with the canned cycle G81
//             (G82 with a dwell), ended by G80; path blending G64 P0.01.
// Both write circles and arcs as G1 segments.
enum class TGcodeMachine { Grbl, LinuxCnc };

// Names as stored and as given on the command line ("GRBL", "LinuxCNC";
// parsing ignores case).
const char* GcodeMachineName(TGcodeMachine machine);
std::optional<TGcodeMachine> ParseGcodeMachine(std::string_view name);

// A closed range of one setting.
struct TGcodeRange {
  double Low;
  double High;
  bool Contains(double v) const { return v >= Low && v <= High; }
};

// A step-down value is 0 or lies within kGcodeStepDownRange from 0.01 on.
inline constexpr double kGcodeMinStepDown = 0.01;
inline bool ValidStepDown(double v) { return v == 0 || (v >= kGcodeMinStepDown && v <= 5); }

inline constexpr TGcodeRange kGcodeSafeHeightRange{0.1, 50};    // mm above the surface
inline constexpr TGcodeRange kGcodeCutDepthRange{0.01, 5};      // mm below the surface
inline constexpr TGcodeRange kGcodeSpotDepthRange{0.01, 2};     // mm below the surface
inline constexpr TGcodeRange kGcodeStepDownRange{0, 5};         // mm per pass: 0 (one pass) or 0.01..5
inline constexpr TGcodeRange kGcodeFeedRange{1, 20000};         // plunge, cutting and drilling feed, mm/min
inline constexpr TGcodeRange kGcodeSpindleRange{0, 100000};     // rpm, whole numbers
inline constexpr TGcodeRange kGcodeDrillDepthRange{0.05, 10};   // mm below the surface
inline constexpr TGcodeRange kGcodeDwellRange{0, 60};           // s at the bottom of a hole
inline constexpr TGcodeRange kGcodeToolDiameterRange{0, 10};    // mm, the isolation tool's cutting width

struct TGcodeSettings {
  TGcodeMachine Machine = TGcodeMachine::Grbl;
  double SafeHeight = 2.0;  // travel moves and retracts at Z = +SafeHeight
  double CutDepth = 0.1;    // outlines, texts and contours cut to Z = -CutDepth
  double SpotDepth = 0.1;   // reference and pilot marks: a short plunge to Z = -SpotDepth
  double StepDown = 0;      // > 0: outlines cut in passes of this depth down to CutDepth
  double PlungeFeed = 100;
  double CutFeed = 300;
  int32_t Spindle = 10000;
  double DrillDepth = 1.8;  // drill files drill to Z = -DrillDepth
  double DrillFeed = 60;
  double Dwell = 0;         // seconds at the bottom of each drilled hole
  // The isolation tool's cutting width: the first isolation pass runs half of
  // it outside the copper, so that the tool's edge just touches it. 0 puts
  // the tool's centre on the copper edge.
  double ToolDiameter = 0.2;
  friend bool operator==(const TGcodeSettings&, const TGcodeSettings&) = default;
};

// Keys "Machine", "SafeHeight", "CutDepth", "SpotDepth", "StepDown", "PlungeFeed",
// "CutFeed", "Spindle", "DrillDepth", "DrillFeed", "Dwell", "ToolDiameter". A missing key, a
// value that is no number ("." or "," as decimal mark) or a value out of its
// range gives the default.
TGcodeSettings ReadGcodeSettings(const TSettings& settings);
void WriteGcodeSettings(TSettings& settings, const TGcodeSettings& gcode);

}  // namespace corvane
