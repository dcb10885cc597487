#pragma once
// PrintDialog: the print dialog with its live preview. Layers with their print
// colours, the special layers, the options, the scale, the printer choice
// (Qt's printers and always "Print to PDF"), and the buttons "Centre",
// "Clipboard", "&Calibrate...", "&Tile...", "Options...", "&Setup...",
// "&Print". Created once and kept: options, scale, offset, copies and
// calibration last while the program runs; the print settings are read when
// it is created and handed back by Settings() when it closes.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/message_box.h"
#include "app/options_dialog_asker.h"
#include "core/layers.h"
#include "print/print_page.h"
#include "print/print_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace corvane {

class PrintPreview;

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  // `shellAsker` shows the messages and asks for the PDF file, `colourAsker`
  // shows the colour picker; `programFolder` holds "COLORS.DAT".
  PrintDialog(const TPrintSettings& settings, TShellAsker& shellAsker, TDialogAsker& colourAsker,
            QString programFolder, QWidget* parent = nullptr);
  ~PrintDialog() override;

  // Before each showing: what is printed (its element list must stay while
  // the dialog is shown), the project file's full name for the document
  // title and the unit of the drill plan and the option fields.
  void Prepare(const TPrintSource& source, const std::string& projectFile, bool mil);
  // After closing: the element list is no longer used.
  void Release();

  const TPrintOptions& Options() const { return options_; }
  TPrintOptions& MutableOptions() { return options_; }
  // The print settings with the switches of the dialog ("Grid", "Info line").
  TPrintSettings Settings() const;
  const TPageGeometry& Page() const { return page_; }
  const TPrintSource& Source() const { return source_; }
  QPrinter& Printer() const { return *printer_; }
  PrintPreview* Preview() const { return preview_; }

  // The printers offered: Qt's printers, then "Print to PDF" (always last).
  QComboBox* PrinterChoice() const { return printers_; }
  bool PdfChosen() const;

  // The controls, for the commands and the tests.
  QCheckBox* LayerBox(int layer) const { return layerBoxes_.at(layer - 1); }
  QPushButton* LayerColourField(int layer) const { return layerColours_.at(layer - 1); }
  QCheckBox* Mask1Box() const { return mask1_; }
  QCheckBox* Mask2Box() const { return mask2_; }
  QCheckBox* DrillingsBox() const { return drillings_; }
  QCheckBox* MirrorBox() const { return mirror_; }
  QCheckBox* TargetsBox() const { return targets_; }
  QCheckBox* OutlineBox() const { return outline_; }
  QCheckBox* ScannedCopyBox() const { return scanned_; }
  QCheckBox* InvertBox() const { return invert_; }
  QCheckBox* GridBox() const { return grid_; }
  QCheckBox* InfoLineBox() const { return infoLine_; }
  QRadioButton* OneToOneButton() const { return oneToOne_; }
  QRadioButton* ScaleButton() const { return scaled_; }
  QScrollBar* ScaleBar() const { return scaleBar_; }
  QLabel* ScaleLabel() const { return scaleLabel_; }
  QPushButton* Button(const char* objectName) const;

  // Runs the sub-dialogs and the page set-up modally (tests replace it).
  using TDialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(TDialogRunner runner) { runner_ = std::move(runner); }

  // Recomputes the page and repaints the preview.
  void UpdatePreview();
  void CentreBoard();
  void CopyPreviewToClipboard();
  void EditCalibration();
  void EditTiles();
  void EditOptions();
  // "&Setup...": the page set-up of the chosen printer.
  void PrinterSetup();
  // "&Print": one page on the chosen printer; for "Print to PDF" after asking
  // for the file. Returns whether the page was printed.
  bool PrintJob();

 private:
  void BuildControls();
  QWidget* BuildLayerGroup();
  QWidget* BuildOptionGroup();
  QWidget* BuildScaleGroup();
  void FillPrinters();
  void ChoosePrinter(int index);
  void ShowOptions();   // options -> controls
  void TakeOptions();   // controls -> options, then the preview
  void ScaleChanged();
  void ShowColours();
  void PickColour(TRgb& colour);
  int Run(QDialog& dialog);
  void Inform(const QString& text);

  TPrintSettings settings_;
  TPrintOptions options_;
  TPrintSource source_;
  TPageGeometry page_;
  std::string projectFile_;
  TShellAsker& shellAsker_;
  TDialogAsker& colourAsker_;
  QString programFolder_;
  std::unique_ptr<QPrinter> printer_;
  TDialogRunner runner_;
  bool filling_ = false;

  PrintPreview* preview_ = nullptr;
  QComboBox* printers_ = nullptr;
  std::array<QCheckBox*, kLayerCount> layerBoxes_{};
  std::array<QPushButton*, kLayerCount> layerColours_{};
  QCheckBox* mask1_ = nullptr;
  QCheckBox* mask2_ = nullptr;
  QCheckBox* drillings_ = nullptr;
  QPushButton* mask1Colour_ = nullptr;
  QPushButton* mask2Colour_ = nullptr;
  QPushButton* drillingsColour_ = nullptr;
  QCheckBox* mirror_ = nullptr;
  QCheckBox* targets_ = nullptr;
  QCheckBox* outline_ = nullptr;
  QCheckBox* scanned_ = nullptr;
  QCheckBox* invert_ = nullptr;
  QCheckBox* grid_ = nullptr;
  QCheckBox* infoLine_ = nullptr;
  QRadioButton* oneToOne_ = nullptr;
  QRadioButton* scaled_ = nullptr;
  QScrollBar* scaleBar_ = nullptr;
  QLabel* scaleLabel_ = nullptr;
};

}  // namespace corvane
