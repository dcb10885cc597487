// corvane-cli: headless access to Corvane projects.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/command_guard.h"
#include "cli/drc_command.h"
#include "cli/edit_command.h"
#include "cli/export_command.h"
#include "cli/print_command.h"
#include "cli/project_loading.h"
#include "cli/render_command.h"
#include "core/version.h"

namespace {

// Prints the top-level usage to the usage stream, which Help points at stdout; 2 is the
// usage-error exit status.
int Usage() {
  std::fprintf(corvane::UsageStream(),
               "usage: corvane-cli --version\n"
               "       corvane-cli --help | COMMAND --help\n"
               "       corvane-cli dump FILE [--lang N] [--convert-font-texts]\n"
               "       corvane-cli convert IN OUT [--lang N] [--convert-font-texts]\n"
               "       corvane-cli render FILE.lay -o OUT.png|OUT.bmp [--board N] [--dpi D] [--lang N] ...\n"
               "       corvane-cli export gerber|gerber-all|excellon|drill-list|contour|isolation|image FILE.lay ...\n"
               "       corvane-cli print FILE.lay -o OUT.pdf [--board N] [--layers LIST] ...\n"
               "       corvane-cli edit FILE.lay [-e LINE]... [--script FILE] [-o OUT.lay] [--dump] ...\n"
               "       corvane-cli drc FILE.lay [--board N] [--window L,T,R,B] [--no RULE]... [--set RULE=MM]... [--lang N]\n"
               "FILE: a project (.lay) or, for dump, a macro (.lmk); options may stand before or after it\n"
               "COMMAND --help: every option of the command (--help alone: of every command)\n"
               "N: 0 German, 1 English, 2 French (default: as the window: the language file, the choice in the options, the locale)\n"
               "--convert-font-texts: font texts become vector texts (otherwise they are kept)\n");
  return 2;
}

// The commands with a usage of their own, in the order of the top-level usage.
struct TCommand {
  const char* Name;
  int (*Main)(int, char**);
};
// These commands get the whole command line before any application object exists, since print and
// render make their own; dump and convert stay in Run.
const TCommand kCommands[] = {{"render", corvane::RenderMain}, {"export", corvane::ExportMain},
                              {"print", corvane::PrintMain},   {"edit", corvane::EditMain},
                              {"drc", corvane::DrcMain}};

// True when --help or -h stands anywhere, so `corvane-cli render x.lay --help` asks for help too.
bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

// --help: the usage of the command named first (or of everything) on the
// standard output. A command without arguments prints its usage.
int Help(char* program, const char* name) {
  corvane::SetUsageStream(stdout);
  // The array ends in a null entry after the name, so each Main sees argc 2 and a terminated argv.
  char* argv[] = {program, nullptr, nullptr};
  for (const TCommand& c : kCommands)
    if (name != nullptr && std::strcmp(name, c.Name) == 0) {
      argv[1] = const_cast<char*>(c.Name);
      c.Main(2, argv);
      return 0;
    }
  // A name that is not in kCommands, or no name, gives the top-level usage followed by each
  // command's usage, separated by blank lines.
  Usage();
  for (const TCommand& c : kCommands) {
    std::printf("\n");
    argv[1] = const_cast<char*>(c.Name);
    c.Main(2, argv);
  }
  return 0;
}

}  // namespace

static int Run(int argc, char** argv) {
  // The command name is argv[1] only when it is not an option, so `corvane-cli --help` prints
  // everything.
  if (AsksForHelp(argc, argv)) return Help(argv[0], argc >= 2 && argv[1][0] != '-' ? argv[1] : nullptr);
  // --version and -v count only as the first argument.
  if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    std::printf("%s %s\n", corvane::kProgramName, corvane::kProgramVersion);
    return 0;
  }
  for (const TCommand& c : kCommands)
    if (argc >= 2 && std::strcmp(argv[1], c.Name) == 0) return c.Main(argc, argv);
  // Only dump, convert and usage errors get here; SetUpLanguage below needs this application
  // object.
  QCoreApplication app(argc, argv);
  std::vector<std::string> args;
  // -1 means no --lang was given, leaving the choice to SetUpLanguage.
  int language = -1;
  bool convertFontTexts = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--convert-font-texts") == 0) {
      convertFontTexts = true;
    } else if (std::strcmp(argv[i], "--lang") == 0) {
      // A --lang at the end of the line, or with a value ParseLanguageOption rejects, ends in the
      // usage.
      const std::optional<int> value = i + 1 < argc ? corvane::ParseLanguageOption(argv[i + 1]) : std::nullopt;
      if (!value) return Usage();
      language = *value;
      ++i;
    } else {
      // Everything else is positional, so `--lang 1 dump a.lay` and `dump a.lay --lang 1` both
      // leave args as {dump, a.lay}.
      args.emplace_back(argv[i]);
    }
  }
  language = corvane::SetUpLanguage(language);

  // The counts are exact: a third positional argument after dump, or a missing OUT for convert,
  // falls through to the usage.
  if (args.size() == 2 && args[0] == "dump") return corvane::DumpCommand(args[1], language, convertFontTexts);
  if (args.size() == 3 && args[0] == "convert")
    return corvane::ConvertCommand(args[1], args[2], language, convertFontTexts);
  return Usage();
}

int main(int argc, char** argv) {
  // argv[1], or an empty name when there is none, is passed as the command name along with the
  // whole run.
  return corvane::RunCommandGuarded(argc >= 2 ? argv[1] : "", [&] { return Run(argc, argv); });
}
