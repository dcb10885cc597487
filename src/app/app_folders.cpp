/*
 * Works out the program and configuration folders from an environment variable when it is set and
 * non-empty, or else from Qt. Both results are normalised the same way. It also converts between
 * QString and filesystem paths, lists the candidate folders for the shipped macro library, and
 * maps help topics to their page files.
 */
#include "app/app_folders.h"

#include "app/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane {

namespace {
QString FromEnvironment(const char* name) { return qEnvironmentVariable(name); }
// QDir::cleanPath tidies the path, and the loop then strips any trailing slashes that remain. It
// stops at one character, so the root "/" survives as "/".
QString Clean(const QString& folder) {
  QString f = QDir::cleanPath(folder);
  while (f.size() > 1 && f.endsWith(u'/')) f.chop(1);
  return f;
}
}  // namespace

QString ProgramFolder() {
  const QString forced = FromEnvironment("CORVANE_PROGRAM_FOLDER");
  if (!forced.isEmpty()) return Clean(forced);
  return Clean(QCoreApplication::applicationDirPath());
}

QString ConfigFolder() {
  const QString forced = FromEnvironment("CORVANE_CONFIG_FOLDER");
  if (!forced.isEmpty()) return Clean(forced);
  return Clean(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

std::filesystem::path ToPath(const QString& s) { return std::filesystem::path(s.toStdString()); }
QString FromPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Only the middle candidate is passed through cleanPath, which resolves its ".." against the
// program folder. The other two are used as built.
std::vector<std::filesystem::path> ShippedMacroLibraries(const QString& programFolder) {
  return {ToPath(programFolder + QStringLiteral("/macros")),
          ToPath(QDir::cleanPath(programFolder + QStringLiteral("/../share/corvane/macros"))),
          ToPath(QStringLiteral(CORVANE_SOURCE_DIR_APP) + QStringLiteral("/examples/macros"))};
}

QString HelpFile(int topic) { return HelpPageFile(topic, HelpLanguage(), HelpFolders(ProgramFolder())); }

bool OpenHelpTopic(int topic) { return ShowHelpTopic(topic); }

}  // namespace corvane
