#include "cli/cli_commands.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_output.h"
#include "cli/project_loading.h"
#include "io/lay_save.h"
#include "io/macro_file.h"
#include "io/macro_json.h"
#include "io/project_json.h"
#include "io/recent_files.h"
#include "messages/messages.h"

namespace corvane {

namespace {

// The screen resolution a macro's font texts are converted at; the command line has no screen.
constexpr double kCliScreenPpi = 96.0;

bool IsMacroFile(const std::string& file) { return LowerExtension(file) == ".lmk"; }

IoError Unsupported(const std::string& file) {
  IoError e;
  e.Kind = IoErrorKind::Unsupported;
  e.File = file;
  return e;
}

// Writes the dump to standard output; a failure (a full disk, a closed pipe)
// is reported with the system's reason.
bool Write(const std::string& text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return true;
  const int err = errno != 0 ? errno : EIO;
  QString message = OutputWriteError(std::strerror(err));
  message.replace(QChar(u'\r'), QChar(u'\n'));
  PrintCommandMessage("dump", message.toUtf8().toStdString());
  return false;
}

// A project read in its own right: no board is chosen, and convert may write
// its result over the file it read.
TLoadedProject Load(const char* command, const std::string& file, int language, bool convertFontTexts) {
  if (IsMacroFile(file)) {
    PrintIoError(Unsupported(file));
    TLoadedProject refused;
    refused.Status = 1;
    return refused;
  }
  TProjectLoad load;
  load.Language = language;
  load.ConvertFontTexts = convertFontTexts;
  load.OpenProject = false;
  load.ChooseBoard = false;
  return OpenProjectFile(file, command, load);
}

int DumpMacro(const std::string& file, bool convertFontTexts) {
  TMacroReadOptions options;
  options.ConvertFontTexts = convertFontTexts;
  options.ScreenPpi = kCliScreenPpi;
  TMacroData macro;
  if (const IoError e = ReadMacroFile(file, options, macro); !e.ok()) {
    PrintIoError(e);
    return 1;
  }
  return Write(MacroToJson(macro)) ? 0 : 1;
}

}  // namespace

int DumpCommand(const std::string& file, int language, bool convertFontTexts) {
  if (IsMacroFile(file)) return DumpMacro(file, convertFontTexts);
  TLoadedProject loaded = Load("dump", file, language, convertFontTexts);
  if (!loaded.ok()) return 1;
  loaded.Project.StoreViewState();
  return Write(ProjectToJson(loaded.Project, loaded.Version)) ? 0 : 1;
}

int ConvertCommand(const std::string& in, const std::string& out, int language, bool convertFontTexts) {
  TLoadedProject loaded = Load("convert", in, language, convertFontTexts);
  if (!loaded.ok()) return 1;
  if (IsMacroFile(out)) {
    PrintIoError(Unsupported(out));
    return 1;
  }
  const IoError e = SaveLayout(out, loaded.Project);
  if (!e.ok()) {
    PrintIoError(e);
    return 1;
  }
  return 0;
}

}  // namespace corvane
