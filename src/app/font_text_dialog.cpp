/*
 * Implements the font-text dialog: a line edit limited to kMaxTextLength characters, a height spin
 * box in millimetres and four orientation radio buttons. Load converts code page 1252 text and the
 * stored font height into widget values. Store converts them back, using the same screen
 * resolution fixed at construction. The constructor ends by loading default parameters, so the
 * widgets always start in a defined state.
 */
#include "app/font_text_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/text_dialog.h"
#include "geom/font_text_height.h"

namespace corvane {
namespace {

constexpr double kMinHeightMm = 1.0;
constexpr double kMaxHeightMm = 99.9;
constexpr double kFallbackPpi = 96.0;
constexpr int kOrientations[4] = {0, 90, 180, 270};

}  // namespace

FontTextDialog::FontTextDialog(double ppi, QWidget* parent)
    : QDialog(parent), ppi_(ValidScreenResolution(ppi) ? ppi : kFallbackPpi) {
  setWindowTitle(tr("Text input"));
  text_ = new QLineEdit(this);
  text_->setMaxLength(kMaxTextLength);
  height_ = new QDoubleSpinBox(this);
  height_->setDecimals(1);
  height_->setRange(kMinHeightMm, kMaxHeightMm);
  height_->setSuffix(QStringLiteral(" mm"));
  auto* orientation = new QGroupBox(tr("Orientation"), this);
  auto* orientationLayout = new QHBoxLayout(orientation);
  for (int i = 0; i < 4; ++i) {
    // All four buttons share the group box as parent and are therefore exclusive.
    orientation_[i] = new QRadioButton(QString::number(kOrientations[i]) + QStringLiteral("°"), orientation);
    orientationLayout->addWidget(orientation_[i]);
  }
  auto* form = new QFormLayout;
  form->addRow(tr("Text"), text_);
  form->addRow(tr("Height"), height_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(orientation);
  layout->addWidget(buttons);
  Load(TFontTextParams{});
}

void FontTextDialog::Load(const TFontTextParams& params) {
  // Cuts the converted text to the 15-character limit of the field.
  text_->setText(Cp1252ToQString(params.Text).left(kMaxTextLength));
  const double mm = FontTextHeightMm(params.FontHeight, ppi_);
  // A converted height outside 1.0 to 99.9 mm is shown as the nearest limit.
  height_->setValue(std::clamp(mm, kMinHeightMm, kMaxHeightMm));
  int chosen = 0;
  for (int i = 0; i < 4; ++i)
    if (params.Rotation == kOrientations[i]) chosen = i;
  orientation_[chosen]->setChecked(true);
}

double FontTextDialog::HeightMm() const { return height_->value(); }

TFontTextParams FontTextDialog::Store() const {
  TFontTextParams p;
  p.Text = QStringToCp1252(text_->text());
  // The height is taken from the spin box, which holds one decimal.
  p.FontHeight = FontTextWert1(height_->value(), ppi_);
  for (int i = 0; i < 4; ++i)
    if (orientation_[i]->isChecked()) p.Rotation = kOrientations[i];
  return p;
}

}  // namespace corvane
