/*
 * Wires the window's five picture-export actions to ExportPicture. ExportPicture stores the board
 * header, asks for the resolution (bitmap formats only), asks for a file name, renders the active
 * board to that file and reports any failure. The export dialog is created once and reused. The
 * chosen DPI goes back into the settings, and the folder of the last successful export is used as
 * the next start folder.
 */
#include "app/picture_export_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/bitmap_export_dialog.h"
#include "app/board_display.h"
#include "app/busy_cursor.h"
#include "app/dialog_folder.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/photo_view_window.h"

namespace corvane {

PictureExportCommands::PictureExportCommands(MainWindow& window) : QObject(&window), window_(window) {
  const struct {
    QAction* action;
    TPictureFormat format;
  } commands[] = {{window.Action("export-bmp"), TPictureFormat::Bmp}, {window.Action("export-gif"), TPictureFormat::Gif},
                  {window.Action("export-jpg"), TPictureFormat::Jpg}, {window.Action("export-png"), TPictureFormat::Png},
                  {window.Action("export-svg"), TPictureFormat::Svg}};
  for (const auto& c : commands) {
    // An action the window does not have is skipped.
    if (c.action == nullptr) continue;
    const TPictureFormat format = c.format;
    // The format is captured by value, so each action exports its own format.
    connect(c.action, &QAction::triggered, this, [this, format] { ExportPicture(format); });
    window.SetCommandAvailable(c.action);
    // Each command checks for a board itself.
    c.action->setEnabled(true);
  }
}

// A runner set for tests replaces the modal exec.
int PictureExportCommands::Run(QDialog& dialog) { return runner_ ? runner_(dialog) : dialog.exec(); }

BitmapExportDialog& PictureExportCommands::Dialog() {
  // The dialog is created on first use, parented to the main window, and kept, so it keeps its
  // state between exports.
  if (dialog_ == nullptr) dialog_ = new BitmapExportDialog(&window_);
  return *dialog_;
}

bool PictureExportCommands::AskResolution(TPictureFormat format, TPictureOptions& options) {
  const TPlatine& board = window_.Project().ActiveBoard();
  TSettings& settings = window_.MutableSettings();
  BitmapExportDialog& dialog = Dialog();
  // The dialog is filled with the board's width and height and the remembered DPI.
  dialog.Load(format, board.Kopf.Breite, board.Kopf.Hoehe, settings.Optionen.ExportBitmapDPI);
  // Declining the large-bitmap warning reopens the dialog with its current values. Only Cancel in
  // the dialog leaves the loop with false, and nothing is stored in that case.
  for (;;) {
    if (Run(dialog) != QDialog::Accepted) return false;
    if (!dialog.Figures().Large()) break;
    const QMessageBox::StandardButton answer = window_.ShowMessage(
        QMessageBox::Warning,
        tr("You are about to create a large bitmap.\rBetter make sure that your work is saved.\r\rContinue ?"),
        QMessageBox::Ok | QMessageBox::Cancel, QStringLiteral("Corvane"));
    if (answer == QMessageBox::Ok) break;
  }
  options.Dpi = dialog.Dpi();
  options.BlackWhite = dialog.BlackWhite();
  // The accepted DPI becomes the remembered default, which SVG exports also use.
  settings.Optionen.ExportBitmapDPI = options.Dpi;
  return true;
}

void PictureExportCommands::ExportPicture(TPictureFormat format) {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  // The header takes the view state (active layer, planes) the picture shows.
  window_.StoreBoardHeader();
  TPictureOptions options;
  options.Format = format;
  options.Dpi = window_.Settings().Optionen.ExportBitmapDPI;
  options.Jpeg = jpeg_;
  // SVG skips the dialog and uses the remembered DPI with the default black-and-white flag.
  if (format != TPictureFormat::Svg && !AskResolution(format, options)) return;

  QString filter, suffix;
  switch (format) {
    case TPictureFormat::Bmp:
      filter = tr("Bitmaps (*.bmp)|*.bmp");
      suffix = QStringLiteral("bmp");
      break;
    case TPictureFormat::Gif:
      filter = tr("GIF-Files (*.gif)|*.gif");
      suffix = QStringLiteral("gif");
      break;
    case TPictureFormat::Jpg:
      filter = tr("JPG-Files (*.jpg)|*.jpg");
      suffix = QStringLiteral("jpg");
      break;
    case TPictureFormat::Png:
      filter = tr("PNG-Files (*.png)|*.png");
      suffix = QStringLiteral("png");
      break;
    case TPictureFormat::Svg:
      filter = tr("SVG-Files (*.svg)|*.svg");
      suffix = QStringLiteral("svg");
      break;
  }
  // The start folder is derived from the project file, the last export folder and the program
  // folder.
  const QString start = DialogStartFolder(window_.Project().FileName, lastFolder_, window_.ProgramFolderPath());
  QString path =
      window_.Asker().ProposedSaveFileName(&window_, start, QString(), DialogFilter(filter), suffix);
  if (path.isEmpty()) return;
  // A suffix is added only when none was typed: "board" becomes "board.png", while "board.txt" is
  // kept as it is.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;

  BoardDisplay* display = window_.Display();
  // The photo-view options are used only while the photo view is on and its window exists;
  // otherwise options.Photo keeps its default.
  if (display != nullptr && display->PhotoViewOn() && display->PhotoWindow() != nullptr)
    options.Photo = display->PhotoWindow()->Options();
  TPictureFile written;
  {
    // The busy cursor is scoped to the rendering, so it is gone before any message box appears.
    const TBusyCursor busy;
    written = ExportBoardPicture(project.ActiveBoard(), options, window_.Scheme(), RenderSettingsOf(window_.Settings().Optionen),
                                 path.toStdString());
  }
  // A JPEG encoder failure is checked first and gets its own hint to try another resolution.
  if (written.Kind == TPictureError::Jpeg) {
    window_.ShowMessage(QMessageBox::Critical, tr("Error creating JPG-file. Please try another resolution (dpi)."));
    return;
  }
  if (!written.ok()) {
    window_.ShowMessage(QMessageBox::Critical,
                        tr("Can not create file!") + QLatin1Char('\r') + QString::fromStdString(written.Error));
    return;
  }
  // The last folder is updated only after a successful export.
  lastFolder_ = QFileInfo(path).absolutePath();
}

}  // namespace corvane
