#include "cli/cli_commands.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "io/file_bytes.h"
#include "io/lay_load.h"
#include "io/lay_save.h"
#include "io/macro_file.h"
#include "io/macro_json.h"
#include "io/project_json.h"
#include "io/recent_files.h"
#include "messages/messages.h"

namespace corvane {

// Messages separate lines with CR; a terminal wants LF.
namespace {
std::FILE* usageStream = nullptr;
}  // namespace

std::FILE* UsageStream() { return usageStream != nullptr ? usageStream : stderr; }
void SetUsageStream(std::FILE* stream) { usageStream = stream; }

void PrintIoError(const IoError& error) {
  QString text = IoErrorMessage(error);
  text.replace(QChar(u'\r'), QChar(u'\n'));
  const QByteArray bytes = text.toUtf8();
  std::fprintf(stderr, "%s\n", bytes.constData());
}

namespace {

// The screen resolution font texts are converted at; the command line has no screen.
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
  std::fprintf(stderr, "corvane-cli dump: %s\n", message.toUtf8().constData());
  return false;
}

}  // namespace

TLoadResult LoadKeepingFontTexts(const std::string& file, int language, TProject& project) {
  TFontTextOptions fontTexts;
  fontTexts.Ask = [](std::size_t) { return false; };
  TLoadOptions options;
  options.Language = language;
  options.FontTexts = &fontTexts;
  // Nothing the command writes may land on the project it read.
  SetOpenProjectFile([file] { return file; });
  return LoadLayout(file, project, options);
}

namespace {

bool Load(const std::string& file, int language, bool convertFontTexts, TProject& project, int& version) {
  if (IsMacroFile(file)) {
    PrintIoError(Unsupported(file));
    return false;
  }
  TFontTextOptions fontTexts;
  fontTexts.Ask = [convertFontTexts](std::size_t) { return convertFontTexts; };
  fontTexts.ScreenPpi = kCliScreenPpi;
  TLoadOptions options;
  options.Language = language;
  options.FontTexts = &fontTexts;
  const TLoadResult r = LoadLayout(file, project, options);
  if (!r.ok()) {
    PrintIoError(r.Error);
    return false;
  }
  version = r.Version;
  return true;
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
  TProject project;
  int version = -1;
  if (!Load(file, language, convertFontTexts, project, version)) return 1;
  project.StoreViewState();
  return Write(ProjectToJson(project, version)) ? 0 : 1;
}

int ConvertCommand(const std::string& in, const std::string& out, int language, bool convertFontTexts) {
  TProject project;
  int version = -1;
  if (!Load(in, language, convertFontTexts, project, version)) return 1;
  if (IsMacroFile(out)) {
    PrintIoError(Unsupported(out));
    return 1;
  }
  const IoError e = SaveLayout(out, project);
  if (!e.ok()) {
    PrintIoError(e);
    return 1;
  }
  return 0;
}

}  // namespace corvane
