#pragma once
// The manufacturing commands of the main window: Gerber export, Excellon
// drill data, the drill list and contour milling.

#include <QObject>
#include <QString>
#include <functional>

#include "cam/cam_result.h"
#include "cam/gerber_export.h"
#include "cam/hpgl_file.h"

class QAction;
class QDialog;
class QPushButton;

namespace corvane {

class MainWindow;
class IsolationProgressDialog;
class GerberDialog;
class IsolationDialog;

class CamCommands : public QObject {
  Q_OBJECT

 public:
  explicit CamCommands(MainWindow& window);

  // Runs a dialog modally and returns its result (tests replace it).
  using TDialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(TDialogRunner runner) { runner_ = std::move(runner); }

  // "&Gerber export...": one file per click on "Create exp&ort file...", the
  // whole set into one folder per click on "Export all…", until the dialog
  // is closed.
  void ExportGerber();
  // "&Drill data (Excellon)...".
  void ExportDrill();
  // "List drillings...".
  void ListDrillings();
  // "PCB outline milling (HPGL, G-code)...".
  void OutlineMilling();
  // "Isolation milling (HPGL, G-code)...": outlines of one copper layer, the
  // isolation file and its drill files; the outlines stay drawn over the
  // layout until "Delete outlines", the next run or another project.
  void IsolationMilling();
  // "Delete outlines".
  void DeleteOutlines();
  QPushButton* DeleteOutlinesButton() const { return deleteOutlines_; }
  bool DeleteOutlinesShown() const;
  // The isolation dialog, created on first use and kept with its choices.
  IsolationDialog& IsolationDialogWidget();
  // Called with the progress window while the outlines are computed (tests).
  void SetProgressObserver(std::function<void(IsolationProgressDialog&)> observer) {
    progressObserver_ = std::move(observer);
  }

  // The reference buttons shared by the isolation and contour dialogs.
  TReferenceMarks& ReferenceMarks() { return referenceMarks_; }
  // The Gerber dialog, created on first use and kept with its choices for
  // the rest of the program run.
  GerberDialog& GerberDialogWidget();

 private:
  int Run(QDialog& dialog);
  void BuildDeleteOutlinesButton();
  void SetDeleteOutlinesShown(bool shown);
  // "Export all…" of the Gerber dialog: a folder, then every target the board
  // has and the drill file as one set (the set of `corvane-cli export
  // gerber-all`), the written files listed at the end.
  // With `zip` the set goes into one zip archive chosen by name instead.
  void ExportGerberAll(const QString& caption, bool zip);
  // The X2 part of the options: the dialog's check, the project's name and now.
  TGerberX2 GerberX2(bool on) const;
  // The save dialog of a milling file (HPGL or G-code) in the HPGL working
  // directory; the chosen name with its extension, empty on Cancel.
  QString AskMillingFile(bool gcode);
  // The folder of a written file becomes the working directory.
  static std::string FolderOf(const QString& path);
  // The folder a save dialog starts in, with the working directory of its kind.
  QString StartFolder(const std::string& folder) const;
  // "Can not create file!" with the writer's reason (the file and the
  // system's text) as a second line.
  static QString CannotCreate(const TCamResult& r);

  MainWindow& window_;
  TDialogRunner runner_;
  // Both milling dialogs start with only "Bottom/Left" down.
  TReferenceMarks referenceMarks_{.BottomLeft = true};
  GerberDialog* gerberDialog_ = nullptr;
  IsolationDialog* isolationDialog_ = nullptr;
  QPushButton* deleteOutlines_ = nullptr;
  QAction* deleteOutlinesAction_ = nullptr;  // its place in the tool bar
  std::function<void(IsolationProgressDialog&)> progressObserver_;
  bool contourGcode_ = false;  // the contour dialog's last output choice
};

}  // namespace corvane
