/*
 * Carries out the edit subcommand in a fixed order. ParseArgs reads the command line, ScriptLines
 * gathers the -e lines and the script file, and ParseScript turns them into actions. Only then is
 * the project opened, so a bad script fails before FILE.lay is read. A TScriptRunner plays the
 * actions on the loaded project. After a run that did not stop, the result is optionally saved
 * with -o and printed as JSON with --dump.
 */
#include "cli/edit_command.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/drc_command.h"
#include "cli/edit_script.h"
#include "cli/project_loading.h"
#include "cli/script_runner.h"
#include "core/clipboard.h"
#include "core/project.h"
#include "core/undo.h"
#include "core/units.h"
#include "edit/command_table.h"
#include "edit/drc_texts.h"
#include "edit/editor.h"
#include "edit/editor_host.h"
#include "edit/editor_texts.h"
#include "edit/hotkeys.h"
#include "edit/selection.h"
#include "edit/shape_commands.h"
#include "edit/properties_pages.h"
#include "edit/size_edit.h"
#include "edit/size_presets.h"
#include "edit/tool_modes.h"
#include "edit/view_mouse_event.h"
#include "io/file_bytes.h"
#include "io/lay_save.h"
#include "io/project_json.h"
#include "messages/messages.h"
#include "render/board_view.h"

namespace corvane {

namespace {

// The longest script file read.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// "HEAD: a, b, c" broken into lines of at most 100 characters.
std::string WrappedList(const std::string& head, const std::vector<std::string>& items) {
  // lineStart is where the current output line begins; a word moves to a new line when that line
  // plus the word would pass 100 characters. After a break, lineStart points at the blank of "\n
  // ", so that blank counts toward the new line. Every item but the last carries a comma.
  std::string text = head + ":";
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string word = " " + items[i] + (i + 1 < items.size() ? "," : "");
    if (text.size() - lineStart + word.size() > 100) {
      text += "\n ";
      lineStart = text.size() - 1;
    }
    text += word;
  }
  return text + "\n";
}

// Prints the options and the tool and command names the script accepts, then returns 2, the
// usage-error status.
int Usage() {
  std::fprintf(UsageStream(),
               "usage: corvane-cli edit FILE.lay [--board N] [--lang N] [-e LINE]... [--script FILE]\n"
               "                        [-o OUT.lay] [--dump]\n"
               "--board N: board index, 0 = first (default: the file's active board)\n"
               "-e LINE: one script line; several are carried out in order, before --script\n"
               "-o OUT.lay: saves the result; --dump: prints it as the JSON of dump\n"
               "N for --lang: 0 German, 1 English, 2 French\n");
  // The script's tools and commands, as the editor knows them.
  std::vector<std::string> modes;
  for (const TToolModeEntry& m : ToolModes())
    if (*m.Name) modes.emplace_back(m.Name);
  // cutout is no ToolModes entry: ParseMode reads it as the zone tool with Cutout set.
  modes.emplace_back("cutout");
  std::fputs(WrappedList("mode NAME", modes).c_str(), UsageStream());
  std::fputs(WrappedList("do COMMAND", EditorCommandForms()).c_str(), UsageStream());
  return 2;
}

// Language -1 stands for no --lang and is passed to SetUpLanguage as is; an empty Board leaves the
// choice of board to the file.
struct TEditArgs {
  std::string File;
  std::optional<long long> Board;
  int Language = -1;
  std::vector<std::string> Lines;
  std::string Script;
  std::string Out;
  bool Dump = false;
};

// Reading starts at argv[2], since argv[1] is "edit". An option needing a value that comes last, a
// second --script or -o, or a second file name reaches the failing branch and makes the whole line
// a usage error. -e may repeat; for --board and --lang the last one wins.
std::optional<TEditArgs> ParseArgs(int argc, char** argv) {
  TEditArgs a;
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(arg, "-e") == 0 && hasValue) {
      a.Lines.emplace_back(argv[++i]);
    } else if (std::strcmp(arg, "--script") == 0 && hasValue && a.Script.empty()) {
      a.Script = argv[++i];
    } else if (std::strcmp(arg, "-o") == 0 && hasValue && a.Out.empty()) {
      a.Out = argv[++i];
    } else if (std::strcmp(arg, "--dump") == 0) {
      a.Dump = true;
    } else if (std::strcmp(arg, "--board") == 0 && hasValue) {
      a.Board = ParseBoardOption(argv[++i]);
      if (!a.Board) return std::nullopt;
    } else if (std::strcmp(arg, "--lang") == 0 && hasValue) {
      const std::optional<int> language = ParseLanguageOption(argv[++i]);
      if (!language) return std::nullopt;
      a.Language = *language;
    } else if (arg[0] == '-' || !a.File.empty()) {
      return std::nullopt;
    } else {
      a.File = arg;
    }
  }
  if (a.File.empty()) return std::nullopt;
  return a;
}

void WarnIoError(const IoError& error) { WarningBox(IoErrorMessage(error)); }

// The -e lines, then the lines of the script file.
std::optional<std::vector<std::string>> ScriptLines(const TEditArgs& args) {
  // Lines split at '\n' only; a '\r' before it stays and Tokens treats it as a blank. Empty lines
  // inside the file are kept, so line numbers, counted after the -e lines, match the file. A last
  // line without '\n' is kept, an empty last piece is not.
  std::vector<std::string> lines = args.Lines;
  if (args.Script.empty()) return lines;
  std::vector<uint8_t> bytes;
  // One byte past the limit is asked for, so a file of exactly kMaxScriptBytes passes and a longer
  // one shows up as bytes.size() > kMaxScriptBytes.
  const IoError e = ReadFileStart(args.Script, kMaxScriptBytes + 1, bytes);
  if (!e.ok()) {
    WarnIoError(e);
    return std::nullopt;
  }
  if (bytes.size() > kMaxScriptBytes) {
    PrintCommandMessage("edit", "the script " + args.Script + " is longer than " + std::to_string(kMaxScriptBytes) +
                                    " bytes");
    return std::nullopt;
  }
  // An editor may start the file with a UTF-8 byte order mark.
  const std::size_t start = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
  std::string line;
  for (uint8_t b : std::span(bytes).subspan(start)) {
    if (b == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(static_cast<char>(b));
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// A message printed whole: a NUL byte taken from the script shows as \x00.
std::string WithoutNul(const std::string& message) {
  std::string out;
  // Each NUL becomes the four characters \x00, since printing with %s would end the message at the
  // first NUL.
  for (char c : message) out += c == '\0' ? std::string("\\x00") : std::string(1, c);
  return out;
}

}  // namespace

int EditMain(int argc, char** argv) {
  const std::optional<TEditArgs> args = ParseArgs(argc, argv);
  if (!args) return Usage();
  QCoreApplication app(argc, argv);
  const int language = SetUpLanguage(args->Language);

  const std::optional<std::vector<std::string>> lines = ScriptLines(*args);
  if (!lines) return 1;
  // Parsed whole before the project is opened, so a script error costs no file read.
  const TScript script = ParseScript(*lines);
  if (!script.ok()) {
    std::fprintf(stderr, "line %d: %s\n", script.Error->Line, WithoutNul(script.Error->Message).c_str());
    return 2;
  }

  TProjectLoad load;
  load.Language = language;
  load.Board = args->Board;
  load.ActivateBoard = true;
  load.AsMessageBoxes = true;
  TLoadedProject loaded = OpenProjectFile(args->File, "edit", load);
  if (!loaded.ok()) return loaded.Status;
  TProject& project = loaded.Project;

  TScriptRunner runner(project);
  // stdout is flushed first so that what print lines wrote so far comes out ahead of the stop
  // message on stderr.
  if (const std::optional<TScriptStop> stop = runner.Run(script.Actions)) {
    std::fflush(stdout);
    std::fprintf(stderr, "line %d: %s\n", stop->Line, WithoutNul(stop->Message).c_str());
    return stop->Status;
  }
  runner.ViewToProject();
  if (!args->Out.empty()) {
    TSaveReport report;
    TSaveOptions options;
    options.Report = &report;
    const IoError saved = SaveLayout(args->Out, project, options);
    // Shown from the report whether or not the save then fails.
    if (report.RemovedOutside > 0) WarningBox(RemovedOutsideMessage(report.RemovedOutside));
    if (!saved.ok()) {
      WarnIoError(saved);
      return 1;
    }
  }
  if (args->Dump) {
    project.StoreViewState();
    const std::string json = ProjectToJson(project, loaded.Version);
    std::fwrite(json.data(), 1, json.size(), stdout);
  }
  // errno is cleared so a failed flush is described by the errno it set, or by EIO when it set
  // none.
  errno = 0;
  if (std::fflush(stdout) != 0) {
    WarningBox(OutputWriteError(std::strerror(errno != 0 ? errno : EIO)));
    return 1;
  }
  return 0;
}

}  // namespace corvane
