/*
 * Connects the window's "print" and "printer-setup" actions to the print dialog. The dialog is
 * created on first use with the stored print settings, the window's shell asker and the colour
 * asker, and is then kept. OpenPrintDialog prepares the dialog with the active board, runs it,
 * releases the board data and writes the settings back. The test runner and colour asker must be
 * set before the dialog exists to take full effect.
 */
#include "app/print_commands.h"

#include <QAction>
#include <QDialog>

#include "app/board_display.h"
#include "app/main_window.h"
#include "app/options_dialog_asker.h"
#include "app/print_dialog.h"
#include "print/print_page.h"
#include "print/print_settings.h"

namespace corvane {

namespace {

// Printers with shorter names are not usable.
constexpr int kMinPrinterNameLength = 5;

}  // namespace

PrintCommands::PrintCommands(MainWindow& window)
    : QObject(&window), window_(window), colourAsker_(std::make_unique<TSystemAsker>()) {
  const struct {
    QAction* action;
    void (PrintCommands::*command)();
  } commands[] = {{window.Action("print"), &PrintCommands::OpenPrintDialog},
                  {window.Action("printer-setup"), &PrintCommands::PrinterSetup}};
  for (const auto& c : commands) {
    if (c.action == nullptr) continue;
    connect(c.action, &QAction::triggered, this, c.command);
    window.SetCommandAvailable(c.action);
    c.action->setEnabled(true);
  }
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::SetDialogRunner(TDialogRunner runner) {
  runner_ = std::move(runner);
  // An existing dialog gets the new runner at once; otherwise Dialog passes it on when it creates
  // one.
  if (dialog_ != nullptr) dialog_->SetDialogRunner(runner_);
}

// A null asker is ignored, as is any asker set after the dialog exists.
void PrintCommands::SetColourAsker(std::unique_ptr<TDialogAsker> asker) {
  // The dialog keeps a reference to the asker: it must be replaced before the dialog exists.
  if (dialog_ == nullptr && asker) colourAsker_ = std::move(asker);
}

int PrintCommands::Run(QDialog& dialog) { return runner_ ? runner_(dialog) : dialog.exec(); }

PrintDialog& PrintCommands::Dialog() {
  if (dialog_ == nullptr) {
    // The print settings are read from the window only once, when the dialog is created; later
    // they come back only through WritePrintSettings.
    dialog_ = new PrintDialog(ReadPrintSettings(window_.Settings()), window_.Asker(), *colourAsker_,
                            window_.ProgramFolderPath(), &window_);
    dialog_->SetDialogRunner(runner_);
  }
  return *dialog_;
}

void PrintCommands::OpenPrintDialog() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  PrintDialog& dialog = Dialog();
  // The dialog's title is the chosen printer's name, set by ChoosePrinter. A name shorter than
  // kMinPrinterNameLength, such as "HP1", ends the command without a message.
  if (dialog.windowTitle().size() < kMinPrinterNameLength) return;
  // The standard edit tool is selected before the dialog opens.
  window_.SetMode(ToolMode::Edit);
  // The header holds the ground-plane switches and the template placement.
  window_.StoreBoardHeader();
  // Without a display, no template bitmaps are passed.
  const TTemplateBitmaps* templates = window_.Display() != nullptr ? &window_.Display()->Templates() : nullptr;
  dialog.Prepare(PrintSourceOf(project.ActiveBoard(), templates, project.FileName), project.FileName,
                 window_.View().Unit() == umMil);
  Run(dialog);
  // Release clears the dialog's pointers into the board, so the kept dialog holds none between
  // runs. The settings are written back however the dialog was closed.
  dialog.Release();
  WritePrintSettings(window_.MutableSettings(), dialog.Settings());
}

void PrintCommands::PrinterSetup() { Dialog().PrinterSetup(); }

}  // namespace corvane
