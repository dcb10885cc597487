// The subcommands of `corvane-cli export`, one row each in kExportCommands.
// A new subcommand is a function `int Name(TExportRun&)` plus one row with its
// name and usage line; the shared part (project file, --board, --lang, -o)
// is read before the function runs, and the function reads its own options
// from run.Options and reports errors through run.Fail / run.UsageError.
#include "cli/export_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cam/gerber_export.h"
#include "cam/gerber_job.h"
#include "cam/gerber_x2.h"
#include "drc/drc_check.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/export_drill_commands.h"
#include "cli/export_image_command.h"
#include "cli/project_loading.h"

namespace corvane {

namespace {

struct TExportRun {
  std::string Command;  // the subcommand's name
  std::string File;
  std::string Out;
  int Language = 1;
  TPlatine* Board = nullptr;
  std::vector<std::string> Options;  // everything not read by the shared part

  // The messages' "corvane-cli export NAME: ".
  std::string MessageName() const { return "export " + Command; }
  int Fail(const std::string& message) const { return corvane::Fail(MessageName(), message); }
  int UsageError(const std::string& message) const { return corvane::Fail(MessageName(), message, 2); }
};

int GerberCommand(TExportRun& run);
int GerberAllCommand(TExportRun& run);

// The drill and milling subcommands read their options in export_drill_commands.
int RunDrillCommand(TExportRun& run, TDrillCommandResult (*command)(const TDrillCommandArgs&)) {
  const TDrillCommandResult r = command({*run.Board, run.Options, run.Out, run.Language});
  for (const std::string& warning : r.Warnings) PrintCommandMessage(run.MessageName(), "warning: " + warning);
  if (r.Status != 0) PrintCommandMessage(run.MessageName(), r.Message);
  return r.Status;
}

struct TExportCommand {
  const char* Name;
  int (*Run)(TExportRun&);
  const char* Usage;
  bool Draws = false;  // draws the board: needs a GUI application for fonts
};

const TExportCommand kExportCommands[] = {
    {"gerber", GerberCommand,
     "gerber FILE.lay --target C1|S1|C2|S2|I1|I2|O|LStop1|LStop2|SMD1|SMD2 -o OUT.gbr\n"
     "         [--mirror] [--outline] [--punch] [--mark] [--invert] [--pads MM] [--smd MM] [--others MM]\n"
     "         [--origin] [--x2|--no-x2] [--board N] [--lang N]"},
    {"gerber-all", GerberAllCommand,
     "gerber-all FILE.lay -o DIR|--zip OUT.zip [--origin] [--x2|--no-x2] [--board N] [--lang N]\n"
     "         (every Gerber target that has elements under its default name, and Drill.drl; with X2\n"
     "         (the default) Drill-PTH.drl and Drill-NPTH.drl where the board has plated and unplated\n"
     "         holes, and Job.gbrjob; all files are replaced together or none; written and stale files\n"
     "         are listed; --zip writes them as one zip archive instead)"},
    {"excellon", [](TExportRun& r) { return RunDrillCommand(r, ExcellonExportCommand); }, kExcellonUsage},
    {"drill-list", [](TExportRun& r) { return RunDrillCommand(r, DrillListCommand); }, kDrillListUsage},
    {"contour", [](TExportRun& r) { return RunDrillCommand(r, ContourExportCommand); }, kContourUsage},
    {"isolation", [](TExportRun& r) { return RunDrillCommand(r, IsolationExportCommand); }, kIsolationUsage},
    {"image", [](TExportRun& r) { return RunDrillCommand(r, ImageExportCommand); }, kImageUsage, true},
};

int Usage() {
  std::fprintf(UsageStream(), "usage:\n");
  for (const TExportCommand& c : kExportCommands) std::fprintf(UsageStream(), "  corvane-cli export %s\n", c.Usage);
  std::fprintf(UsageStream(),
               "--board N: board index, 0 = first (default: the active board)\n"
               "N for --lang: 0 German, 1 English, 2 French (default: as the window: the language file, the choice in the options, the locale)\n"
               "MM: millimetres with \".\" as decimal separator\n"
               "--x2 (default): Gerber X2 attributes and the job file; --no-x2: the classic files\n");
  return 2;
}

// Millimetres ("." as decimal mark) from `low` to `high`.
std::optional<double> ParseMillimetres(const std::string& text, double low, double high) {
  const std::optional<double> v = ParseOptionNumber(text);
  if (!v || !(*v >= low - 1e-9 && *v <= high + 1e-9)) return std::nullopt;
  return v;
}

bool UnknownOptions(const TExportRun& run) {
  const std::optional<std::string> unknown = LeftOverOption(run.Options);
  if (unknown) run.UsageError(*unknown);
  return unknown.has_value();
}

// --x2 / --no-x2 (the last one given wins; X2 is the default), with the
// project's name and the time of the export.
TGerberX2 TakeX2(TExportRun& run) {
  TGerberX2 x2;
  x2.On = true;
  for (auto it = run.Options.begin(); it != run.Options.end();) {
    if (*it == "--x2" || *it == "--no-x2") {
      x2.On = *it == "--x2";
      it = run.Options.erase(it);
    } else {
      ++it;
    }
  }
  x2.ProjectName = std::filesystem::path(run.File).stem().string();
  x2.CreationDate = GerberCreationDate();
  return x2;
}

int GerberCommand(TExportRun& run) {
  const std::optional<std::string> targetName = TakeValue(run.Options, "--target").Value;
  if (!targetName) return run.UsageError("--target is missing");
  const std::optional<TGerberTarget> target = ParseGerberTarget(*targetName);
  if (!target) return run.UsageError("unknown target " + *targetName);
  if (run.Out.empty()) return run.UsageError("-o OUT.gbr is missing");
  TGerberOptions o;
  o.Mirror = TakeFlag(run.Options, "--mirror");
  o.Outline = TakeFlag(run.Options, "--outline");
  o.Punch = TakeFlag(run.Options, "--punch");
  o.Mark = TakeFlag(run.Options, "--mark");
  o.Invert = TakeFlag(run.Options, "--invert");
  // Holes are marked inside punched pads only: without --punch there is nothing to mark.
  if (o.Mark && !o.Punch) return run.UsageError("--mark needs --punch");
  o.UseOrigin = TakeFlag(run.Options, "--origin");
  o.X2 = TakeX2(run);
  ApplyGerberDialogRules(*target, o);  // the dialog's check states and SMD offset for the target
  struct TOffset {
    const char* Flag;
    double Low, High;
    const char* Range;
    bool& Enabled;
    double& Value;
  } offsets[] = {{"--pads", 0.01, 9.99, "0.01 to 9.99", o.Pads, o.PadsOffset},
                 {"--smd", -9.99, 9.99, "-9.99 to 9.99", o.SmdPads, o.SmdOffset},
                 {"--others", -9.99, 9.99, "-9.99 to 9.99", o.Others, o.OthersOffset}};
  for (TOffset& f : offsets) {
    const TTakenValue taken = TakeValue(run.Options, f.Flag);
    if (taken.Missing) return run.UsageError(std::string(f.Flag) + " needs a value in mm");
    const std::optional<std::string>& text = taken.Value;
    if (!text) continue;
    const std::optional<double> mm = ParseMillimetres(*text, f.Low, f.High);
    if (!mm) return run.UsageError(std::string(f.Flag) + " " + *text + ": not a value in mm from " + f.Range);
    f.Enabled = true;
    f.Value = *mm;
  }
  if (UnknownOptions(run)) return 2;
  if (!GerberTargetEnabled(*run.Board, *target))
    return run.Fail("target " + std::string(GerberTargetName(*target)) + " has no elements");
  const TCamResult r = PlotteGerberfile(*run.Board, *target, o, run.Out, run.Language);
  if (!r.Ok) return run.Fail(r.Error);
  return 0;
}

int GerberAllCommand(TExportRun& run) {
  TGerberSetOptions options;
  options.UseOrigin = TakeFlag(run.Options, "--origin");
  options.Language = run.Language;
  options.X2 = TakeX2(run);
  const TTakenValue zip = TakeValue(run.Options, "--zip");
  if (zip.Missing) return run.UsageError("--zip needs a file name");
  if (UnknownOptions(run)) return 2;
  if (zip.Value && !run.Out.empty()) return run.UsageError("-o DIR and --zip OUT.zip exclude each other");
  if (!zip.Value && run.Out.empty()) return run.UsageError("-o DIR or --zip OUT.zip is missing");
  bool any = false;
  for (TGerberTarget t : kGerberTargets) any = any || GerberTargetEnabled(*run.Board, t);
  if (!any) return run.Fail(run.File + ": the board has no elements");
  // The job file states the rules the check uses by default.
  const TDrcRules drc = DefaultDrcRules();
  const TGerberJobRules rules{drc.IsOn(TDrcRule::Copper), drc.LimitOf(TDrcRule::Copper),
                              drc.IsOn(TDrcRule::TrackMin), drc.LimitOf(TDrcRule::TrackMin)};
  options.Rules = &rules;
  TGerberSetResult r;
  if (zip.Value) {
    r = ExportGerberSetZip(*run.Board, *zip.Value, options);
  } else {
    // A folder that is not there yet is made, with its parents.
    std::error_code ec;
    if (!std::filesystem::is_directory(run.Out, ec)) {
      std::filesystem::create_directories(run.Out, ec);
      if (ec || !std::filesystem::is_directory(run.Out, ec))
        return run.Fail("cannot create the folder " + run.Out + (ec ? ": " + ec.message() : std::string()));
    }
    r = ExportGerberSet(*run.Board, run.Out, options);
  }
  for (const std::string& file : r.Leftovers) std::printf("removed unfinished: %s\n", file.c_str());
  if (!r.Ok) return run.Fail(r.Error);
  for (const std::string& file : r.Written) std::printf("written: %s\n", file.c_str());
  for (const std::string& file : r.Stale) std::printf("stale, from an earlier export: %s\n", file.c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int ExportMain(int argc, char** argv) {
  if (argc < 3) return Usage();
  const TExportCommand* command = nullptr;
  for (const TExportCommand& c : kExportCommands)
    if (std::strcmp(argv[2], c.Name) == 0) command = &c;
  if (command == nullptr) return Usage();

  TExportRun run;
  run.Command = command->Name;
  std::optional<long long> board;
  int language = -1;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" || arg == "--board" || arg == "--lang") {
      if (i + 1 >= argc) return Usage();
      const std::string value = argv[++i];
      if (arg == "-o") {
        run.Out = value;
        continue;
      }
      if (arg == "--board") {
        board = ParseBoardOption(value);
        if (!board) return Usage();
      } else {
        const std::optional<int> n = ParseLanguageOption(value);
        if (!n) return Usage();
        language = *n;
      }
    } else {
      run.Options.push_back(arg);
    }
  }
  // The project file may stand before or after the options: it is the first
  // argument that names a .lay file, else the first that is no option. The
  // value of an option before it ("--target C1 FILE.lay") stays with its option.
  auto isFile = [](const std::string& a) {
    return a.size() > 4 && a[0] != '-' && QString::fromStdString(a).endsWith(QStringLiteral(".lay"), Qt::CaseInsensitive);
  };
  auto file = std::find_if(run.Options.begin(), run.Options.end(), isFile);
  if (file == run.Options.end())
    file = std::find_if(run.Options.begin(), run.Options.end(),
                        [](const std::string& a) { return !a.empty() && a[0] != '-'; });
  if (file == run.Options.end()) return Usage();
  run.File = *file;
  run.Options.erase(file);

  if (command->Draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::unique_ptr<QCoreApplication> app = command->Draws ? std::make_unique<QGuiApplication>(argc, argv)
                                                               : std::make_unique<QCoreApplication>(argc, argv);
  run.Language = SetUpLanguage(language);

  TProjectLoad load;
  load.Language = run.Language;
  load.Board = board;
  TLoadedProject loaded = OpenProjectFile(run.File, run.MessageName(), load);
  if (!loaded.ok()) return loaded.Status;
  run.Board = &loaded.Board();
  return command->Run(run);
}

}  // namespace corvane
