// The isolation milling command of the main window: the dialog, the two
// warnings, the progress window while the outlines are computed, the files
// and the outlines drawn over the layout until "Delete outlines".
#include <QApplication>
#include <QPushButton>
#include <QToolBar>

#include <cmath>

#include "app/app_folders.h"
#include "app/board_display.h"
#include "app/cam_commands.h"
#include "app/help_topics.h"
#include "app/isolation_dialog.h"
#include "app/isolation_progress.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "cam/isolation_milling.h"

namespace corvane {

namespace {

// Turns the computed float outlines into integer polylines for the display, rounding each
// coordinate to the nearest integer with std::lround (2.5 becomes 3, -2.5 becomes -3). The number
// and order of the polylines and of their points stay as they were.
std::vector<TClosedPolyline> DisplayOutlines(const std::vector<TIsolationOutline>& outlines) {
  std::vector<TClosedPolyline> shown;
  shown.reserve(outlines.size());
  for (const TIsolationOutline& o : outlines) {
    TClosedPolyline& points = shown.emplace_back();
    points.reserve(o.size());
    for (const TFloatPoint& p : o)
      points.push_back({static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))});
  }
  return shown;
}

}  // namespace

// The button is created once. If the window has a tool bar named "ToolBar", the button sits there
// and its visibility goes through the action that addWidget returns. Otherwise it becomes a hidden
// child of the window. In both cases a click runs DeleteOutlines.
void CamCommands::BuildDeleteOutlinesButton() {
  deleteOutlines_ = new QPushButton(tr("Delete outlines"));
  deleteOutlines_->setObjectName(QStringLiteral("B_UmrisseEntfernen"));
  deleteOutlines_->setToolTip(tr("Remove the isolation milling outlines from the layout"));
  if (auto* bar = window_.findChild<QToolBar*>(QStringLiteral("ToolBar"))) {
    // The tool bar shows a widget through its action; hiding the widget
    // alone would leave a gap.
    QAction* shown = bar->addWidget(deleteOutlines_);
    // Starts hidden; it is shown only by an isolation run.
    shown->setVisible(false);
    connect(deleteOutlines_, &QPushButton::clicked, this, &CamCommands::DeleteOutlines);
    deleteOutlinesAction_ = shown;
  } else {
    // Without the tool bar deleteOutlinesAction_ stays null, which tells SetDeleteOutlinesShown
    // and DeleteOutlinesShown to use the button itself.
    deleteOutlines_->setParent(&window_);
    deleteOutlines_->hide();
    connect(deleteOutlines_, &QPushButton::clicked, this, &CamCommands::DeleteOutlines);
  }
  // Another project has other boards: its outlines are gone.
  connect(&window_, &MainWindow::ProjectReplaced, this, &CamCommands::DeleteOutlines);
}

// Uses whichever holder BuildDeleteOutlinesButton set up; DeleteOutlinesShown reads that same
// holder back.
void CamCommands::SetDeleteOutlinesShown(bool shown) {
  if (deleteOutlinesAction_ != nullptr) deleteOutlinesAction_->setVisible(shown);
  else deleteOutlines_->setVisible(shown);
}

bool CamCommands::DeleteOutlinesShown() const {
  return deleteOutlinesAction_ != nullptr ? deleteOutlinesAction_->isVisible() : deleteOutlines_->isVisible();
}

// Clears the outlines only when the window has a display, then hides the button. It runs on
// "Delete outlines", on ProjectReplaced and at the start of each isolation run.
void CamCommands::DeleteOutlines() {
  if (BoardDisplay* display = window_.Display()) display->ClearIsolationOutlines();
  SetDeleteOutlinesShown(false);
}

// The dialog is parented to the window, so it keeps its choices between runs; the help connection
// is made only once, when the dialog is created.
IsolationDialog& CamCommands::IsolationDialogWidget() {
  if (isolationDialog_ == nullptr) {
    isolationDialog_ = new IsolationDialog(&window_);
    connect(isolationDialog_, &IsolationDialog::HelpRequested, this, [] { OpenHelpTopic(kHelpMilling); });
  }
  return *isolationDialog_;
}

void CamCommands::IsolationMilling() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  // Font texts are offered for conversion and the board header is stored before the dialog reads
  // the board.
  window_.OfferFontTextConversion();
  window_.StoreBoardHeader();
  TPlatine& board = project.ActiveBoard();
  IsolationDialog& dialog = IsolationDialogWidget();
  dialog.Prepare(board, window_.Scheme(), window_.View().Unit(), referenceMarks_);
  // Cancel leaves the reference marks and any earlier outlines untouched.
  if (Run(dialog) != QDialog::Accepted) return;
  const TIsolationChoice choice = dialog.Choice();
  // The reference corner chosen here becomes the starting choice of the next isolation or contour
  // dialog.
  referenceMarks_ = choice.Output.Referenz;
  // Old outlines are removed before the warnings and the file dialog, so a run that stops early
  // leaves no outlines drawn.
  DeleteOutlines();

  const QString caption = tr("Isolation milling");
  // Only a warning; the run goes on without the ground plane.
  if (IsolationGroundPlaneOn(board, choice.Outlines))
    window_.ShowMessage(QMessageBox::Warning, tr("The automatic ground plane on the selected layer will be ignored."),
                        QMessageBox::Ok, caption);
  // With nothing to mill on the chosen layer the run ends before any file is asked for.
  if (!HasMillingElements(board, choice.Outlines)) {
    window_.ShowMessage(QMessageBox::Warning, tr("There are no milling-elements on the selected layer."),
                        QMessageBox::Ok, caption);
    return;
  }
  const QString path = AskMillingFile(choice.GCode);
  if (path.isEmpty()) return;

  // Taken as mutable so that the HPGL working folder can be updated after a successful write.
  TSettings& settings = window_.MutableSettings();
  TIsolationOutput output;
  output.Format = choice.GCode ? TMillingFormat::Gcode : TMillingFormat::Hpgl;
  output.Hpgl = choice.Output;
  output.Hpgl.Factor = HpglFactor(settings.Optionen.HPGLSonderFaktor);
  output.Gcode = ReadGcodeSettings(settings);
  output.Passes.Count = choice.Passes;
  output.Passes.OverlapPercent = choice.OverlapPercent;
  output.Passes.ToolMm = choice.ToolMm;
  output.UseOrigin = settings.Optionen.CAM_Nullpunkt;

  // The button is shown before the computation and corrected afterwards, according to whether any
  // outlines came back.
  SetDeleteOutlinesShown(true);
  TIsolationRun run;
  {
    // The progress window lives only in this block and is destroyed at its end. The observer sees
    // it once before the computation and once after Finish.
    IsolationProgressDialog progress(&window_);
    progress.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (progressObserver_) progressObserver_(progress);
    run = RunIsolationMilling(board, choice.Outlines, output, path.toStdString(), window_.Language(), &progress);
    progress.Finish();
    if (progressObserver_) progressObserver_(progress);
    QApplication::restoreOverrideCursor();
  }
  if (BoardDisplay* display = window_.Display())
    display->SetIsolationOutlines(DisplayOutlines(run.Outlines), project.ActiveIndex());
  // Outlines are drawn even when writing the file failed. The button follows only whether any
  // outlines exist.
  SetDeleteOutlinesShown(!run.Outlines.empty());
  window_.RepaintBoard();
  if (!run.Written.Ok) {
    window_.ShowMessage(QMessageBox::Critical, CannotCreate(run.Written), QMessageBox::Ok, caption);
    return;
  }
  // Only a successful write moves the HPGL working folder to the chosen file's folder.
  settings.Ordner.PLT = FolderOf(path);
}

}  // namespace corvane
