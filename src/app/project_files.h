#pragma once
// The main window's project files: New, Open, Import, Save, Save as, the
// recent files, the file named on the command line, the automatic backup and
// the question about unsaved changes (and the one before a read-only file is
// replaced).
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>

#include "io/file_commands.h"
#include "io/lay_load.h"

class QAction;
class QMenu;

namespace corvane {

class MainWindow;

class ProjectFiles : public QObject {
  Q_OBJECT

 public:
  explicit ProjectFiles(MainWindow& window);

  void New();
  void OpenWithDialog();
  void ImportBoards();
  void OpenRecent(int index);
  // Opens a project file as "&Open..." does after its dialog; `fromRecent`
  // chooses the recent-files wording of "File not found". Returns whether
  // the project was replaced.
  bool Open(const QString& path, bool fromRecent);
  // The file named by the joined command-line arguments; true when it was opened.
  bool OpenCommandLine(const QString& joinedArguments);
  // The question about unsaved changes; true when the replacing may go on.
  bool ConfirmReplace();
  // "&Save" and "S&ave as..."; true when the file was written.
  bool Save();
  bool SaveAs();
  // Offers the conversion of the project's font texts into vector texts.
  void OfferFontTextConversion();

  // The automatic backup: the timer, one run, and "&AutoSave...".
  QTimer& AutoSaveTimer() { return autoSaveTimer_; }
  void RunAutoBackup();
  void ShowAutoSaveDialog();

  // The recent files' separator and entries at the end of `menu`.
  void AddRecentEntries(QMenu& menu);
  QAction* RecentAction(std::size_t index) const { return recent_.at(index); }
  void RefreshRecentFiles();
  // The folder the file dialogs start in.
  void SetLastFolder(const QString& folder) { lastFolder_ = folder; }

 signals:
  // A new or opened project replaced the one shown.
  void ProjectReplaced();

 private:
  void ShowLoadOutcome(const TLoadResult& result);
  bool SaveTo(const QString& path);
  void RememberFolder(const QString& file);
  QString StartFolder() const;
  // The question before font texts are converted, with the window's undo.
  TFontTextOptions FontTextConversion();

  MainWindow& window_;
  QString lastFolder_;
  QTimer autoSaveTimer_;
  QAction* recentSeparator_ = nullptr;
  std::array<QAction*, 4> recent_{};
};

}  // namespace corvane
