/*
 * Wires five CAM commands of the main window: Gerber export, drill export, drill list, outline
 * milling and isolation milling. Each handler returns early without an active board and runs its
 * dialog through Run. It asks for a target with the window's asker, stores the board header, and
 * writes through the CAM library. On success it remembers the target folder in the settings. The
 * Gerber dialog is kept and reused, and the outline dialog's reference marks and output kind are
 * remembered between runs.
 */
#include "app/dialog_folder.h"
#include "app/cam_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "app/app_folders.h"
#include "app/contour_dialog.h"
#include "app/drc_settings.h"
#include "app/drill_list_window.h"
#include "app/excellon_dialog.h"
#include "app/gerber_dialog.h"
#include "app/help_topics.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/options_dialog_asker.h"
#include "cam/contour_milling.h"
#include "cam/gcode_settings.h"
#include "cam/excellon_export.h"
#include "cam/gerber_export.h"
#include "cam/gerber_job.h"
#include "cam/gerber_x2.h"

namespace corvane {

namespace {

// The chosen name with the extension the dialog adds to a name without one;
// an extension the user typed stays as typed.
QString WithSuffix(const QString& path, const char* suffix) {
  // Example: "board" becomes "board.gbr", while "board.txt" stays "board.txt".
  return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(suffix) : path;
}


// The names of the files, one a line.
QString FileNameLines(const std::vector<std::string>& paths) {
  QStringList names;
  for (const std::string& path : paths) names << QFileInfo(QString::fromStdString(path)).fileName();
  // Only the file names are listed, without folders, and '\r' separates them, as in the file's
  // other messages.
  return names.join(QLatin1Char('\r'));
}

// The drill file's name proposed in its save dialog: the project's name with
// the drill extension, or the Gerber set's drill file for a project without a
// file yet.
QString ProposedDrillFile(const std::string& projectFile) {
  // Example: "lamp.brd" gives "lamp.drl". A project with no file name gives an empty base and
  // falls back to kGerberSetDrillFile.
  const QString base = QFileInfo(QString::fromStdString(projectFile)).completeBaseName();
  return base.isEmpty() ? QString::fromLatin1(kGerberSetDrillFile) : base + QStringLiteral(".drl");
}

}  // namespace

QString CamCommands::CannotCreate(const TCamResult& r) {
  // A fixed first line followed by the library's own error text on the next line.
  return tr("Can not create file!") + QLatin1Char('\r') + QString::fromStdString(r.Error);
}

CamCommands::CamCommands(MainWindow& window) : QObject(&window), window_(window) {
  // Actions the window does not have come back as nullptr; they are skipped, so their handlers are
  // never connected.
  const struct {
    QAction* action;
    void (CamCommands::*command)();
  } commands[] = {{window.Action("export-gerber"), &CamCommands::ExportGerber},
                  {window.Action("export-drill"), &CamCommands::ExportDrill},
                  {window.Action("list-drillings"), &CamCommands::ListDrillings},
                  {window.Action("outline-milling"), &CamCommands::OutlineMilling},
                  {window.Action("isolation-milling"), &CamCommands::IsolationMilling}};
  for (const auto& c : commands) {
    if (c.action == nullptr) continue;
    connect(c.action, &QAction::triggered, this, c.command);
    window.SetCommandAvailable(c.action);
    // No command state governs these: each checks for a board itself.
    c.action->setEnabled(true);
  }
  BuildDeleteOutlinesButton();
}

// When runner_ is set, it takes the place of the modal exec and its return value is used as the
// dialog result.
int CamCommands::Run(QDialog& dialog) { return runner_ ? runner_(dialog) : dialog.exec(); }

std::string CamCommands::FolderOf(const QString& path) {
  // Working directories are kept with a closing slash, as the defaults are.
  return (QFileInfo(path).absolutePath() + QLatin1Char('/')).toStdString();
}

QString CamCommands::StartFolder(const std::string& folder) const {
  return DialogStartFolder(window_.Project().FileName, QString::fromStdString(folder), window_.ProgramFolderPath());
}

QString CamCommands::AskMillingFile(bool gcode) {
  const TSettings& settings = window_.MutableSettings();
  const QString filter = gcode ? tr("G-code (*.nc)|*.nc") : tr("HPGL (*.plt)|*.plt");
  const char* suffix = gcode ? "nc" : "plt";
  const QString path = window_.Asker().ProposedSaveFileName(&window_, StartFolder(settings.Ordner.PLT), QString(),
                                                            DialogFilter(filter), QLatin1String(suffix));
  // A cancelled dialog returns the empty path unchanged; otherwise the suffix matches the chosen
  // output kind.
  return path.isEmpty() ? path : WithSuffix(path, suffix);
}

GerberDialog& CamCommands::GerberDialogWidget() {
  // The dialog is created once and parented to the window, so its state carries over between
  // exports and the help connection is made only once.
  if (gerberDialog_ == nullptr) {
    gerberDialog_ = new GerberDialog(&window_);
    connect(gerberDialog_, &GerberDialog::HelpRequested, this, [] { OpenHelpTopic(kHelpGerber); });
  }
  return *gerberDialog_;
}

void CamCommands::ExportGerber() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  window_.OfferFontTextConversion();
  // The header holds the inner-layer switch the target table reads.
  window_.StoreBoardHeader();
  GerberDialog& dialog = GerberDialogWidget();
  dialog.SetColours(window_.Scheme());
  dialog.EnableTargets(project.ActiveBoard());
  dialog.SetUnit(window_.View().Unit());
  TSettings& settings = window_.MutableSettings();
  const QString caption = tr("Gerber file (RS274X format)");
  dialog.GerberX2->setChecked(settings.Optionen.GerberX2);
  // The dialog stays open after each export. "All" and "zip" run a set export and come back to the
  // dialog; any other non-accepted result ends the loop.
  for (;;) {
    const int result = Run(dialog);
    // The dialog's X2 choice is the setting's from now on.
    settings.Optionen.GerberX2 = dialog.GerberX2->isChecked();
    if (result == GerberDialog::kExportAll || result == GerberDialog::kExportZip) {
      ExportGerberAll(caption, result == GerberDialog::kExportZip);
      continue;
    }
    if (result != QDialog::Accepted) break;
    const std::optional<TGerberTarget> target = dialog.CheckedTarget();
    // The export button is disabled without a target; nothing to write then.
    if (!target) break;
    const QString proposed = QString::fromStdString(GerberDefaultFileName(*target, window_.Language()));
    const QString path = window_.Asker().ProposedSaveFileName(
        &window_, StartFolder(settings.Ordner.Gerber), proposed, DialogFilter(tr("Gerber-274X (*.gbr)|*.gbr")),
        QStringLiteral("gbr"));
    // Cancelling the save dialog returns to the Gerber dialog instead of ending the command.
    if (path.isEmpty()) continue;
    const QString file = WithSuffix(path, "gbr");
    window_.StoreBoardHeader();
    TGerberOptions options = dialog.Options();
    options.UseOrigin = settings.Optionen.CAM_Nullpunkt;
    // Only the on/off flag is taken from the dialog's X2 options; the project name and creation
    // date are filled in fresh.
    options.X2 = GerberX2(options.X2.On);
    const TCamResult r =
        PlotteGerberfile(project.ActiveBoard(), *target, options, file.toStdString(), window_.Language());
    window_.RepaintBoard();
    if (r.Ok) {
      // The Gerber folder is remembered only after a successful write.
      settings.Ordner.Gerber = FolderOf(file);
      window_.ShowMessage(QMessageBox::Information, tr("File created successfully."), QMessageBox::Ok, caption);
    } else {
      window_.ShowMessage(QMessageBox::Critical, CannotCreate(r), QMessageBox::Ok, caption);
    }
  }
}

TGerberX2 CamCommands::GerberX2(bool on) const {
  TGerberX2 x2;
  x2.On = on;
  const TProject& project = window_.Project();
  const QString base = QFileInfo(QString::fromStdString(project.FileName)).completeBaseName();
  // The project file's base name is used, or the active board's name when the project has no file
  // yet.
  x2.ProjectName = base.isEmpty() ? project.ActiveBoard().Name : base.toStdString();
  x2.CreationDate = GerberCreationDate();
  return x2;
}

void CamCommands::ExportGerberAll(const QString& caption, bool zip) {
  TPlatine& board = window_.Project().ActiveBoard();
  // The buttons are disabled without a target; nothing to write then.
  if (!RepairGerberSelection(board, std::nullopt)) return;
  TSettings& settings = window_.MutableSettings();
  QString target;
  if (zip) {
    const QString base = QFileInfo(QString::fromStdString(window_.Project().FileName)).completeBaseName();
    // The proposed archive name is the project's base name plus ".zip", or "gerber.zip" without a
    // project file.
    const QString path = window_.Asker().ProposedSaveFileName(
        &window_, StartFolder(settings.Ordner.Gerber), (base.isEmpty() ? QStringLiteral("gerber") : base) +
                                                           QStringLiteral(".zip"),
        DialogFilter(tr("Zip archive (*.zip)|*.zip")), QStringLiteral("zip"));
    if (path.isEmpty()) return;
    target = WithSuffix(path, "zip");
  } else {
    const std::optional<QString> folder = window_.Asker().PickFolder(
        &window_, tr("Folder for every Gerber file and the drill file"), StartFolder(settings.Ordner.Gerber));
    // A cancelled or empty folder choice ends the command before anything is written.
    if (!folder || folder->isEmpty()) return;
    target = *folder;
  }
  window_.StoreBoardHeader();
  TGerberSetOptions options;
  options.UseOrigin = settings.Optionen.CAM_Nullpunkt;
  options.Language = window_.Language();
  options.X2 = GerberX2(settings.Optionen.GerberX2);
  // The job file states the rules of the design rule check's panel.
  const TDrcRules drc = ReadDrcSettings(settings);
  const TGerberJobRules rules{drc.IsOn(TDrcRule::Copper), drc.LimitOf(TDrcRule::Copper),
                              drc.IsOn(TDrcRule::TrackMin), drc.LimitOf(TDrcRule::TrackMin)};
  // options holds a pointer to the local rules, which live until the export call below returns.
  options.Rules = &rules;
  const TGerberSetResult r = zip ? ExportGerberSetZip(board, target.toStdString(), options)
                                 : ExportGerberSet(board, target.toStdString(), options);
  window_.RepaintBoard();
  if (!r.Ok) {
    const QString kept = zip ? tr("Nothing was written.") : tr("Nothing was written: the files in the folder are as they were.");
    window_.ShowMessage(QMessageBox::Critical,
                        tr("Can not create file!") + QLatin1Char('\r') + QString::fromStdString(r.Error) +
                            QLatin1Char('\r') + kept,
                        QMessageBox::Ok, caption);
    return;
  }
  if (zip) {
    settings.Ordner.Gerber = FolderOf(target);
    window_.ShowMessage(QMessageBox::Information, tr("File created successfully."), QMessageBox::Ok, caption);
    return;
  }
  // The chosen folder itself is stored with a closing slash; FolderOf would store its parent
  // instead, because it treats the path as a file.
  settings.Ordner.Gerber = (QDir(target).absolutePath() + QLatin1Char('/')).toStdString();
  QString text = tr("Files written to %1:").arg(QDir::toNativeSeparators(target)) + QLatin1Char('\r') +
                 FileNameLines(r.Written);
  // The second list names files that this export did not write and that were left in place.
  if (!r.Stale.empty())
    text += QLatin1Char('\r') + tr("Left as they were, from an earlier export:") + QLatin1Char('\r') +
            FileNameLines(r.Stale);
  window_.ShowMessage(QMessageBox::Information, text, QMessageBox::Ok, caption);
}

void CamCommands::ExportDrill() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  TSettings& settings = window_.MutableSettings();
  TExcellonOptions options;
  // The saved Excellon settings fill the dialog. After it is accepted they are written back to the
  // settings even if the save dialog is then cancelled.
  ReadExcellonSettings(settings, options);
  ExcellonDialog dialog(options, &window_);
  if (Run(dialog) != QDialog::Accepted) return;
  options = dialog.Options();
  WriteExcellonSettings(settings, options);
  const QString path = window_.Asker().ProposedSaveFileName(
      &window_, StartFolder(settings.Ordner.Gerber), ProposedDrillFile(project.FileName),
      DialogFilter(tr("Drill files (*.drl)|*.drl")), QStringLiteral("drl"));
  if (path.isEmpty()) return;
  const QString target = WithSuffix(path, "drl");
  window_.StoreBoardHeader();
  const TCamResult r = WriteExcellonFile(project.ActiveBoard(), options, settings.Optionen.CAM_Nullpunkt,
                                         target.toStdString());
  if (!r.Ok) {
    window_.ShowMessage(QMessageBox::Critical, CannotCreate(r), QMessageBox::Ok, tr("Excellon export"));
    return;
  }
  // On success the folder is remembered under the Gerber folder, and no success message is shown.
  settings.Ordner.Gerber = FolderOf(target);
}

void CamCommands::ListDrillings() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  // Measures are listed in mil when the view's unit is mil; the window's message box is passed in
  // for the list's own messages.
  DrillListWindow dialog(project.ActiveElements(), window_.View().Unit() == umMil, window_.Language(),
                      [this](const QString& text) { window_.ShowMessage(QMessageBox::Information, text); },
                      &window_);
  Run(dialog);
}

void CamCommands::OutlineMilling() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  TPlatine& board = project.ActiveBoard();
  // Without outline elements, a warning is shown and no dialog opens.
  if (!HasContourElements(board.Elemente)) {
    window_.ShowMessage(QMessageBox::Warning, tr("No elements for the PCB outline available."), QMessageBox::Ok,
                        tr("PCB outline"));
    return;
  }
  TKonturFraesenOptions options;
  options.Referenz = referenceMarks_;
  ContourDialog dialog(options, HasSelectedContourElements(board.Elemente), contourGcode_, &window_);
  connect(&dialog, &ContourDialog::HelpRequested, this, [] { OpenHelpTopic(kHelpMilling); });
  if (Run(dialog) != QDialog::Accepted) return;
  options = dialog.Options();
  // The reference marks and the G-code choice are remembered once the dialog is accepted, even if
  // the file dialog is cancelled next.
  referenceMarks_ = options.Referenz;
  contourGcode_ = dialog.GCode();
  TSettings& settings = window_.MutableSettings();
  const QString target = AskMillingFile(contourGcode_);
  if (target.isEmpty()) return;
  window_.StoreBoardHeader();
  const TCamResult r =
      contourGcode_ ? WriteContourGcode(board, options, ReadGcodeSettings(settings), settings.Optionen.CAM_Nullpunkt,
                                        target.toStdString())
                    : WriteContourFile(board, options, HpglFactor(settings.Optionen.HPGLSonderFaktor),
                                       settings.Optionen.CAM_Nullpunkt, target.toStdString());
  if (!r.Ok) {
    window_.ShowMessage(QMessageBox::Critical, CannotCreate(r), QMessageBox::Ok, tr("PCB outline"));
    return;
  }
  // The milling folder is remembered only after a successful write.
  settings.Ordner.PLT = FolderOf(target);
}

}  // namespace corvane
