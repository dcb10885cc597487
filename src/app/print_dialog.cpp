/*
 * The print dialog: a printer list with a PDF entry, layer and colour choices, option boxes, a
 * scale control, a live preview and a column of command buttons. The controls mirror options_:
 * ShowOptions writes them under the filling_ guard, and TakeOptions and ScaleChanged read them
 * back. The colours live in settings_. The preview is given pointers to page_, source_, options_
 * and settings_, so UpdatePreview only has to refresh page_ from the current QPrinter and repaint.
 * Prepare must supply the board before a run, and Release clears its pointers afterwards. PrintJob
 * paints one job to the chosen printer or to a PDF file.
 */
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/print_dialog.h"

#include <QDialogButtonBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/options_dialog_colours.h"
#include "app/print_preview.h"
#include "app/print_sub_dialogs.h"
#include "io/file_bytes.h"
#include "messages/messages.h"

namespace corvane {

namespace {

// The combo box entry of the PDF printer carries this as its data; the
// system's printers carry their names.
const QString kPdfEntry = QStringLiteral("\x01pdf");

QColor ToQColor(TRgb c) { return QColor(c.r, c.g, c.b); }
TRgb ToRgb(const QColor& c) {
  // QColor channels are 0..255, so the casts keep every value.
  return TRgb{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

QPushButton* ColourField(const QString& name, QWidget* parent) {
  auto* field = new QPushButton(parent);
  field->setObjectName(name);
  // A small fixed swatch that never takes focus, so keyboard focus stays on the option controls.
  field->setFixedSize(28, 16);
  field->setFocusPolicy(Qt::NoFocus);
  return field;
}

void ShowColour(QPushButton* field, TRgb colour) {
  // The colour is shown through a style sheet using the #rrggbb name, with a black border.
  field->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(ToQColor(colour).name()));
}

// Component names of the layer boxes: the settings keys of their colours.
const char* const kLayerNames[kLayerCount] = {"K1", "B1", "K2", "B2", "I1", "I2", "U"};

}  // namespace

PrintDialog::PrintDialog(const TPrintSettings& settings, TShellAsker& shellAsker, TDialogAsker& colourAsker,
                     QString programFolder, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      shellAsker_(shellAsker),
      colourAsker_(colourAsker),
      programFolder_(std::move(programFolder)) {
  setObjectName(QStringLiteral("TDruckDlg"));
  // Only grid and info line come from the stored settings; the other options start at their
  // defaults.
  options_.Grid = settings_.Gitter;
  options_.InfoLine = settings_.Infozeile;
  // The controls must exist before FillPrinters, which creates the printer and updates the
  // preview, and before ShowOptions, which sets every box. The preview gets its content only
  // afterwards, so the final UpdatePreview is the first one with data.
  BuildControls();
  FillPrinters();
  ShowOptions();
  ShowColours();
  preview_->SetContent(&page_, &source_, &options_, &settings_);
  UpdatePreview();
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::BuildControls() {
  printers_ = new QComboBox(this);
  printers_->setObjectName(QStringLiteral("CB_Drucker"));
  preview_ = new PrintPreview(this);
  preview_->setMinimumSize(360, 420);

  auto* printerRow = new QHBoxLayout;
  printerRow->addWidget(new QLabel(tr("Printer:"), this));
  printerRow->addWidget(printers_, 1);

  const struct {
    const char* name;
    QString caption;
    void (PrintDialog::*command)();
  } buttons[] = {{"B_Zentrieren", tr("Centre"), &PrintDialog::CentreBoard},
                 {"B_Clipboard", tr("Clipboard"), &PrintDialog::CopyPreviewToClipboard},
                 {"B_Kalibrieren", tr("&Calibrate..."), &PrintDialog::EditCalibration},
                 {"B_Kacheln", tr("&Tile..."), &PrintDialog::EditTiles},
                 {"B_Optionen", tr("Options..."), &PrintDialog::EditOptions},
                 {"B_Einrichten", tr("&Setup..."), &PrintDialog::PrinterSetup}};
  auto* buttonColumn = new QVBoxLayout;
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(QLatin1String(b.name));
    // Auto-default is off, so Enter triggers Print, the default button, and not a side button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, b.command);
    buttonColumn->addWidget(button);
  }
  buttonColumn->addStretch(1);
  auto* print = new QPushButton(tr("&Print"), this);
  print->setObjectName(QStringLiteral("B_Drucken"));
  print->setDefault(true);
  connect(print, &QPushButton::clicked, this, [this] { PrintJob(); });
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("B_Schliessen"));
  close->setAutoDefault(false);
  // Close accepts the dialog; printing happens only through the Print button.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttonColumn->addWidget(print);
  buttonColumn->addWidget(close);
  auto* help = new QDialogButtonBox(Qt::Vertical, this);
  AddHelpButton(help, this, kHelpPrint);
  buttonColumn->addWidget(help);

  auto* left = new QVBoxLayout;
  left->addLayout(printerRow);
  left->addWidget(BuildLayerGroup());
  left->addWidget(BuildOptionGroup());
  left->addWidget(BuildScaleGroup());
  left->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(preview_, 1);
  layout->addLayout(buttonColumn);
  // This is connected after building; FillPrinters blocks the signal and calls ChoosePrinter
  // directly.
  connect(printers_, &QComboBox::currentIndexChanged, this, &PrintDialog::ChoosePrinter);
}

QWidget* PrintDialog::BuildLayerGroup() {
  auto* group = new QGroupBox(tr("Layers"), this);
  auto* grid = new QGridLayout(group);
  const QString captions[kLayerCount] = {tr("C1"), tr("S1"), tr("C2"), tr("S2"), tr("I1"), tr("I2"), tr("O")};
  // The seven layers fill two columns of four rows: layer 5 (I1) goes to row 0, column 2, next to
  // its swatch in column 3.
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    auto* box = new QCheckBox(captions[layer - 1], group);
    box->setObjectName(QStringLiteral("CB_") + QLatin1String(kLayerNames[layer - 1]));
    auto* field = ColourField(QStringLiteral("P_") + QLatin1String(kLayerNames[layer - 1]), group);
    connect(box, &QCheckBox::toggled, this, &PrintDialog::TakeOptions);
    // The lambda picks into settings_ by reference, so the new colour is stored directly.
    connect(field, &QPushButton::clicked, this, [this, layer] { PickColour(settings_.LayerColours[layer - 1]); });
    const int row = (layer - 1) % 4, column = (layer - 1) / 4 * 2;
    grid->addWidget(box, row, column);
    grid->addWidget(field, row, column + 1);
    layerBoxes_[layer - 1] = box;
    layerColours_[layer - 1] = field;
  }
  const struct {
    QCheckBox** box;
    QPushButton** field;
    const char* name;
    QString caption;
    TRgb* colour;
  } specials[] = {{&mask1_, &mask1Colour_, "LS1", tr("Soldermask 1"), &settings_.Mask1Colour},
                  {&mask2_, &mask2Colour_, "LS2", tr("Soldermask 2"), &settings_.Mask2Colour},
                  {&drillings_, &drillingsColour_, "BP1", tr("Drillings"), &settings_.DrillPlanColour}};
  // Soldermask 1, Soldermask 2 and Drillings take rows 4 to 6, below the layer rows, with each box
  // spanning three columns.
  int row = 4;
  for (const auto& s : specials) {
    *s.box = new QCheckBox(s.caption, group);
    (*s.box)->setObjectName(QStringLiteral("CB_") + QLatin1String(s.name));
    *s.field = ColourField(QStringLiteral("P_") + QLatin1String(s.name), group);
    connect(*s.box, &QCheckBox::toggled, this, &PrintDialog::TakeOptions);
    TRgb* colour = s.colour;
    connect(*s.field, &QPushButton::clicked, this, [this, colour] { PickColour(*colour); });
    grid->addWidget(*s.box, row, 0, 1, 3);
    grid->addWidget(*s.field, row, 3);
    ++row;
  }
  return group;
}

QWidget* PrintDialog::BuildOptionGroup() {
  auto* group = new QGroupBox(tr("Options"), this);
  auto* grid = new QGridLayout(group);
  const struct {
    QCheckBox** box;
    const char* name;
    QString caption;
  } boxes[] = {{&mirror_, "CB_Spiegeln", tr("Mirror")},        {&targets_, "CB_Passer", tr("Targets")},
               {&outline_, "CB_Umriss", tr("Board outline")},  {&scanned_, "CB_Vorlage", tr("Scanned copy")},
               {&invert_, "CB_Invers", tr("Invert")},          {&grid_, "CB_Gitter", tr("Grid")},
               {&infoLine_, "CB_Infozeile", tr("Info line")}};
  int i = 0;
  for (const auto& b : boxes) {
    *b.box = new QCheckBox(b.caption, group);
    (*b.box)->setObjectName(QLatin1String(b.name));
    connect(*b.box, &QCheckBox::toggled, this, &PrintDialog::TakeOptions);
    // Columns of four: box i = 5 (Grid) goes to row 1, column 1.
    grid->addWidget(*b.box, i % 4, i / 4);
    ++i;
  }
  return group;
}

QWidget* PrintDialog::BuildScaleGroup() {
  auto* group = new QGroupBox(tr("Scale"), this);
  auto* grid = new QGridLayout(group);
  oneToOne_ = new QRadioButton(tr("1:1"), group);
  oneToOne_->setObjectName(QStringLiteral("RB_11"));
  scaled_ = new QRadioButton(tr("Scale:"), group);
  scaled_->setObjectName(QStringLiteral("RB_Skala"));
  scaleBar_ = new QScrollBar(Qt::Horizontal, group);
  scaleBar_->setObjectName(QStringLiteral("SB_Skala"));
  scaleBar_->setRange(kScalePositionMin, kScalePositionMax);
  scaleBar_->setPageStep(10);
  scaleLabel_ = new QLabel(group);
  scaleLabel_->setObjectName(QStringLiteral("L_Skala"));
  scaleLabel_->setMinimumWidth(40);
  grid->addWidget(oneToOne_, 0, 0, 1, 2);
  grid->addWidget(scaled_, 1, 0);
  grid->addWidget(scaleLabel_, 1, 1);
  grid->addWidget(scaleBar_, 2, 0, 1, 2);
  // Only the 1:1 button is watched; the two buttons switch together, so its toggled signal covers
  // both.
  connect(oneToOne_, &QRadioButton::toggled, this, &PrintDialog::ScaleChanged);
  connect(scaleBar_, &QScrollBar::valueChanged, this, &PrintDialog::ScaleChanged);
  return group;
}

void PrintDialog::FillPrinters() {
  // Blocking the signal stops ChoosePrinter from running on every added item.
  const QSignalBlocker block(printers_);
  printers_->clear();
  const QString standard = QPrinterInfo::defaultPrinterName();
  int chosen = -1;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    // Empty names and a name equal to the PDF marker are skipped, so the marker identifies only
    // the PDF entry.
    if (name.isEmpty() || name == kPdfEntry) continue;
    printers_->addItem(name, name);
    if (name == standard) chosen = printers_->count() - 1;
  }
  printers_->addItem(tr("Print to PDF"), kPdfEntry);
  // ChoosePrinter is called directly because signals are blocked. Without a default printer it
  // takes index 0: the first system printer, or the PDF entry when there is none.
  ChoosePrinter(chosen >= 0 ? chosen : 0);
  printers_->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

bool PrintDialog::PdfChosen() const { return printers_->currentData().toString() == kPdfEntry; }

void PrintDialog::ChoosePrinter(int index) {
  if (index < 0 || index >= printers_->count()) return;
  const QString entry = printers_->itemData(index).toString();
  if (entry == kPdfEntry) {
    // Each choice builds a new QPrinter, so a page set-up made for the previous entry does not
    // carry over.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(entry), QPrinter::HighResolution);
  }
  // The title doubles as the printer name that PrintCommands checks for length; for the PDF entry
  // it is the translated "Print to PDF".
  setWindowTitle(printers_->itemText(index));
  UpdatePreview();
}

void PrintDialog::Prepare(const TPrintSource& source, const std::string& projectFile, bool mil) {
  source_ = source;
  projectFile_ = projectFile;
  options_.Mil = mil;
  ShowOptions();
  UpdatePreview();
}

void PrintDialog::Release() {
  // PrintJob refuses to print while Elements is null, so a released dialog cannot print stale
  // board data.
  source_.Elements = nullptr;
  source_.Templates = nullptr;
}

TPrintSettings PrintDialog::Settings() const {
  // The stored settings are combined with the current grid and info-line choices, the two options
  // kept in the settings.
  TPrintSettings s = settings_;
  s.Gitter = options_.Grid;
  s.Infozeile = options_.InfoLine;
  return s;
}

QPushButton* PrintDialog::Button(const char* objectName) const {
  return findChild<QPushButton*>(QLatin1String(objectName));
}

void PrintDialog::ShowOptions() {
  // While filling_ is set, TakeOptions and ScaleChanged ignore the toggled and valueChanged
  // signals from the controls being written.
  filling_ = true;
  for (int layer = 1; layer <= kLayerCount; ++layer) layerBoxes_[layer - 1]->setChecked(options_.Layers[layer - 1]);
  const std::pair<QCheckBox*, bool> boxes[] = {
      {mask1_, options_.Mask1},       {mask2_, options_.Mask2},         {drillings_, options_.Drillings},
      {mirror_, options_.Mirror},     {targets_, options_.Targets},     {outline_, options_.Outline},
      {scanned_, options_.ScannedCopy}, {invert_, options_.Invert},     {grid_, options_.Grid},
      {infoLine_, options_.InfoLine}};
  for (const auto& [box, on] : boxes) box->setChecked(on);
  (options_.OneToOne ? oneToOne_ : scaled_)->setChecked(true);
  scaleBar_->setValue(options_.ScalePosition);
  scaleBar_->setEnabled(!options_.OneToOne);
  // The label shows the position times five, so position 20 reads "100 %".
  scaleLabel_->setText(QString::number(scaleBar_->value() * 5) + QStringLiteral(" %"));
  filling_ = false;
}

void PrintDialog::TakeOptions() {
  if (filling_) return;
  for (int layer = 1; layer <= kLayerCount; ++layer) options_.Layers[layer - 1] = layerBoxes_[layer - 1]->isChecked();
  options_.Mask1 = mask1_->isChecked();
  options_.Mask2 = mask2_->isChecked();
  options_.Drillings = drillings_->isChecked();
  options_.Mirror = mirror_->isChecked();
  options_.Targets = targets_->isChecked();
  options_.Outline = outline_->isChecked();
  options_.ScannedCopy = scanned_->isChecked();
  options_.Invert = invert_->isChecked();
  options_.Grid = grid_->isChecked();
  options_.InfoLine = infoLine_->isChecked();
  UpdatePreview();
}

void PrintDialog::ScaleChanged() {
  if (filling_) return;
  // ChangeScale may adjust the options, so ShowOptions writes them back to the controls, guarded
  // against re-entry by filling_.
  ChangeScale(options_, oneToOne_->isChecked(), scaleBar_->value());
  ShowOptions();
  UpdatePreview();
}

void PrintDialog::ShowColours() {
  for (int layer = 1; layer <= kLayerCount; ++layer)
    ShowColour(layerColours_[layer - 1], settings_.LayerColours[layer - 1]);
  ShowColour(mask1Colour_, settings_.Mask1Colour);
  ShowColour(mask2Colour_, settings_.Mask2Colour);
  ShowColour(drillingsColour_, settings_.DrillPlanColour);
}

void PrintDialog::PickColour(TRgb& colour) {
  // The picker's custom colours live in the program folder across runs.
  const QString file = QDir(programFolder_).filePath(QString::fromLatin1(kCustomColoursFile));
  // The custom list is loaded before and saved after every pick, even a cancelled one, so changes
  // made in the picker persist.
  std::vector<QColor> custom = LoadCustomColours(file);
  const std::optional<QColor> chosen = colourAsker_.PickColour(this, ToQColor(colour), custom);
  SaveCustomColours(file, custom);
  if (!chosen) return;
  colour = ToRgb(*chosen);
  ShowColours();
  UpdatePreview();
}

void PrintDialog::UpdatePreview() {
  // The page geometry is re-read from the printer on every update, so paper changes from the
  // set-up dialogs show at once.
  if (printer_) page_ = PageGeometryOf(*printer_);
  if (preview_ != nullptr) preview_->UpdatePreview();
}

int PrintDialog::Run(QDialog& dialog) { return runner_ ? runner_(dialog) : dialog.exec(); }

void PrintDialog::Inform(const QString& text) {
  shellAsker_.Message(this, QMessageBox::Information, QStringLiteral("Corvane"), text, QMessageBox::Ok);
}

void PrintDialog::CentreBoard() {
  // The qualified name calls the free function, not this member of the same name.
  corvane::CentreBoard(options_, source_, page_);
  UpdatePreview();
}

void PrintDialog::CopyPreviewToClipboard() {
  // The bitmap uses Settings(), so the current grid and info-line choices are included.
  const QImage picture = PreviewBitmap(source_, options_, Settings());
  if (picture.isNull()) return;
  QApplication::clipboard()->setImage(picture);
  Inform(tr("The bitmap of the preview has been copied to the clipboard."));
}

void PrintDialog::EditCalibration() {
  CalibrationDialog dialog(this);
  dialog.Load(options_.Fx, options_.Fy);
  dialog.SetMessageShower([this](const QString& text) { Inform(text); });
  if (Run(dialog) != QDialog::Accepted) return;
  options_.Fx = dialog.Fx();
  options_.Fy = dialog.Fy();
  UpdatePreview();
}

void PrintDialog::EditTiles() {
  PrintTilingDialog dialog(this);
  dialog.Load(options_);
  if (Run(dialog) != QDialog::Accepted) return;
  dialog.Store(options_);
  UpdatePreview();
}

void PrintDialog::EditOptions() {
  PrintOptionsDialog dialog(this);
  dialog.Load(options_, settings_, options_.Mil);
  if (Run(dialog) != QDialog::Accepted) return;
  dialog.Store(options_, settings_);
  UpdatePreview();
}

void PrintDialog::PrinterSetup() {
  if (!printer_) return;
  // A system printer gets the page set-up dialog.
  if (printer_->outputFormat() == QPrinter::NativeFormat) {
    QPageSetupDialog dialog(printer_.get(), this);
    Run(dialog);
  } else {
    // The page set-up serves only the system's printers; the PDF printer
    // takes its paper from the print dialog.
    QPrintDialog dialog(printer_.get(), this);
    Run(dialog);
  }
  UpdatePreview();
}

bool PrintDialog::PrintJob() {
  // A printer and a prepared, unreleased source are both required.
  if (!printer_ || source_.Elements == nullptr) return false;
  if (PdfChosen()) {
    const QString proposed =
        projectFile_.empty() ? QString() : QFileInfo(QString::fromStdString(projectFile_)).completeBaseName();
    const QString path = shellAsker_.ProposedSaveFileName(this, QString(), proposed,
                                                          DialogFilter(tr("PDF files (*.pdf)|*.pdf")),
                                                          QStringLiteral("pdf"));
    if (path.isEmpty()) return false;
    // ".pdf" is added only when the chosen name has no suffix.
    const QString file = QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
    // The printing system writes the file itself: the open project is checked here.
    if (const IoError e = CheckNotOpenProject(QFile::encodeName(file).toStdString()); !e.ok()) {
      shellAsker_.Message(this, QMessageBox::Warning, QStringLiteral("Corvane"), IoErrorMessage(e), QMessageBox::Ok);
      return false;
    }
    // Setting a file name is what sends the PDF printer's output to that file.
    printer_->setOutputFileName(file);
  }
  printer_->setDocName(PrintDocumentTitle(projectFile_));
  // The wait cursor is restored on both paths before any message box is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QPainter painter;
  const bool started = painter.begin(printer_.get());
  if (started) {
    // The geometry is taken fresh from the printer, and the current date and time are passed for
    // the printed page.
    PrintJobPage(painter, PageGeometryOf(*printer_), source_, options_, Settings(),
                 PrintDateTime(QDateTime::currentDateTime()));
    painter.end();
  }
  QApplication::restoreOverrideCursor();
  if (!started) {
    shellAsker_.Message(this, QMessageBox::Critical, QStringLiteral("Corvane"),
                        tr("The printer could not be started."), QMessageBox::Ok);
    return false;
  }
  return true;
}

}  // namespace corvane

