#pragma once
// The print commands of the main window: "&Print..." (menu and tool-bar
// button) opens the print dialog for the shown board, "P&rinter Setup..."
// the page set-up of the dialog's printer. The dialog is created on first use
// and kept for the rest of the program run.
#include <QObject>
#include <functional>
#include <memory>

class QDialog;

namespace corvane {

class MainWindow;
class TDialogAsker;
class PrintDialog;

class PrintCommands : public QObject {
  Q_OBJECT

 public:
  explicit PrintCommands(MainWindow& window);
  ~PrintCommands() override;

  // Runs the print dialog and its sub-dialogs modally (tests replace it).
  using TDialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(TDialogRunner runner);
  // The colour picker of the colour fields (tests replace it).
  void SetColourAsker(std::unique_ptr<TDialogAsker> asker);

  // OpenPrintDialog: needs a board and a printer whose name is longer than 4
  // characters; selects the standard tool, hands the dialog the board and
  // the info text, and stores the print settings when the dialog closes.
  void OpenPrintDialog();
  void PrinterSetup();
  PrintDialog& Dialog();

 private:
  int Run(QDialog& dialog);

  MainWindow& window_;
  TDialogRunner runner_;
  std::unique_ptr<TDialogAsker> colourAsker_;
  PrintDialog* dialog_ = nullptr;
};

}  // namespace corvane
