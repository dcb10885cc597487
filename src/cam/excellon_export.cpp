/*
 * Builds the Excellon drill file as text lines and writes it, and keeps three header options in
 * the settings. ExcellonLines takes the distinct drill diameters as tools T01, T02 and so on in
 * ascending order. It writes the M48 header with units, zero mode, digit format and tool sizes.
 * Then, for each tool, it lists that tool's pads in nearest-neighbour path order or in list order,
 * mirrors x for the chosen side and offsets y by the board height. WriteExcellonFile builds all
 * lines while the board is moved to the origin, and only then writes them.
 */
#include "cam/excellon_export.h"

#include <cstdlib>

#include "cam/cam_file.h"
#include "cam/drill_list.h"
#include "cam/origin_shift.h"
#include "core/units.h"
#include "geom/element_bounds.h"
#include "io/ini_file.h"

namespace corvane {

namespace {

bool IsInch(TExcellonFormat f) { return f == TExcellonFormat::Inch24; }

// Rounds a non-negative integer to `keep` significant digits, ties to even.
int64_t RoundSignificant(int64_t v, int keep) {
  int digits = 1;
  for (int64_t a = v; a >= 10; a /= 10) ++digits;
  if (digits <= keep) return v;
  int64_t scale = 1;
  for (int i = keep; i < digits; ++i) scale *= 10;
  const int64_t q = v / scale;
  const int64_t r = v % scale;
  // Ties go to the even quotient. For example, 12345 with keep 4 gives scale 10, q 1234 and r 5,
  // so it stays 12340, while 12355 rounds up to 12360.
  const bool up = 2 * r > scale || (2 * r == scale && q % 2 != 0);
  return (up ? q + 1 : q) * scale;
}

// v / 10^decimals written with a point and exactly `shown` (>= decimals)
// decimals, so that no reader takes it for an implied-decimal number.
std::string DecimalText(int64_t v, int decimals, int shown) {
  const bool negative = v < 0;
  int64_t a = negative ? -v : v;
  int64_t div = 1;
  for (int i = 0; i < decimals; ++i) div *= 10;
  std::string frac = std::to_string(a % div);
  // Pads the remainder to `decimals` digits, then appends zeros up to `shown`. For example, v 105
  // with 2 and 3 gives "05", then "050", so the text is "1.050".
  frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
  frac.append(static_cast<std::size_t>(shown - decimals), '0');
  return (negative ? "-" : "") + std::to_string(a / div) + "." + frac;
}

// The digits before and after the implied point of the coordinates.
const char* FileFormatLine(TExcellonFormat f) {
  switch (f) {
    case TExcellonFormat::MM32: return ";FILE_FORMAT=3:2";
    case TExcellonFormat::MM33: return ";FILE_FORMAT=3:3";
    case TExcellonFormat::Inch24: break;
  }
  return ";FILE_FORMAT=2:4";
}

// Single digits get a leading zero: 1 gives "T01", 12 gives "T12" and 100 gives "T100".
std::string ToolNumber(std::size_t k) {
  std::string nn = std::to_string(k);
  if (nn.size() == 1) nn.insert(0, "0");
  return "T" + nn;
}

}  // namespace

std::string ExcellonNumber(int32_t n, TExcellonFormat format, bool noLeadingZeros) {
  int64_t v = n;
  // 2540 world units make one inch, so this is thousandths of an inch.
  if (IsInch(format)) v = Rnd(static_cast<double>(n) / 2540.0 * 1000.0);
  const bool negative = v < 0;
  std::string digits = std::to_string(negative ? -v : v);
  // MM33 and Inch24 carry one decimal more than v holds, so a zero fills the last place. For
  // example, inch n 2540 gives v 1000, "10000", then "010000" when padded to 6 digits.
  if (format != TExcellonFormat::MM32) digits += "0";
  if (!noLeadingZeros) {
    const std::size_t width = format == TExcellonFormat::MM32 ? 5 : 6;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  }
  return (negative ? "-" : "") + digits;
}

std::string ExcellonToolDiameter(int32_t d, TExcellonFormat format) {
  if (IsInch(format)) {
    // For example, d 254 gives 100 thousandths, which is written as "0.100". In mm, d 80 gives
    // "0.800".
    const int64_t thousandths = Rnd(static_cast<double>(d) * 1000.0 / 2540.0);
    return DecimalText(RoundSignificant(thousandths, 4), 3, 3);
  }
  return DecimalText(RoundSignificant(d, 4), 2, 3);
}

std::vector<std::string> ExcellonLines(const TPlatine& board, const TExcellonOptions& options,
                                       bool useOrigin) {
  // Tools and pads use the same filter, so every listed pad's diameter has a tool.
  const TDrillFilter filter{options.Bohrungen, options.Vias};
  const std::vector<int32_t> tools = DrillDiameters(board.Elemente, filter);
  const bool inch = IsInch(options.Format);
  std::vector<std::string> lines;
  if (!options.FileFunction.empty()) lines.push_back("; #@! TF.FileFunction," + options.FileFunction);
  if (!options.NoComments) {
    lines.emplace_back("; Drill file");
    switch (options.Format) {
      case TExcellonFormat::MM32: lines.emplace_back("; Format: 3.2 (000.00)"); break;
      case TExcellonFormat::MM33: lines.emplace_back("; Format: 3.3 (000.000)"); break;
      case TExcellonFormat::Inch24: lines.emplace_back("; Format: 2.4 (00.0000)"); break;
    }
  }
  lines.emplace_back("M48");
  // The header states units, zero suppression and digits, whatever the
  // comment option: numbers with leading zeros are "LZ", those without keep
  // their trailing zeros ("TZ"). The format line goes before METRIC/INCH and
  // after M71/M72: common readers drop it otherwise. M71/M72 have no form
  // with a zero statement; readers tell it from the digits.
  const char* zeros = options.NoLeadingZeros ? ",TZ" : ",LZ";
  if (options.M71) {
    lines.emplace_back(inch ? "M72" : "M71");
    lines.emplace_back(FileFormatLine(options.Format));
  } else {
    lines.emplace_back(FileFormatLine(options.Format));
    lines.push_back(std::string(inch ? "INCH" : "METRIC") + zeros);
  }
  for (std::size_t k = 0; k < tools.size(); ++k)
    lines.push_back(ToolNumber(k + 1) + "C" + ExcellonToolDiameter(tools[k], options.Format));

  // Bounds are only needed for HpglMirror. They stay default when the list has no bounds.
  TIntRect bounds;
  if (options.Side == TExcellonSide::HpglMirror)
    if (auto b = ListBounds(board.Elemente, board.Kopf.LayerState())) bounds = *b;

  lines.emplace_back("%");
  lines.emplace_back("G05");
  if (!options.NoG90) lines.emplace_back("G90");
  const double w = board.Kopf.Breite;
  const double h = board.Kopf.Hoehe;
  // Tool k+1 drills exactly the pads of tools[k], so a diameter's tool number is its rank in
  // ascending size.
  for (std::size_t k = 0; k < tools.size(); ++k) {
    lines.push_back(ToolNumber(k + 1));
    const auto pads = options.Sortieren ? DrillPath(board.Elemente, tools[k], board.Kopf.Hoehe, filter)
                                        : DrillPads(board.Elemente, tools[k], filter);
    for (const TObjekt* pad : pads) {
      double x = pad->X;
      const double y = pad->Y;
      // With useOrigin the board sits at x = 0, so it mirrors about zero; otherwise it mirrors
      // about the board width. HpglMirror reflects within the element bounds instead.
      if (options.Side == TExcellonSide::GerberMirror)
        x = useOrigin ? -x : w - x;
      else if (options.Side == TExcellonSide::HpglMirror)
        x = static_cast<double>(bounds.right) - x + static_cast<double>(bounds.left);
      // y is offset by the board height, the same height the drill path starts from at (0,
      // -height).
      lines.push_back("X" + ExcellonNumber(Rnd(x), options.Format, options.NoLeadingZeros) + "Y" +
                      ExcellonNumber(Rnd(y + h), options.Format, options.NoLeadingZeros));
    }
  }
  lines.emplace_back("M30");
  return lines;
}

TCamResult WriteExcellonFile(TPlatine& board, const TExcellonOptions& options, bool useOrigin,
                             const std::string& path) {
  TCamFile file;
  // The file is opened before the board is moved, so an open failure leaves the elements
  // untouched.
  if (!file.Open(path)) return TCamResult::Failure(file.Error());
  std::vector<std::string> lines;
  {
    TOriginShift shift(board, useOrigin);
    lines = ExcellonLines(board, options, useOrigin);
  }
  for (const std::string& line : lines) file.Line(line);
  if (!file.Commit()) return TCamResult::Failure(file.Error());
  return TCamResult::Success();
}

namespace {

constexpr const char* kExcellonSection = "Excellon";

bool SectionFlag(const TKeyValueList& entries, const char* key) {
  // The first entry whose key matches by SameName decides; any non-zero integer is on.
  for (const auto& [k, v] : entries)
    if (SameName(k, key)) {
      const auto n = ParseIniInteger(v);
      return n && *n != 0;
    }
  return false;
}

}  // namespace

void ReadExcellonSettings(const TSettings& settings, TExcellonOptions& options) {
  const TKeyValueList& entries = settings.Section(kExcellonSection);
  options.M71 = SectionFlag(entries, "M71");
  options.NoG90 = SectionFlag(entries, "G90");
  options.NoComments = SectionFlag(entries, "Kommentare");
}

void WriteExcellonSettings(TSettings& settings, const TExcellonOptions& options) {
  // Works on a copy of the section: existing keys are changed in place and other entries keep
  // their order. Missing keys are appended, and the whole section is stored back at the end.
  TKeyValueList entries = settings.Section(kExcellonSection);
  auto set = [&](const char* key, bool value) {
    for (auto& [k, v] : entries)
      if (SameName(k, key)) {
        v = value ? "1" : "0";
        return;
      }
    entries.emplace_back(key, value ? "1" : "0");
  };
  set("M71", options.M71);
  set("G90", options.NoG90);
  set("Kommentare", options.NoComments);
  settings.SetSection(kExcellonSection, std::move(entries));
}

}  // namespace corvane
