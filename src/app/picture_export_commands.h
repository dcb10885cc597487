#pragma once
// The picture export commands of the main window: "Bitmap (*.bmp)...",
// "GIF (*.gif)...", "JPG (*.jpg)...", "PNG (*.png)..." through the export
// dialog, and "SVG (*.svg)..." at the remembered resolution. The photo view
// is exported while it is open.
#include <QObject>
#include <QString>

#include <functional>

#include "print/image_export.h"

class QDialog;

namespace corvane {

class BitmapExportDialog;
class MainWindow;

class PictureExportCommands : public QObject {
  Q_OBJECT

 public:
  explicit PictureExportCommands(MainWindow& window);

  // Runs a dialog modally and returns its result (tests replace it).
  using TDialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(TDialogRunner runner) { runner_ = std::move(runner); }
  // Replaces the libjpeg encoder (tests).
  void SetJpegEncoder(TJpegEncoder encoder) { jpeg_ = std::move(encoder); }

  // ExportBitmap(format): the dialog (none for SVG), the large-bitmap
  // question, the file name, the picture.
  void ExportPicture(TPictureFormat format);
  BitmapExportDialog& Dialog();
  // The folder of the last exported picture (empty before the first).
  const QString& LastFolder() const { return lastFolder_; }

 private:
  int Run(QDialog& dialog);
  // The dialog until OK, asking again while a large bitmap is declined;
  // false on Cancel.
  bool AskResolution(TPictureFormat format, TPictureOptions& options);

  MainWindow& window_;
  TDialogRunner runner_;
  TJpegEncoder jpeg_;
  BitmapExportDialog* dialog_ = nullptr;
  QString lastFolder_;
};

}  // namespace corvane
