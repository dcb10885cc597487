/*
 * Implements the drc command: it parses the arguments, loads the project with the chosen board
 * active, runs the check over a window and prints the violations. Parse walks argv from index 2
 * and consumes the word after each option that takes a value. It fills TDrcArgs starting from the
 * default rules. Any error ends parsing with a message, which Usage prints before the usage text.
 * Only after parsing succeeds are the Qt application and the language set up. The output is
 * collected in one string and written at once.
 */
#include "cli/drc_command.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/drc_limit.h"
#include "cli/project_loading.h"
#include "edit/drc_texts.h"
#include "io/ini_file.h"

namespace corvane {

namespace {

// Each rule's command-line name in enum order, separated by commas, with a "*" after each rule
// that takes a limit.
std::string RuleNames() {
  std::string names;
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    const TDrcRule rule = static_cast<TDrcRule>(i);
    names += (names.empty() ? "" : ", ") + std::string(DrcRuleCliName(rule));
    if (DrcRuleHasLimit(rule)) names += "*";
  }
  return names;
}

// Always returns 2; with an empty problem, for example when no file is given, only the usage text
// is printed.
int Usage(const std::string& problem = {}) {
  if (!problem.empty()) PrintCommandMessage("drc", problem);
  std::fprintf(UsageStream(),
               "usage: corvane-cli drc FILE.lay [--board N] [--window L,T,R,B] [--no RULE]... [--set RULE=MM]...\n"
               "                       [--lang N]\n"
               "--board N: board index, 0 = first (default: the file's active board)\n"
               "--window L,T,R,B: the check window in world units, 0.01 mm, y up (default: the whole board)\n"
               "--no RULE: the rule is off; --set RULE=MM: its limit, 0..99.99 mm (rules marked *)\n"
               "RULE: %s\n"
               "N for --lang: 0 German, 1 English, 2 French (default: as the window: the language file, the choice in the options, the locale)\n"
               "prints one line per violation (finding, layer, left, top, right, bottom, tab-separated),\n"
               "then the count (\"12 Entries\")\n",
               RuleNames().c_str());
  return 2;
}

// Language -1 means none was given and goes to SetUpLanguage as it is; an absent Board leaves the
// choice to the loader.
struct TDrcArgs {
  std::string File;
  std::optional<long long> Board;
  std::optional<TIntRect> Window;
  TDrcRules Rules = DefaultDrcRules();
  int Language = -1;
};

std::optional<TIntRect> ParseWindow(const std::string& text) {
  std::vector<int32_t> values;
  std::size_t start = 0;
  // Reading at most five values is enough to notice a fifth one, which then fails the count check
  // below.
  while (values.size() < 5) {
    const std::size_t comma = text.find(',', start);
    // For the last value comma is npos, so comma - start wraps around and substr takes the rest of
    // the text.
    const std::optional<long long> v = ParseIniInteger(text.substr(start, comma - start));
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    values.push_back(static_cast<int32_t>(*v));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Exactly four values are accepted: "0,0,1000,500" passes, while "0,0,1000" and "0,0,1,2,3" do
  // not.
  if (values.size() != 4) return std::nullopt;
  return NormaliseRect(TIntRect{values[0], values[1], values[2], values[3]});
}

// Reads the arguments after "drc"; the message of a usage error otherwise.
std::optional<TDrcArgs> Parse(int argc, char** argv, std::string& problem) {
  TDrcArgs a;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--board" || arg == "--window" || arg == "--no" || arg == "--set" || arg == "--lang";
    // Checked before any argv[++i], so every read of a value stays inside argv.
    if (takesValue && i + 1 >= argc) {
      problem = arg + " needs a value";
      return std::nullopt;
    }
    if (arg == "--board") {
      a.Board = ParseBoardOption(argv[++i]);
      if (!a.Board) {
        problem = ExpectedNot(arg, "a board index 0, 1, ...", argv[i]);
        return std::nullopt;
      }
    } else if (arg == "--window") {
      a.Window = ParseWindow(argv[++i]);
      if (!a.Window) {
        problem = ExpectedNot(arg, "four whole numbers L,T,R,B", argv[i]);
        return std::nullopt;
      }
    } else if (arg == "--lang") {
      const std::optional<int> language = ParseLanguageOption(argv[++i]);
      if (!language) {
        problem = "--lang: 0, 1 or 2 expected";
        return std::nullopt;
      }
      a.Language = *language;
    } else if (arg == "--no") {
      const std::string name = argv[++i];
      TDrcRule rule{};
      if (!DrcRuleFromCliName(name, rule)) {
        problem = "unknown rule \"" + name + "\"";
        return std::nullopt;
      }
      // Rules can be switched off more than once, and a rule that is already off stays off.
      a.Rules.Set(rule, false);
    } else if (arg == "--set") {
      const std::string value = argv[++i];
      const std::size_t eq = value.find('=');
      const std::string name = value.substr(0, eq);
      TDrcRule rule{};
      // Without "=", for example "--set clearance", the whole word is echoed as the value that
      // does not fit.
      if (eq == std::string::npos) {
        problem = ExpectedNot(arg, "RULE=MM", value);
        return std::nullopt;
      }
      if (!DrcRuleFromCliName(name, rule)) {
        problem = "unknown rule \"" + name + "\"";
        return std::nullopt;
      }
      if (!DrcRuleHasLimit(rule)) {
        problem = "the rule \"" + name + "\" has no limit";
        return std::nullopt;
      }
      // Range and rounding are decided by DrcLimitFromMm, for example "0.125" becomes 12.
      const std::optional<int32_t> limit = DrcLimitFromMm(std::string_view(value).substr(eq + 1));
      if (!limit) {
        problem = ExpectedNot("--set " + name, "a value in 0..99.99 mm", value.substr(eq + 1));
        return std::nullopt;
      }
      a.Rules.SetLimit(rule, *limit);
    } else if (!arg.empty() && arg[0] == '-') {
      problem = "unknown option " + arg;
      return std::nullopt;
    } else if (!a.File.empty()) {
      problem = "one project file expected";
      return std::nullopt;
    } else {
      a.File = arg;
    }
  }
  // No file means a usage error with an empty problem, so only the usage text is printed.
  if (a.File.empty()) return std::nullopt;
  return a;
}

}  // namespace

int DrcMain(int argc, char** argv) {
  std::string problem;
  const std::optional<TDrcArgs> args = Parse(argc, argv, problem);
  if (!args) return Usage(problem);
  // The Qt application is created only after the arguments are valid; a usage error returns before
  // this point.
  QCoreApplication app(argc, argv);
  TProjectLoad load;
  load.Language = SetUpLanguage(args->Language);
  load.Board = args->Board;
  load.ActivateBoard = true;
  TLoadedProject loaded = OpenProjectFile(args->File, "drc", load);
  // The loader's status is passed on as the exit status.
  if (!loaded.ok()) return loaded.Status;
  TProject& project = loaded.Project;
  TPlatine& board = project.ActiveBoard();
  // Without --window, the window comes from the board itself.
  const TIntRect window = args->Window ? *args->Window : DrcBoardWindow(board);
  const TDrcResult result = RunDrc(board, project.LayerState(), args->Rules, window);
  std::string out;
  for (const TDrcViolation& v : result.Violations) out += DrcViolationLine(v) + "\n";
  out += DrcEntriesCaption(result.Violations.size()).toStdString() + "\n";
  // A stopped check says so on its last line.
  const QString note = DrcStopNote(result.Stopped);
  if (!note.isEmpty()) out += note.toStdString() + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  // The violations are printed already, but a failed flush still gives status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace corvane
