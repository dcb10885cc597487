/*
 * Turns the leftover command-line words of the excellon, drill-list, contour and isolation export
 * subcommands into option structs and hands them to the CAM writers. Each command takes its
 * options out of args.Options one by one with the Take helpers, which remove what they read.
 * LeftOver then rejects whatever is still there, after which -o is checked and the file is
 * written. The result carries status 2 for a usage error and 1 for a failed check or write, plus a
 * message and, for isolation, warnings that the caller prints.
 */
#include "cli/export_drill_commands.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "cam/contour_milling.h"
#include "cam/drill_list.h"
#include "cam/excellon_export.h"
#include "cam/gcode_file.h"
#include "cam/gcode_settings.h"
#include "cam/hpgl_file.h"
#include "cam/isolation_milling.h"
#include "cli/cli_options.h"
#include "core/layers.h"
#include "core/units.h"

namespace corvane {

namespace {

// Status 2 marks a usage error and 1 a failure, matching the codes the export front end uses for
// UsageError and Fail.
TDrillCommandResult Usage(std::string message) { return {2, std::move(message), {}}; }
TDrillCommandResult Error(std::string message) { return {1, std::move(message), {}}; }

// Reads one option with a closed set of values; error text on failure.
template <typename T, std::size_t N>
std::optional<std::string> TakeChoice(std::vector<std::string>& options, const char* flag,
                                      const std::pair<const char*, T> (&choices)[N], T& value) {
  // The list of names is built before any check so that both the missing-value and the wrong-value
  // messages show every choice, e.g. "x|y"; an absent flag leaves value at its default.
  const TTakenValue taken = TakeValue(options, flag);
  const std::optional<std::string>& text = taken.Value;
  std::string names;
  for (const auto& [name, v] : choices) names += (names.empty() ? "" : "|") + std::string(name);
  if (taken.Missing) return std::string(flag) + " needs a value: " + names;
  if (!text) return std::nullopt;
  for (const auto& [name, v] : choices)
    if (*text == name) {
      value = v;
      return std::nullopt;
    }
  return std::string(flag) + " " + *text + ": expected " + names;
}

// A number within [range.Low, range.High] ("." or "," as decimal mark).
std::optional<std::string> TakeNumber(std::vector<std::string>& options, const char* flag, TGcodeRange range,
                                      double& value, bool* given = nullptr) {
  const TTakenValue taken = TakeValue(options, flag);
  const std::optional<std::string>& text = taken.Value;
  const std::string limits = GcodeValue(range.Low) + " to " + GcodeValue(range.High);
  if (taken.Missing) return std::string(flag) + " needs a value from " + limits;
  if (!text) return std::nullopt;
  // A comma becomes a dot so "1,5" reads as 1.5, while the error message still quotes the text as
  // typed.
  std::string digits = *text;
  for (char& c : digits)
    if (c == ',') c = '.';
  const std::optional<double> v = ParseOptionNumber(digits);
  if (!v || !range.Contains(*v)) return std::string(flag) + " " + *text + ": expected a value from " + limits;
  value = *v;
  // given is set only for an accepted value, so a caller can tell an explicit value from the
  // default even when both are equal.
  if (given) *given = true;
  return std::nullopt;
}

const std::pair<const char*, THpglMirror> kMirrors[] = {{"x", THpglMirror::Horizontal}, {"y", THpglMirror::Vertical}};

// "--ref BL,BR,TL,TR" or "--ref none"; without the option only Bottom/Left,
// as the dialogs start.
std::optional<std::string> TakeReferenceMarks(std::vector<std::string>& options, TReferenceMarks& marks) {
  // Bottom/Left is set first so that leaving out --ref keeps it; once the option is given, the
  // marks are cleared again so the list replaces the default instead of adding to it.
  marks = TReferenceMarks{};
  marks.BottomLeft = true;
  const TTakenValue taken = TakeValue(options, "--ref");
  const std::optional<std::string>& refs = taken.Value;
  if (taken.Missing) return "--ref needs a list of BL, BR, TL, TR or none";
  if (!refs) return std::nullopt;
  marks = TReferenceMarks{};
  if (*refs == "none") return std::nullopt;
  std::stringstream list(*refs);
  std::string corner;
  bool any = false;
  // "BL,TR" yields two corners; an empty item, as in "BL,,TR", fails as an unknown corner, and an
  // empty list reaches the any check below.
  while (std::getline(list, corner, ',')) {
    if (corner == "BL") marks.BottomLeft = true;
    else if (corner == "BR") marks.BottomRight = true;
    else if (corner == "TL") marks.TopLeft = true;
    else if (corner == "TR") marks.TopRight = true;
    else return "--ref " + *refs + ": expected a list of BL, BR, TL, TR or none";
    any = true;
  }
  if (!any) return "--ref " + *refs + ": expected a list of BL, BR, TL, TR or none";
  return std::nullopt;
}

// The file format of a milling output: HPGL with its factor, or G-code with
// its preset and values (the values only with --gcode, the factor only without).
struct TMillingFile {
  bool Gcode = false;
  double Factor = kHpglFactor;
  TGcodeSettings Settings;
};

std::optional<std::string> TakeMillingFile(std::vector<std::string>& options, TMillingFile& file) {
  const std::pair<const char*, double> factors[] = {{"0.4", kHpglFactor}, {"0.3937", kHpglSpecialFactor}};
  bool factorGiven = false;
  // The presence of --factor is looked up before TakeChoice removes it, because the value alone
  // cannot tell an explicit 0.4 from the default.
  for (const auto& option : options) factorGiven = factorGiven || option == "--factor";
  if (auto e = TakeChoice(options, "--factor", factors, file.Factor)) return e;
  const std::pair<const char*, TGcodeMachine> machines[] = {{"grbl", TGcodeMachine::Grbl},
                                                            {"linuxcnc", TGcodeMachine::LinuxCnc}};
  bool gcodeGiven = false;
  // Likewise --gcode: the output is G-code only when the flag is present, and its value picks the
  // machine.
  for (const auto& option : options) gcodeGiven = gcodeGiven || option == "--gcode";
  if (auto e = TakeChoice(options, "--gcode", machines, file.Settings.Machine)) return e;
  file.Gcode = gcodeGiven;
  if (file.Gcode && factorGiven) return std::string("--factor applies to HPGL files only, not with --gcode");
  TGcodeSettings& g = file.Settings;
  // The spindle speed is read as a double so TakeNumber can check its range; it must then be
  // whole, e.g. 12000.5 is rejected below.
  double spindle = g.Spindle;
  const struct {
    const char* Flag;
    TGcodeRange Range;
    double& Value;
  } values[] = {{"--depth", kGcodeCutDepthRange, g.CutDepth},   {"--step-down", kGcodeStepDownRange, g.StepDown},
                {"--spot-depth", kGcodeSpotDepthRange, g.SpotDepth},
                {"--safe", kGcodeSafeHeightRange, g.SafeHeight}, {"--feed", kGcodeFeedRange, g.CutFeed},
                {"--plunge", kGcodeFeedRange, g.PlungeFeed},     {"--spindle", kGcodeSpindleRange, spindle},
                {"--tool-diameter", kGcodeToolDiameterRange, g.ToolDiameter}};
  for (const auto& v : values) {
    bool given = false;
    if (auto e = TakeNumber(options, v.Flag, v.Range, v.Value, &given)) return e;
    // Any G-code value given without --gcode is an error, even when it equals the default.
    if (given && !file.Gcode) return std::string(v.Flag) + " applies to G-code files only: add --gcode grbl|linuxcnc";
  }
  // The range check lets step-down values through that ValidStepDown still refuses, so this second
  // rule is needed.
  if (!ValidStepDown(g.StepDown)) return std::string("--step-down: 0 or a value from 0.01 to 5");
  if (spindle != static_cast<int32_t>(spindle)) return std::string("--spindle needs a whole number of rpm");
  g.Spindle = static_cast<int32_t>(spindle);
  return std::nullopt;
}

// Called after every Take, this turns the first unread word into a usage error.
std::optional<TDrillCommandResult> LeftOver(const std::vector<std::string>& options) {
  if (const std::optional<std::string> unknown = LeftOverOption(options)) return Usage(*unknown);
  return std::nullopt;
}

}  // namespace

TDrillCommandResult ExcellonExportCommand(const TDrillCommandArgs& args) {
  TExcellonOptions o;
  const std::pair<const char*, bool> yesNo[] = {{"yes", true}, {"no", false}};
  const std::pair<const char*, TExcellonFormat> formats[] = {
      {"mm32", TExcellonFormat::MM32}, {"mm33", TExcellonFormat::MM33}, {"inch24", TExcellonFormat::Inch24}};
  const std::pair<const char*, TExcellonSide> sides[] = {
      {"top", TExcellonSide::Top}, {"gerber", TExcellonSide::GerberMirror}, {"hpgl", TExcellonSide::HpglMirror}};
  // Options that are not given keep the defaults of TExcellonOptions.
  if (auto e = TakeChoice(args.Options, "--plated", yesNo, o.Vias)) return Usage(*e);
  if (auto e = TakeChoice(args.Options, "--unplated", yesNo, o.Bohrungen)) return Usage(*e);
  if (auto e = TakeChoice(args.Options, "--format", formats, o.Format)) return Usage(*e);
  if (auto e = TakeChoice(args.Options, "--side", sides, o.Side)) return Usage(*e);
  o.NoLeadingZeros = TakeFlag(args.Options, "--no-leading-zeros");
  o.Sortieren = !TakeFlag(args.Options, "--no-sort");
  o.M71 = TakeFlag(args.Options, "--m71");
  o.NoG90 = TakeFlag(args.Options, "--no-g90");
  o.NoComments = TakeFlag(args.Options, "--no-comments");
  const bool useOrigin = TakeFlag(args.Options, "--origin");
  // Every Take must come before this line; an option read after it would already have been
  // reported as unknown.
  if (auto e = LeftOver(args.Options)) return *e;
  // The output name is checked after the options, so an unknown option is reported first.
  if (args.Out.empty()) return Usage("-o OUT.drl is missing");
  const TCamResult r = WriteExcellonFile(args.Board, o, useOrigin, args.Out);
  if (!r.Ok) return Error(r.Error);
  return {};
}

TDrillCommandResult DrillListCommand(const TDrillCommandArgs& args) {
  const bool mil = TakeFlag(args.Options, "--mil");
  if (auto e = LeftOver(args.Options)) return *e;
  // The list goes to the standard output only, so -o is refused rather than ignored.
  if (!args.Out.empty()) return Usage("drill-list prints to the standard output and takes no -o");
  const std::string text = DrillListText(args.Board.Elemente, {}, mil, args.Language);
  // Both the byte count and the flush are checked so that a failed write, such as a closed pipe,
  // ends with status 1.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    return Error("the list could not be written to the standard output");
  return {};
}

TDrillCommandResult ContourExportCommand(const TDrillCommandArgs& args) {
  TKonturFraesenOptions o;
  o.NurMarkierte = TakeFlag(args.Options, "--selected");
  if (auto e = TakeChoice(args.Options, "--mirror", kMirrors, o.Spiegeln)) return Usage(*e);
  if (auto e = TakeReferenceMarks(args.Options, o.Referenz)) return Usage(*e);
  TMillingFile file;
  if (auto e = TakeMillingFile(args.Options, file)) return Usage(*e);
  const bool useOrigin = TakeFlag(args.Options, "--origin");
  if (auto e = LeftOver(args.Options)) return *e;
  if (args.Out.empty()) return Usage("-o OUT.plt is missing");
  // With --selected and nothing selected on the outline layer, the command fails before any file
  // is written.
  if (o.NurMarkierte && !HasSelectedContourElements(args.Board.Elemente))
    return Error("no selected track or circle lies on the outline layer");
  // file.Gcode alone decides between the G-code writer with its settings and the HPGL writer with
  // its factor.
  const TCamResult r = file.Gcode ? WriteContourGcode(args.Board, o, file.Settings, useOrigin, args.Out)
                                  : WriteContourFile(args.Board, o, file.Factor, useOrigin, args.Out);
  if (!r.Ok) return Error(r.Error);
  return {};
}

TDrillCommandResult IsolationExportCommand(const TDrillCommandArgs& args) {
  TIsolationOptions iso;
  TIsolationOutput output;
  THpglOutputOptions& o = output.Hpgl;
  const std::pair<const char*, int> layers[] = {{"C1", lyC1}, {"C2", lyC2}, {"I1", lyI1}, {"I2", lyI2}};
  if (auto e = TakeChoice(args.Options, "--layer", layers, iso.Layer)) return Usage(*e);
  double width = 0;
  if (auto e = TakeNumber(args.Options, "--width", {0, 4.99}, width)) return Usage(*e);
  // Millimetres become hundredths of a millimetre, e.g. --width 0.25 gives 25.
  iso.MillingWidth = Rnd(width * 100.0);
  iso.TextSingle = TakeFlag(args.Options, "--text-single");
  iso.MarkedTextSingle = TakeFlag(args.Options, "--marked-text-single");
  iso.SelectedOnly = TakeFlag(args.Options, "--selected");
  if (auto e = TakeChoice(args.Options, "--mirror", kMirrors, o.Spiegeln)) return Usage(*e);
  o.PilotHoles = TakeFlag(args.Options, "--pilot");
  if (auto e = TakeReferenceMarks(args.Options, o.Referenz)) return Usage(*e);
  struct TDrills {
    THpglDrillOutput Output;
    bool OwnLayers;
  };
  // one and one-layers both write one drill file; they differ only in OwnLayers.
  const std::pair<const char*, TDrills> drills[] = {{"none", {THpglDrillOutput::None, false}},
                                                    {"one", {THpglDrillOutput::OneFile, false}},
                                                    {"one-layers", {THpglDrillOutput::OneFile, true}},
                                                    {"each", {THpglDrillOutput::FilePerDiameter, false}},
                                                    {"mill", {THpglDrillOutput::Milling, false}}};
  // Without --drills no drill output is made.
  TDrills drill{THpglDrillOutput::None, false};
  if (auto e = TakeChoice(args.Options, "--drills", drills, drill)) return Usage(*e);
  o.Drill.Output = drill.Output;
  o.Drill.OwnLayers = drill.OwnLayers;
  bool millWidthGiven = false;
  if (auto e = TakeNumber(args.Options, "--mill-width", {0, 4.99}, o.Drill.MillingWidthMm, &millWidthGiven))
    return Usage(*e);
  // A milling width only matters when holes are milled, so it is refused with any other --drills
  // value.
  if (millWidthGiven && drill.Output != THpglDrillOutput::Milling) return Usage("--mill-width needs --drills mill");

  double passes = 1;
  bool passesGiven = false, toolGiven = false, overlapGiven = false;
  if (auto e = TakeNumber(args.Options, "--passes", {1, kMaxIsolationPasses}, passes, &passesGiven)) return Usage(*e);
  // The count is read through TakeNumber as a double; e.g. --passes 2.5 passes the range check but
  // is refused here.
  if (passes != static_cast<int>(passes)) return Usage("--passes needs a whole number from 1 to 10");
  output.Passes.Count = static_cast<int>(passes);
  if (auto e = TakeNumber(args.Options, "--tool", {0.01, kMaxIsolationTool}, output.Passes.ToolMm, &toolGiven))
    return Usage(*e);
  if (auto e = TakeNumber(args.Options, "--overlap", {0, kMaxIsolationOverlap}, output.Passes.OverlapPercent,
                          &overlapGiven))
    return Usage(*e);
  // More than one pass needs the tool diameter to space the passes, so it must be given
  // explicitly.
  if (output.Passes.Count > 1 && !toolGiven) return Usage("--passes " + std::to_string(output.Passes.Count) +
                                                          " needs --tool MM");
  // --tool and --overlap only describe passes, so either one without --passes is refused, even
  // though one pass is the default.
  if ((toolGiven || overlapGiven) && !passesGiven) return Usage("--tool and --overlap need --passes N");

  TMillingFile file;
  // The milling file options are read only after the isolation options; they set the format, the
  // G-code settings and the HPGL factor of the output.
  if (auto e = TakeMillingFile(args.Options, file)) return Usage(*e);
  output.Format = file.Gcode ? TMillingFormat::Gcode : TMillingFormat::Hpgl;
  output.Gcode = file.Settings;
  o.Factor = file.Factor;
  output.UseOrigin = TakeFlag(args.Options, "--origin");
  if (auto e = LeftOver(args.Options)) return *e;
  if (args.Out.empty()) return Usage("-o OUT is missing");

  TDrillCommandResult result;
  // An active ground plane only adds a warning; the run goes on.
  if (IsolationGroundPlaneOn(args.Board, iso)) result.Warnings.push_back(kIsolationGroundPlaneIgnored);
  // If nothing would be milled, the command fails with status 1 and writes nothing, but the
  // warning above is still returned.
  if (!HasMillingElements(args.Board, iso)) {
    result.Status = 1;
    result.Message = kIsolationNothingToMill;
    return result;
  }
  // A failed write sets status 1 and its error text; the warnings stay in the result either way.
  const TIsolationRun run = RunIsolationMilling(args.Board, iso, output, args.Out, args.Language);
  if (!run.Written.Ok) {
    result.Status = 1;
    result.Message = run.Written.Error;
  }
  return result;
}

}  // namespace corvane
