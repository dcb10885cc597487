/*
 * Sets up the message language and opens a project file for the commands. The language comes from
 * --lang or from the window's start language, looked up in the program and configuration folders;
 * environment variables can replace those folders. OpenProjectFile reads the file with font-text
 * and language options and reports a read error. It then picks the board through ChooseBoard,
 * switching to it only when asked to and when --board was given.
 */
#include "cli/project_loading.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "cli/cli_output.h"
#include "cli/script_runner.h"
#include "io/file_bytes.h"
#include "io/language_file.h"
#include "io/lay_load.h"
#include "messages/messages.h"

namespace corvane {

namespace {

// The screen resolution font texts are converted at; the command line has no screen.
constexpr double kCliScreenPpi = 96.0;

std::filesystem::path FolderOf(const char* variable, const QString& otherwise) {
  // A set, non-empty variable replaces the default folder, and either path is cleaned before use.
  const QString forced = qEnvironmentVariable(variable);
  return std::filesystem::path(QDir::cleanPath(forced.isEmpty() ? otherwise : forced).toStdString());
}

std::filesystem::path ProgramFolder() {
  return FolderOf("CORVANE_PROGRAM_FOLDER", QCoreApplication::applicationDirPath());
}

std::filesystem::path ConfigFolder() {
  // The window's configuration folder (its organisation "Corvane", its name "corvan50").
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // With no writable configuration location, the default folder is an empty path.
  return FolderOf("CORVANE_CONFIG_FOLDER", config.isEmpty() ? QString() : config + QStringLiteral("/Corvane/corvan50"));
}

}  // namespace

int SetUpLanguage(int requested) {
  // A negative request, such as Run's -1 for no --lang, asks StartLanguage.
  const int language = requested >= 0 ? requested : StartLanguage(ProgramFolder(), ConfigFolder());
  InstallLanguage(language);
  return language;
}

std::optional<std::size_t> ChooseBoard(const TProject& project, const std::string& file,
                                       std::optional<long long> board, std::string& error) {
  if (project.BoardCount() == 0) {
    error = file + " holds no board";
    return std::nullopt;
  }
  if (board) {
    // A project with 2 boards accepts --board 0 or 1; --board 2 or -1 is refused, with the count
    // in the message.
    if (*board < 0 || static_cast<unsigned long long>(*board) >= project.BoardCount()) {
      error = file + " has " + std::to_string(project.BoardCount()) + " board(s); there is no board " +
              std::to_string(*board);
      return std::nullopt;
    }
    return static_cast<std::size_t>(*board);
  }
  const int active = project.ActiveIndex();
  return project.HasActiveBoard() ? static_cast<std::size_t>(active) : 0;
}

TLoadedProject OpenProjectFile(const std::string& file, std::string_view command, const TProjectLoad& load) {
  TLoadedProject loaded;
  TFontTextOptions fontTexts;
  // The same answer is given for every font text, whatever its index.
  fontTexts.Ask = [convert = load.ConvertFontTexts](std::size_t) { return convert; };
  fontTexts.ScreenPpi = kCliScreenPpi;
  TLoadOptions options;
  options.Language = load.Language;
  options.FontTexts = &fontTexts;
  // Nothing the command writes may land on the project it read.
  if (load.OpenProject) SetOpenProjectFile([file] { return file; });
  const TLoadResult read = LoadLayout(file, loaded.Project, options);
  if (!read.ok()) {
    if (load.AsMessageBoxes)
      WarningBox(IoErrorMessage(read.Error));
    else
      PrintIoError(read.Error);
    // After a read error no board is chosen, and Status 1 is what the caller returns as the exit
    // status.
    loaded.Status = 1;
    return loaded;
  }
  loaded.Version = read.Version;
  if (load.AsMessageBoxes && read.OldVersionWarning) WarningBox(OldVersionWarning());
  if (!load.ChooseBoard) return loaded;
  std::string error;
  const std::optional<std::size_t> index = ChooseBoard(loaded.Project, file, load.Board, error);
  if (!index) {
    loaded.Status = Fail(command, error);
    return loaded;
  }
  loaded.BoardIndex = *index;
  // Switching happens only for an explicit --board; without it the chosen board is already the
  // active one or board 0.
  if (load.ActivateBoard && load.Board) loaded.Project.SwitchBoard(loaded.BoardIndex);
  return loaded;
}

}  // namespace corvane
