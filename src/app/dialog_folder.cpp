/*
 * Chooses the start folder of a file dialog from the project file, the last folder used and the
 * program folder. Folders are compared by canonical path, so links and ".." parts do not hide a
 * match.
 */
#include "app/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane {

namespace {
// canonicalFilePath is empty for a path that does not exist; the cleaned absolute path is used
// then.
QString Canonical(const QString& folder) {
  const QString c = QFileInfo(folder).canonicalFilePath();
  return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}
bool Inside(const QString& folder, const QString& parent) {
  // The added slash keeps "/a/bc" from counting as inside "/a/b".
  return folder == parent || folder.startsWith(parent.endsWith(u'/') ? parent : parent + u'/');
}
}  // namespace

QString DialogStartFolder(const std::string& projectFile, const QString& lastFolder, const QString& programFolder) {
  QString last;
  if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) {
    last = lastFolder;
    if (!programFolder.isEmpty() && Canonical(lastFolder) == Canonical(programFolder)) last.clear();
  }
  if (!projectFile.empty()) {
    const QString project = QFileInfo(QString::fromStdString(projectFile)).absolutePath();
    if (QFileInfo(project).isDir()) {
      if (!last.isEmpty() && Inside(Canonical(last), Canonical(project))) return last;
      return project;
    }
  }
  if (!last.isEmpty()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace corvane
