#pragma once
// The manufacturing commands of the main window: Gerber export, Excellon
// drill data, the drill list and contour milling.

#include <QObject>
#include <QString>
#include <functional>

#include "cam/hpgl_file.h"

class QDialog;

namespace corvane {

class MainWindow;
class TGerberDlg;

class CamCommands : public QObject {
  Q_OBJECT

 public:
  explicit CamCommands(MainWindow& window);

  // Runs a dialog modally and returns its result (tests replace it).
  using TDialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(TDialogRunner runner) { runner_ = std::move(runner); }

  // "&Gerber export...": one file per click on "Create exp&ort file...",
  // until the dialog is closed.
  void ExportGerber();
  // "&Drill data (Excellon)...".
  void ExportDrill();
  // "List drillings...".
  void ListDrillings();
  // "PCB outline milling (HPGL, *.plt)".
  void OutlineMilling();

  // The reference buttons shared by the isolation and contour dialogs.
  TReferenceMarks& ReferenceMarks() { return referenceMarks_; }
  // The Gerber dialog, created on first use and kept with its choices for
  // the rest of the program run.
  TGerberDlg& GerberDialog();

 private:
  int Run(QDialog& dialog);
  // The folder of a written file becomes the working directory.
  static std::string FolderOf(const QString& path);
  static QString StartFolder(const std::string& folder);

  MainWindow& window_;
  TDialogRunner runner_;
  TReferenceMarks referenceMarks_;
  TGerberDlg* gerberDialog_ = nullptr;
};

}  // namespace corvane
