// The File commands of the main window: New, Open, Import, Save, Save as, the
// recent files, the automatic backup and the question about unsaved changes
// (and the one before a read-only file is replaced).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QLabel>

#include "app/autosave_dialog.h"
#include "app/main_window.h"
#include "io/file_commands.h"
#include "io/lay_save.h"
#include "messages/messages.h"

namespace corvane {

namespace {
// Both filter strings are translated in the MainWindow context and passed to asker_ as they are.
QString OpenFilter() { return MainWindow::tr("Layout files (*.lay)|*.LAY|All files (*.*)|*.*"); }
QString SaveFilter() { return MainWindow::tr("Layout files (*.lay)|*.LAY|All Files (*.*)|*.*"); }

// The busy cursor for the lifetime of the object.
class BusyCursor {
 public:
  // Qt stacks override cursors, so each BusyCursor undoes exactly its own level when its scope
  // ends, even on an early return or an exception.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  // Copying is deleted because a copy would restore the cursor a second time.
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};
}  // namespace

// When the remembered folder no longer exists as a directory, an empty string is passed and the
// file dialog picks its own start folder.
QString MainWindow::StartFolder() const { return QFileInfo(lastFolder_).isDir() ? lastFolder_ : QString(); }

// Only the folder of the chosen file is kept, as an absolute path.
void MainWindow::RememberFolder(const QString& file) { lastFolder_ = QFileInfo(file).absolutePath(); }

// Returns whether the open project may be replaced; ConfirmReplaceProject gets the save question
// and, as the save step, SaveProject.
bool MainWindow::ConfirmReplace() {
  return ConfirmReplaceProject(
      project_,
      [this] {
        switch (Ask(QMessageBox::Question, SaveChangesQuestion(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
          case QMessageBox::Yes: return TSaveAnswer::Yes;
          case QMessageBox::No: return TSaveAnswer::No;
          // Any other result, such as Cancel or closing the box, counts as Cancel.
          default: return TSaveAnswer::Cancel;
        }
      },
      [this] { return SaveProject(); });
}

void MainWindow::NewProject() {
  EndEditorGesture();
  if (!ConfirmReplace()) return;
  project_.NewProject(language_);
  SetMode(ToolMode::Edit);
  emit ProjectReplaced();
  RefreshAll();
}

void MainWindow::ShowLoadOutcome(const TLoadResult& result) {
  if (!result.ok()) {
    // A file from a newer version or one that is no layout file gets a warning; every other load
    // error is shown as critical.
    const bool rejected = result.Error.Kind == IoErrorKind::NewerVersion || result.Error.Kind == IoErrorKind::NotLayoutFile;
    Ask(rejected ? QMessageBox::Warning : QMessageBox::Critical, IoErrorMessage(result.Error), QMessageBox::Ok,
        CaptionOpen());
    return;
  }
  // On success, up to two notes follow one after the other: converted font texts first, then the
  // old version warning.
  if (result.FontTextsConverted > 0) Ask(QMessageBox::Information, FontTextsConverted(), QMessageBox::Ok);
  if (result.OldVersionWarning) Ask(QMessageBox::Warning, OldVersionWarning(), QMessageBox::Ok);
}

bool MainWindow::OpenProjectFile(const QString& path, bool fromRecent) {
  EndEditorGesture();
  // The checks run before ConfirmReplace, so the user is not asked to save changes for a file that
  // cannot be opened.
  if (!QFileInfo(path).isFile()) {
    Ask(QMessageBox::Warning, FileNotFoundMessage(fromRecent), QMessageBox::Ok, CaptionOpen());
    return false;
  }
  const std::string file = path.toStdString();
  const IoError check = CheckLayoutFile(file);
  if (!check.ok()) {
    Ask(QMessageBox::Warning, IoErrorMessage(check), QMessageBox::Ok, CaptionOpen());
    return false;
  }
  if (!ConfirmReplace()) return false;
  // The file is read into a project of its own first: a damaged file leaves
  // the open project as it was.
  TFontTextOptions fontTexts;
  // LoadLayout calls this during the load to ask about the file's font texts; only Yes returns
  // true.
  fontTexts.Ask = [this](std::size_t count) {
    return Ask(QMessageBox::Question, FontTextQuestion(count), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  fontTexts.Undo = &undo_;
  TLoadOptions load;
  load.Language = language_;
  load.Recent = &settings_.History;
  load.FontTexts = &fontTexts;
  TProject opened;
  TLoadResult result;
  {
    // The busy cursor's scope ends before any message box, so the questions after the load show
    // the normal cursor.
    BusyCursor busy;
    result = LoadLayout(file, opened, load);
  }
  if (!result.ok()) {
    ShowLoadOutcome(result);
    return false;
  }
  // The open project is replaced only after a successful load; FileName is set after the move, so
  // the path given here is the one that is kept.
  project_ = std::move(opened);
  project_.FileName = file;
  RememberFolder(path);
  SetMode(ToolMode::Edit);
  emit ProjectReplaced();
  RefreshAll();
  // The outcome is shown after the refresh, so its notes appear over the newly opened board.
  ShowLoadOutcome(result);
  return true;
}

void MainWindow::OpenWithDialog() {
  const QString path = asker_->OpenFileName(this, StartFolder(), OpenFilter());
  if (path.isEmpty()) return;
  OpenProjectFile(path, false);
}

// Appends the boards of another file to the open project, so there is no question about replacing
// it; the file is read straight into project_.
void MainWindow::ImportBoards() {
  const QString path = asker_->OpenFileName(this, StartFolder(), OpenFilter());
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile()) {
    Ask(QMessageBox::Warning, FileNotFoundMessage(false), QMessageBox::Ok, CaptionOpen());
    return;
  }
  const std::string file = path.toStdString();
  const IoError check = CheckLayoutFile(file);
  if (!check.ok()) {
    Ask(QMessageBox::Warning, IoErrorMessage(check), QMessageBox::Ok, CaptionOpen());
    return;
  }
  TFontTextOptions fontTexts;
  fontTexts.Ask = [this](std::size_t count) {
    return Ask(QMessageBox::Question, FontTextQuestion(count), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  fontTexts.Undo = &undo_;
  TLoadOptions load;
  load.Append = true;
  load.Language = language_;
  load.Recent = &settings_.History;
  load.FontTexts = &fontTexts;
  TLoadResult result;
  {
    BusyCursor busy;
    result = LoadLayout(file, project_, load);
  }
  // Only a successful import remembers the folder, but the refresh runs either way, since the load
  // works on project_ itself.
  if (result.ok()) RememberFolder(path);
  RefreshAll();
  ShowLoadOutcome(result);
}

void MainWindow::OfferFontTextConversion() {
  // A project without font texts returns at once without a question.
  const std::size_t before = CountFontTexts(project_);
  if (before == 0) return;
  TFontTextOptions fontTexts;
  fontTexts.Ask = [this](std::size_t count) {
    return Ask(QMessageBox::Question, FontTextQuestion(count), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  fontTexts.Undo = &undo_;
  fontTexts.Freistanz = clearance_;
  // The conversion switches boards: the shown board keeps its current view.
  AreaToView();
  const std::size_t made = ConvertFontTexts(project_, fontTexts);
  // An unchanged count means the user declined, so nothing is refreshed and no note is shown.
  if (CountFontTexts(project_) == before) return;  // answered "No"
  RefreshAll();
  RepaintBoard();
  // The note appears only when ConvertFontTexts reports that it made something.
  if (made > 0) Ask(QMessageBox::Information, FontTextsConverted(), QMessageBox::Ok);
}

void MainWindow::StoreBoardHeader() {
  AreaToView();
  project_.StoreViewState();
}

void MainWindow::OpenRecent(int index) {
  const std::string entry = settings_.History.Entry(static_cast<std::size_t>(index));
  OpenProjectFile(QString::fromStdString(entry), true);
}

void MainWindow::RefreshRecentFiles() {
  const RecentFiles& recent = settings_.History;
  for (std::size_t i = 0; i < RecentFiles::kCount; ++i) {
    QAction* action = actions_.Recent[i];
    // Each of the kCount recent slots is shown or hidden by the history itself; RefreshRecentFiles
    // never adds or removes actions.
    action->setVisible(recent.Shown(i));
    action->setText(QString::fromStdString(recent.Caption(i)));
  }
  // The separator is visible only while the first slot is shown.
  actions_.RecentSeparator->setVisible(recent.Shown(0));
}

bool MainWindow::SaveTo(const QString& path) {
  AreaToView();
  TSaveOptions save;
  save.Recent = &settings_.History;
  TSaveReport report;
  save.Report = &report;
  IoError error;
  bool declined = false;
  // At most two save attempts: if the first returns ReadOnly and the user says Yes, it is repeated
  // with OverwriteReadOnly; a second ReadOnly ends the loop through the check below and is
  // reported as an error.
  for (;;) {
    {
      BusyCursor busy;
      error = SaveLayout(path.toStdString(), project_, save);
    }
    // A read-only file is replaced only when the user says so.
    if (error.Kind != IoErrorKind::ReadOnly || save.OverwriteReadOnly) break;
    if (Ask(QMessageBox::Question, ReadOnlyQuestion(error), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
      declined = true;
      break;
    }
    save.OverwriteReadOnly = true;
  }
  // Elements the save took out of the list: nothing may point at them any more.
  if (report.ListChanged) RefreshAll();
  RefreshRecentFiles();
  RefreshCommandStates();
  if (report.RemovedOutside > 0) Ask(QMessageBox::Warning, RemovedOutsideMessage(report.RemovedOutside), QMessageBox::Ok);
  if (!error.ok()) {
    // A declined overwrite returns false without an error box, because the user has already
    // answered.
    if (!declined) Ask(QMessageBox::Critical, IoErrorMessage(error), QMessageBox::Ok);
    return false;
  }
  return true;
}

bool MainWindow::SaveProject() {
  // A project that has never been saved goes through Save as.
  if (project_.FileName.empty()) return SaveProjectAs();
  return SaveTo(QString::fromStdString(project_.FileName));
}

bool MainWindow::SaveProjectAs() {
  const QString path = asker_->SaveFileName(this, StartFolder(), SaveFilter());
  if (path.isEmpty()) return false;
  // FileName, the folder and the title change only after a successful save, so a failed Save as
  // leaves the project's name as it was.
  if (!SaveTo(path)) return false;
  project_.FileName = path.toStdString();
  RememberFolder(path);
  UpdateTitle();
  return true;
}

void MainWindow::RunAutoBackup() {
  if (!ShouldAutoBackup(project_)) return;
  AreaToView();
  const QString before = helpLine_->text();
  helpLine_->setText(AutosaveHint());
  // repaint() paints the hint at once, because the save below blocks the event loop until it ends.
  helpLine_->repaint();
  {
    BusyCursor busy;
    TSaveOptions save;
    save.AutoBackup = true;
    // A failed backup keeps the project as it is; the next tick tries again.
    (void)SaveLayout(BackupFileName(project_.FileName), project_, save);
  }
  helpLine_->setText(before);
}

void MainWindow::ShowAutoSaveDialog() {
  AutoSaveDialog dialog(autoSaveTimer_.isActive(), autoSaveTimer_.interval(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The interval is in milliseconds: 5 minutes becomes 300000. It is set even when the backup is
  // turned off, so the dialog shows it again next time.
  autoSaveTimer_.setInterval(dialog.Minutes() * 60000);
  if (dialog.Enabled()) autoSaveTimer_.start();
  else autoSaveTimer_.stop();
}

}  // namespace corvane
