/*
 * Builds the picture-export dialog: a resolution slider, a choice between colour and black and
 * white, and four labels that show the export's figures. Load stores the board size and sets the
 * caption, the format choice and the start dpi. After that, every settled slider value and every
 * toggle of the colour button recomputes the labels through BitmapFigures, using the stored board
 * size, Dpi() and BlackWhite(). Until Load runs, the board size is 0 by 0.
 */
#include "app/bitmap_export_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace corvane {

BitmapExportDialog::BitmapExportDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BitmapExportDialog"));
  auto* layout = new QVBoxLayout(this);

  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("TB_Resolution"));
  // Page and single step both equal the dpi step, so arrow keys and page keys move by exactly one
  // step.
  slider_->setRange(kExportDpiMin, kExportDpiMax);
  slider_->setSingleStep(kExportDpiStep);
  slider_->setPageStep(kExportDpiStep);
  slider_->setTickInterval(kExportDpiStep * 5);
  slider_->setTickPosition(QSlider::TicksBelow);
  layout->addWidget(slider_);

  auto* format = new QGroupBox(this);
  auto* formatLayout = new QHBoxLayout(format);
  // In the mnemonic text, "&&" is a literal ampersand, so the label reads "B&W" with B as the
  // accelerator.
  coloured_ = new QRadioButton(tr("&Colored"), format);
  coloured_->setObjectName(QStringLiteral("RB_Colored"));
  blackWhite_ = new QRadioButton(tr("&B&&W"), format);
  blackWhite_->setObjectName(QStringLiteral("RB_BW"));
  // Colour is the starting choice, so BlackWhite() is false until the user picks the other button.
  coloured_->setChecked(true);
  formatLayout->addWidget(coloured_);
  formatLayout->addWidget(blackWhite_);
  layout->addWidget(format);

  auto* figures = new QFormLayout;
  size_ = new QLabel(this);
  resolution_ = new QLabel(this);
  pixels_ = new QLabel(this);
  memory_ = new QLabel(this);
  figures->addRow(tr("Size:"), size_);
  figures->addRow(tr("Resolution:"), resolution_);
  figures->addRow(tr("Pixels:"), pixels_);
  figures->addRow(tr("Memory consumption:"), memory_);
  layout->addLayout(figures);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Dragging stops on the 20-dpi steps only.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    // When the value is off a step, setValue writes the snapped value and emits valueChanged
    // again. That second call sees snapped == value and updates the figures, so the labels are
    // computed once for each value the slider settles on.
    const int snapped = SnapExportDpi(value);
    if (snapped != value) {
      slider_->setValue(snapped);
      return;
    }
    UpdateFigures();
  });
  // Only the colour button is connected; because the two buttons are exclusive, it toggles on
  // every change of the choice.
  connect(coloured_, &QRadioButton::toggled, this, &BitmapExportDialog::UpdateFigures);
}

// The board size is stored before setChecked, because setChecked can emit toggled and run
// UpdateFigures, which must already see the new board.
void BitmapExportDialog::Load(TPictureFormat format, int32_t boardWidth, int32_t boardHeight, int dpi) {
  boardWidth_ = boardWidth;
  boardHeight_ = boardHeight;
  switch (format) {
    case TPictureFormat::Gif:
      setWindowTitle(tr("GIF-Export"));
      break;
    case TPictureFormat::Jpg:
      setWindowTitle(tr("JPG-Export"));
      break;
    case TPictureFormat::Png:
      setWindowTitle(tr("PNG-Export"));
      break;
    default:
      setWindowTitle(tr("Bitmap export (all visible layers)"));
      break;
  }
  const bool bmp = format == TPictureFormat::Bmp;
  // Black and white exists only for BMP. Other formats force colour and disable the BW button,
  // while BMP keeps the previous choice.
  if (!bmp) coloured_->setChecked(true);
  blackWhite_->setEnabled(bmp);
  {
    // The blocker stops the snap lambda for this programmatic set, so UpdateFigures below runs
    // once with the final dpi.
    const QSignalBlocker block(slider_);
    slider_->setValue(SnapExportDpi(dpi));
  }
  UpdateFigures();
}

int BitmapExportDialog::Dpi() const { return slider_->value(); }

// A disabled BW button counts as colour even if it is still checked.
bool BitmapExportDialog::BlackWhite() const { return blackWhite_->isEnabled() && blackWhite_->isChecked(); }

TBitmapFigures BitmapExportDialog::Figures() const {
  return BitmapFigures(boardWidth_, boardHeight_, Dpi(), BlackWhite());
}

void BitmapExportDialog::UpdateFigures() {
  const TBitmapFigures f = Figures();
  size_->setText(QString::fromStdString(f.Size));
  resolution_->setText(QString::fromStdString(f.Resolution));
  pixels_->setText(QString::fromStdString(f.Pixels));
  memory_->setText(QString::fromStdString(f.Memory));
}

}  // namespace corvane
