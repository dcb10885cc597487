/*
 * Carries out the main window's project file commands: new, open (from a path, a file dialog, the
 * recent list or the command line), appending the boards of another file, save, save as, and the
 * timed backup. Opening checks that the file exists and passes CheckLayoutFile, and the
 * interactive paths ask first whether to save the open project's changes. The file is then loaded
 * into a separate project, which replaces the open one only on success, followed by the
 * ProjectReplaced signal and a full refresh. Saving repeats when a file is read-only, until the
 * user allows or declines overwriting it. The last folder used seeds the file dialogs, and the
 * recent-file actions are created once and relabelled from the settings' history.
 */
#include "app/project_files.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QLabel>
#include <QMenu>

#include "app/autosave_dialog.h"
#include "app/busy_cursor.h"
#include "app/dialog_folder.h"
#include "app/main_window.h"
#include "core/project.h"
#include "io/file_commands.h"
#include "io/lay_save.h"
#include "messages/messages.h"

namespace corvane {

namespace {
QString OpenFilter() { return MainWindow::tr("Layout files (*.lay)|*.LAY|All files (*.*)|*.*"); }
QString SaveFilter() { return MainWindow::tr("Layout files (*.lay)|*.LAY|All Files (*.*)|*.*"); }
}  // namespace

ProjectFiles::ProjectFiles(MainWindow& window) : QObject(&window), window_(window) {
  // 5 × 60000 ms is five minutes. The timer is only configured here; it starts when the auto-save
  // dialog enables it.
  autoSaveTimer_.setInterval(5 * 60000);
  connect(&autoSaveTimer_, &QTimer::timeout, this, &ProjectFiles::RunAutoBackup);
}

QString ProjectFiles::StartFolder() const {
  // The start folder is chosen from the project's file name, the last folder used and the program
  // folder.
  return DialogStartFolder(window_.Project().FileName, lastFolder_, window_.ProgramFolderPath());
}

void ProjectFiles::RememberFolder(const QString& file) { lastFolder_ = QFileInfo(file).absolutePath(); }

TFontTextOptions ProjectFiles::FontTextConversion() {
  TFontTextOptions fontTexts;
  // When loading finds font texts, the user is asked Yes or No about converting that many. The
  // undo stack is handed over with the request.
  fontTexts.Ask = [this](std::size_t count) {
    return window_.ShowMessage(QMessageBox::Question, FontTextQuestion(count), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  };
  fontTexts.Undo = &window_.Undo();
  return fontTexts;
}

bool ProjectFiles::ConfirmReplace() {
  return ConfirmReplaceProject(
      window_.Project(),
      [this] {
        switch (window_.ShowMessage(QMessageBox::Question, SaveChangesQuestion(),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
          // Yes saves first through the Save callback. No drops the changes. Cancel, or closing
          // the box, maps to Cancel and stops the command.
          case QMessageBox::Yes: return TSaveAnswer::Yes;
          case QMessageBox::No: return TSaveAnswer::No;
          default: return TSaveAnswer::Cancel;
        }
      },
      [this] { return Save(); });
}

void ProjectFiles::New() {
  // Any gesture still running in the editor is ended before the project can be replaced.
  window_.EndEditorGesture();
  if (!ConfirmReplace()) return;
  window_.Project().NewProject(window_.Language());
  window_.SetMode(ToolMode::Edit);
  emit ProjectReplaced();
  window_.RefreshAll();
}

void ProjectFiles::ShowLoadOutcome(const TLoadResult& result) {
  if (!result.ok()) {
    // A file from a newer version or a file that is no layout file gets a warning; every other
    // load error is shown as critical.
    const bool rejected = result.Error.Kind == IoErrorKind::NewerVersion || result.Error.Kind == IoErrorKind::NotLayoutFile;
    window_.ShowMessage(rejected ? QMessageBox::Warning : QMessageBox::Critical, IoErrorMessage(result.Error),
                        QMessageBox::Ok, CaptionOpen());
    return;
  }
  // On success, up to two notes follow: one for converted font texts and one for a file of an
  // older version.
  if (result.FontTextsConverted > 0) window_.ShowMessage(QMessageBox::Information, FontTextsConverted());
  if (result.OldVersionWarning) window_.ShowMessage(QMessageBox::Warning, OldVersionWarning());
}

bool ProjectFiles::Open(const QString& path, bool fromRecent) {
  window_.EndEditorGesture();
  if (!QFileInfo(path).isFile()) {
    window_.ShowMessage(QMessageBox::Warning, FileNotFoundMessage(fromRecent), QMessageBox::Ok, CaptionOpen());
    return false;
  }
  const std::string file = path.toStdString();
  const IoError check = CheckLayoutFile(file);
  if (!check.ok()) {
    window_.ShowMessage(QMessageBox::Warning, IoErrorMessage(check), QMessageBox::Ok, CaptionOpen());
    return false;
  }
  // The save question comes only after the file has passed its checks, so a bad path never asks
  // about unsaved changes.
  if (!ConfirmReplace()) return false;
  // The file is read into a project of its own first: a damaged file leaves
  // the open project as it was.
  TFontTextOptions fontTexts = FontTextConversion();
  TLoadOptions load;
  load.Language = window_.Language();
  load.Recent = &window_.MutableSettings().History;
  load.FontTexts = &fontTexts;
  TProject opened;
  TLoadResult result;
  {
    TBusyCursor busy;
    result = LoadLayout(file, opened, load);
  }
  if (!result.ok()) {
    ShowLoadOutcome(result);
    return false;
  }
  // Only reached on success, so a failed load leaves the open project untouched. The file name is
  // set after the move, so it replaces the name carried by the loaded project.
  window_.Project() = std::move(opened);
  window_.Project().FileName = file;
  RememberFolder(path);
  window_.SetMode(ToolMode::Edit);
  emit ProjectReplaced();
  window_.RefreshAll();
  ShowLoadOutcome(result);
  return true;
}

bool ProjectFiles::OpenCommandLine(const QString& joinedArguments) {
  // With no arguments, nothing is opened and the new project stays.
  if (joinedArguments.isEmpty()) return false;
  const std::string path = joinedArguments.toStdString();
  // A name that is no project file leaves the empty project, with the reason.
  if (!QFileInfo(joinedArguments).isFile()) {
    window_.ShowMessage(QMessageBox::Warning, FileNotFoundMessage(false), QMessageBox::Ok, CaptionOpen());
    return false;
  }
  if (const IoError check = CheckLayoutFile(path); !check.ok()) {
    window_.ShowMessage(QMessageBox::Warning, IoErrorMessage(check), QMessageBox::Ok, CaptionOpen());
    return false;
  }
  TFontTextOptions fontTexts = FontTextConversion();
  // This path uses the default clearance for converting font texts, and it does not ask about
  // unsaved changes.
  fontTexts.Freistanz = kDefaultClearance;
  TLoadOptions load;
  load.Language = window_.Language();
  load.Recent = &window_.MutableSettings().History;
  load.FontTexts = &fontTexts;
  TProject opened;
  const TLoadResult result = LoadLayout(path, opened, load);
  if (!result.ok()) {
    ShowLoadOutcome(result);
    return false;
  }
  window_.EndEditorGesture();
  window_.Project() = std::move(opened);
  window_.Project().FileName = path;
  RememberFolder(joinedArguments);
  // Here the load notes are shown before the refresh; Open shows them after.
  ShowLoadOutcome(result);
  emit ProjectReplaced();
  window_.RefreshAll();
  return true;
}

void ProjectFiles::OpenWithDialog() {
  const QString path = window_.Asker().OpenFileName(&window_, StartFolder(), OpenFilter());
  if (path.isEmpty()) return;
  Open(path, false);
}

void ProjectFiles::ImportBoards() {
  const QString path = window_.Asker().OpenFileName(&window_, StartFolder(), OpenFilter());
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile()) {
    window_.ShowMessage(QMessageBox::Warning, FileNotFoundMessage(false), QMessageBox::Ok, CaptionOpen());
    return;
  }
  const std::string file = path.toStdString();
  const IoError check = CheckLayoutFile(file);
  if (!check.ok()) {
    window_.ShowMessage(QMessageBox::Warning, IoErrorMessage(check), QMessageBox::Ok, CaptionOpen());
    return;
  }
  TFontTextOptions fontTexts = FontTextConversion();
  TLoadOptions load;
  // Append loads the file's boards into the open project itself, not into a separate one.
  load.Append = true;
  load.Language = window_.Language();
  load.Recent = &window_.MutableSettings().History;
  load.FontTexts = &fontTexts;
  TLoadResult result;
  {
    TBusyCursor busy;
    result = LoadLayout(file, window_.Project(), load);
  }
  if (result.ok()) RememberFolder(path);
  // The window is refreshed whether the load succeeded or not.
  window_.RefreshAll();
  ShowLoadOutcome(result);
}

void ProjectFiles::OfferFontTextConversion() {
  TProject& project = window_.Project();
  const std::size_t before = CountFontTexts(project);
  if (before == 0) return;
  TFontTextOptions fontTexts = FontTextConversion();
  fontTexts.Freistanz = window_.Clearance();
  // The conversion switches boards: the shown board keeps its current view.
  window_.StoreView();
  const std::size_t made = ConvertFontTexts(project, fontTexts);
  // An unchanged count of font texts is taken as the user answering No, so nothing is refreshed.
  if (CountFontTexts(project) == before) return;  // answered "No"
  window_.RefreshAll();
  window_.RepaintBoard();
  if (made > 0) window_.ShowMessage(QMessageBox::Information, FontTextsConverted());
}

void ProjectFiles::OpenRecent(int index) {
  const std::string entry = window_.Settings().History.Entry(static_cast<std::size_t>(index));
  Open(QString::fromStdString(entry), true);
}

void ProjectFiles::AddRecentEntries(QMenu& menu) {
  recentSeparator_ = menu.addSeparator();
  for (std::size_t i = 0; i < recent_.size(); ++i) {
    recent_[i] = menu.addAction(QString());
    // Each action keeps its slot index i. The path is looked up from the history only when the
    // action is triggered.
    connect(recent_[i], &QAction::triggered, this, [this, i] { OpenRecent(static_cast<int>(i)); });
  }
}

void ProjectFiles::RefreshRecentFiles() {
  const RecentFiles& recent = window_.Settings().History;
  // This needs AddRecentEntries to have run, because it uses the separator and one action per
  // slot. A hidden slot keeps its action but is not shown.
  for (std::size_t i = 0; i < RecentFiles::kCount; ++i) {
    QAction* action = recent_.at(i);
    action->setVisible(recent.Shown(i));
    action->setText(QString::fromStdString(recent.Caption(i)));
  }
  // The separator is shown only when the first history slot is shown.
  recentSeparator_->setVisible(recent.Shown(0));
}

bool ProjectFiles::SaveTo(const QString& path) {
  // The view is stored first so that the saved file holds the current board view.
  window_.StoreView();
  TSaveOptions save;
  save.Recent = &window_.MutableSettings().History;
  TSaveReport report;
  save.Report = &report;
  IoError error;
  bool declined = false;
  for (;;) {
    {
      TBusyCursor busy;
      error = SaveLayout(path.toStdString(), window_.Project(), save);
    }
    // A read-only file is replaced only when the user says so.
    if (error.Kind != IoErrorKind::ReadOnly || save.OverwriteReadOnly) break;
    if (window_.ShowMessage(QMessageBox::Question, ReadOnlyQuestion(error), QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes) {
      // Declining is not reported as a failure message, but the save still returns false.
      declined = true;
      break;
    }
    save.OverwriteReadOnly = true;
  }
  // Elements the save took out of the list: nothing may point at them any more.
  if (report.ListChanged) window_.RefreshAll();
  RefreshRecentFiles();
  window_.RefreshCommandStates();
  if (report.RemovedOutside > 0)
    window_.ShowMessage(QMessageBox::Warning, RemovedOutsideMessage(report.RemovedOutside));
  if (!error.ok()) {
    if (!declined) window_.ShowMessage(QMessageBox::Critical, IoErrorMessage(error));
    return false;
  }
  return true;
}

bool ProjectFiles::Save() {
  // A project without a file name goes through Save As, so the user is asked for a path.
  if (window_.Project().FileName.empty()) return SaveAs();
  return SaveTo(QString::fromStdString(window_.Project().FileName));
}

bool ProjectFiles::SaveAs() {
  const QString path = window_.Asker().SaveFileName(&window_, StartFolder(), SaveFilter());
  if (path.isEmpty()) return false;
  if (!SaveTo(path)) return false;
  // The project's name and folder change only after a successful save, so a failed Save As keeps
  // the old name.
  window_.Project().FileName = path.toStdString();
  RememberFolder(path);
  window_.UpdateTitle();
  return true;
}

void ProjectFiles::RunAutoBackup() {
  TProject& project = window_.Project();
  // ShouldAutoBackup decides whether a backup is due; otherwise the tick does nothing.
  if (!ShouldAutoBackup(project)) return;
  window_.StoreView();
  // The current help line is kept so it can be restored once the backup hint has been shown.
  const QString before = window_.HelpLine();
  window_.ShowHelpLine(AutosaveHint(), true);
  {
    TBusyCursor busy;
    TSaveOptions save;
    save.AutoBackup = true;
    // A failed backup keeps the project as it is; the next tick tries again.
    (void)SaveLayout(BackupFileName(project.FileName), project, save);
  }
  window_.ShowHelpLine(before);
}

void ProjectFiles::ShowAutoSaveDialog() {
  AutoSaveDialog dialog(autoSaveTimer_.isActive(), autoSaveTimer_.interval(), &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog's minutes are converted back to milliseconds for the timer: for example, 10 minutes
  // becomes 600000.
  autoSaveTimer_.setInterval(dialog.Minutes() * 60000);
  if (dialog.Enabled()) autoSaveTimer_.start();
  else autoSaveTimer_.stop();
}

}  // namespace corvane
