/*
 * Edits the properties of a vector text: text, height, stroke weight, style, angle, mirroring and
 * automatic numbering. Text crosses the dialog as code page 1252 bytes and is converted to and
 * from QString at Load and Store. Load clamps or folds every incoming value into the field's
 * range, and Store returns the height in hundredths of a millimetre. When the height limit is on,
 * the minimum for the chosen stroke is enforced both when the height field loses focus and on OK
 * before the dialog closes.
 */
#include "app/text_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help_window.h"

#include "core/units.h"
#include "geom/text_numbering.h"
#include "io/cp1252.h"

namespace corvane {

// Each byte becomes exactly one QChar through Cp1252ToUnicode, so the result has as many
// characters as the input has bytes.
QString Cp1252ToQString(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (unsigned char c : text) out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(c))));
  return out;
}

// Reverses the mapping by searching all 256 bytes for each character and taking the first match; a
// character no byte maps to becomes '?'.
std::string QStringToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    char byte = '?';
    for (int b = 0; b < 256; ++b) {
      if (Cp1252ToUnicode(static_cast<unsigned char>(b)) == ch.unicode()) {
        byte = static_cast<char>(b);
        break;
      }
    }
    out.push_back(byte);
  }
  return out;
}

TextDialog::TextDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Text properties"));

  auto* textGroup = new QGroupBox(tr("Text"), this);
  text_ = new QLineEdit(textGroup);
  text_->setMaxLength(kMaxTextLength);
  (new QVBoxLayout(textGroup))->addWidget(text_);

  auto* heightGroup = new QGroupBox(tr("Height (mm)"), this);
  height_ = new QDoubleSpinBox(heightGroup);
  height_->setDecimals(1);
  height_->setSingleStep(0.1);
  height_->setRange(kMinHeightMm, kMaxHeightMm);
  height_->setValue(5.0);
  // The filter on this field lets losing focus run ApplyHeightLimit.
  height_->installEventFilter(this);
  (new QVBoxLayout(heightGroup))->addWidget(height_);

  auto* widthGroup = new QGroupBox(tr("Width"), this);
  thin_ = new QRadioButton(tr("&Thin"), widthGroup);
  normal_ = new QRadioButton(tr("Normal"), widthGroup);
  bold_ = new QRadioButton(tr("&Bold"), widthGroup);
  auto* widthLayout = new QVBoxLayout(widthGroup);
  for (QRadioButton* b : {thin_, normal_, bold_}) widthLayout->addWidget(b);

  auto* styleGroup = new QGroupBox(tr("Style"), this);
  narrow_ = new QRadioButton(tr("Narrow"), styleGroup);
  styleNormal_ = new QRadioButton(tr("Normal"), styleGroup);
  wide_ = new QRadioButton(tr("Wide"), styleGroup);
  auto* styleLayout = new QVBoxLayout(styleGroup);
  for (QRadioButton* b : {narrow_, styleNormal_, wide_}) styleLayout->addWidget(b);

  auto* orientationGroup = new QGroupBox(tr("Orientation"), this);
  angle_ = new QSpinBox(orientationGroup);
  angle_->setRange(0, 359);
  angle_->setSuffix(QStringLiteral("°"));
  auto* orientationLayout = new QGridLayout(orientationGroup);
  orientationLayout->addWidget(angle_, 0, 0, 1, 4);
  const int angles[] = {0, 90, 180, 270};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::number(angles[i]) + QStringLiteral("°"), orientationGroup);
    // Not auto-default, so pressing Enter in the dialog triggers OK rather than whichever angle
    // button last had focus.
    button->setAutoDefault(false);
    // Each button captures its own angle by value, so 90 always sets 90.
    connect(button, &QPushButton::clicked, this, [this, a = angles[i]] { angle_->setValue(a); });
    orientationLayout->addWidget(button, 1, i);
  }

  auto* mirrorGroup = new QGroupBox(tr("Mirror"), this);
  horizontal_ = new QCheckBox(tr("Horizontal"), mirrorGroup);
  vertical_ = new QCheckBox(tr("Vertical"), mirrorGroup);
  auto* mirrorLayout = new QVBoxLayout(mirrorGroup);
  mirrorLayout->addWidget(horizontal_);
  mirrorLayout->addWidget(vertical_);

  auto* autoGroup = new QGroupBox(tr("Automatic"), this);
  addNumber_ = new QCheckBox(tr("Add number"), autoGroup);
  startAt_ = new QSpinBox(autoGroup);
  startAt_->setRange(TTextNumbering::kMinStart, TTextNumbering::kMaxStart);
  auto* autoLayout = new QGridLayout(autoGroup);
  autoLayout->addWidget(addNumber_, 0, 0, 1, 2);
  autoLayout->addWidget(new QLabel(tr("Start at:"), autoGroup), 1, 0);
  autoLayout->addWidget(startAt_, 1, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Runs before accept because the height field may still hold focus, so no focus-out has
    // applied the limit yet when Store reads it.
    ApplyHeightLimit();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  AddHelpButton(buttons, this, kHelpText);

  auto* grid = new QGridLayout(this);
  grid->addWidget(textGroup, 0, 0, 1, 3);
  grid->addWidget(heightGroup, 1, 0);
  grid->addWidget(widthGroup, 1, 1);
  grid->addWidget(styleGroup, 1, 2);
  grid->addWidget(orientationGroup, 2, 0);
  grid->addWidget(mirrorGroup, 2, 1);
  grid->addWidget(autoGroup, 2, 2);
  grid->addWidget(buttons, 3, 0, 1, 3);

  Load(TTextDialogParams{});
}

void TextDialog::Load(const TTextDialogParams& params) {
  text_->setText(Cp1252ToQString(params.Text).left(kMaxTextLength));
  // Height arrives in hundredths of a millimetre: 250 shows 2.5 mm, and 3 would be raised to 0.1
  // mm. Weight and style below fold out-of-range values to the nearest end: 0 or less is
  // thin/narrow, 2 or more bold/wide, anything else normal.
  height_->setValue(std::clamp(params.Height / 100.0, kMinHeightMm, kMaxHeightMm));
  (params.Weight <= 0 ? thin_ : params.Weight >= 2 ? bold_ : normal_)->setChecked(true);
  (params.Style <= 0 ? narrow_ : params.Style >= 2 ? wide_ : styleNormal_)->setChecked(true);
  // C++ % keeps the sign of the left operand, so adding 360 before the second % folds negative
  // angles: -90 gives (-90 + 360) % 360 = 270.
  angle_->setValue(((params.Angle % 360) + 360) % 360);
  horizontal_->setChecked(params.MirrorH);
  vertical_->setChecked(params.MirrorV);
  addNumber_->setChecked(params.AddNumber);
  startAt_->setValue(std::clamp(params.StartAt, TTextNumbering::kMinStart, TTextNumbering::kMaxStart));
}

void TextDialog::LoadForEdit(const TTextDialogParams& params) {
  Load(params);
  // Cleared after Load so an edited text comes back from Store with numbering off, whatever the
  // params held.
  addNumber_->setChecked(false);
}

// 0 for thin, 2 for bold and 1 otherwise, the same codes Load accepts as Weight.
int TextDialog::StrokeStyle() const { return thin_->isChecked() ? 0 : bold_->isChecked() ? 2 : 1; }

TTextDialogParams TextDialog::Store() const {
  TTextDialogParams p;
  p.Text = QStringToCp1252(text_->text());
  // Back to hundredths of a millimetre, e.g. 2.5 mm gives 250.
  p.Height = Rnd(height_->value() * 100.0);
  p.Weight = StrokeStyle();
  p.Style = narrow_->isChecked() ? 0 : wide_->isChecked() ? 2 : 1;
  p.Angle = angle_->value();
  p.MirrorH = horizontal_->isChecked();
  p.MirrorV = vertical_->isChecked();
  p.AddNumber = addNumber_->isChecked();
  p.StartAt = startAt_->value();
  return p;
}

double TextDialog::MinLimitedHeightMm(int strokeStyle) {
  switch (strokeStyle) {
    case 0: return 2.5;
    case 2: return 1.0;
    default: return 1.5;
  }
}

// Does nothing while the setting is off.
void TextDialog::ApplyHeightLimit() {
  if (!limitHeight_) return;
  // Commits typed but unconfirmed text first, so the check sees what the user entered.
  height_->interpretText();
  const double minimum = MinLimitedHeightMm(StrokeStyle());
  // Only raises the height, never lowers it: thin at 1.8 mm becomes 2.5 mm, bold at 1.8 mm stays.
  if (height_->value() < minimum) height_->setValue(minimum);
}

void TextDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // After the base event so every opening starts with the whole text selected and typing replaces
  // it.
  text_->setFocus(Qt::OtherFocusReason);
  text_->selectAll();
}

bool TextDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == height_ && event->type() == QEvent::FocusOut) ApplyHeightLimit();
  // The filter never swallows the event; it only reacts to the height field losing focus.
  return QDialog::eventFilter(watched, event);
}

}  // namespace corvane
