/*
 * Builds the three small dialogs of printing and moves plain values between their fields and the
 * print options and settings. Lengths are stored in world units of a hundredth of a millimetre:
 * World multiplies millimetres by 100 and rounds. The length fields show millimetres, or mil where
 * Load asks for it. Each dialog fills itself with defaults in its constructor. Callers then Load
 * values, run the dialog, and after OK read the results back with Store or with Fx and Fy. The
 * calibration dialog checks its input in accept and stays open when the values are bad.
 */
#include "app/print_sub_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/size_fields.h"
#include "render/number_format.h"

namespace corvane {

namespace {

// A factor with up to 5 decimals, trailing zeros dropped.
QString FactorText(double f) {
  // After stripping, a fixed text of 1.25000 becomes 1.25, and 1.00000 loses its zeros and then
  // its point, giving 1.
  std::string s = FormatFixed(f, 5);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return QString::fromStdString(s);
}

// Rounds to the nearest world unit. For example, 1.234 mm gives 123.4, which becomes 123.
int32_t World(double mm) { return static_cast<int32_t>(std::nearbyint(mm * 100.0)); }

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  // The print dialog's own translations of the two buttons.
  buttons->addButton(QCoreApplication::translate("corvane::PrintDialog", "&OK"), QDialogButtonBox::AcceptRole)
      ->setDefault(true);
  buttons->addButton(QCoreApplication::translate("corvane::PrintDialog", "&Cancel"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

// The field works in millimetres. Min, max and step are in millimetres, and decimals sets how many
// places it shows.
TLaySpinEdit* LengthField(const char* name, double min, double max, double step, int decimals, QWidget* parent) {
  auto* field = new TLaySpinEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->SetFormat(min, max, step, decimals);
  field->SetMitEinheit(true);
  return field;
}

}  // namespace

CalibrationDialog::CalibrationDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TKalibrierDlg"));
  setWindowTitle(tr("Printer calibration"));
  auto* text = new QLabel(tr("Some printers may produce insignificant distortions. You may enter horizontal or "
                             "vertical correction factors. Factors greater than 1 will stretch and factors smaller "
                             "than 1 will jolt the printout."),
                          this);
  text->setWordWrap(true);
  text->setMinimumWidth(320);
  x_ = new QLineEdit(this);
  x_->setObjectName(QStringLiteral("E_X"));
  y_ = new QLineEdit(this);
  y_->setObjectName(QStringLiteral("E_Y"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Horizontal (X):"), this), 0, 0);
  grid->addWidget(x_, 0, 1);
  grid->addWidget(new QLabel(tr("Vertical (Y)"), this), 1, 0);
  grid->addWidget(y_, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(grid);
  layout->addWidget(OkCancel(this));
  // The starting factors are 1 and 1, meaning no correction, until the caller loads its own.
  Load(1.0, 1.0);
}

void CalibrationDialog::Load(double fx, double fy) {
  fx_ = fx;
  fy_ = fy;
  x_->setText(FactorText(fx));
  y_->setText(FactorText(fy));
}

void CalibrationDialog::accept() {
  const std::optional<double> fx = ParseDecimal(x_->text().toStdString());
  const std::optional<double> fy = ParseDecimal(y_->text().toStdString());
  // Both fields must parse, and ValidCalibration must accept the pair; the refusal text names 0.8
  // to 1.2 as the allowed range.
  if (!fx || !fy || !ValidCalibration(*fx, *fy)) {
    const QString message = tr("Please enter values from 0.8 to 1.2");
    // A shower set by the caller replaces the message box, so tests can record the refusal without
    // a modal box.
    if (shower_)
      shower_(message);
    else
      QMessageBox::information(this, QStringLiteral("Corvane"), message);
    // Returning without QDialog::accept keeps the dialog open. Fx and Fy also keep their earlier
    // values.
    return;
  }
  // The factors are taken only here, on a valid OK, so cancelling leaves the loaded values in Fx
  // and Fy.
  fx_ = *fx;
  fy_ = *fy;
  QDialog::accept();
}

PrintTilingDialog::PrintTilingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TDruckKachelDlg"));
  setWindowTitle(tr("Tile"));
  x_ = new QSpinBox(this);
  x_->setObjectName(QStringLiteral("SE_X"));
  y_ = new QSpinBox(this);
  y_->setObjectName(QStringLiteral("SE_Y"));
  // At least one tile in each direction is required; one by one is a single copy.
  for (QSpinBox* box : {x_, y_}) box->setRange(1, kTilesMax);
  // The distance is always given in millimetres.
  distance_ = LengthField("SE_Abstand", 0.0, kTileGapMax / 100.0, 0.1, 1, this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Number of tiles"), this), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("X:"), this), 1, 0);
  grid->addWidget(x_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Y:"), this), 2, 0);
  grid->addWidget(y_, 2, 1);
  grid->addWidget(new QLabel(tr("Distance between tiles"), this), 3, 0, 1, 2);
  grid->addWidget(distance_, 4, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(OkCancel(this));
  Load(TPrintOptions{});
}

void PrintTilingDialog::Load(const TPrintOptions& options) {
  x_->setValue(options.TilesX);
  y_->setValue(options.TilesY);
  // TileGap is in world units, and the field shows millimetres: 250 is shown as 2.5.
  distance_->SetValue(options.TileGap / 100.0);
}

void PrintTilingDialog::Store(TPrintOptions& options) const {
  options.TilesX = x_->value();
  options.TilesY = y_->value();
  // One decimal of a millimetre: the gap is a multiple of 10 world units.
  options.TileGap = World(std::nearbyint(distance_->GetValue() * 10.0) / 10.0);
}

PrintOptionsDialog::PrintOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TDruckOptionenDlg"));
  setWindowTitle(tr("Options"));
  padsOn_ = new QCheckBox(tr("Pads"), this);
  padsOn_->setObjectName(QStringLiteral("CB_LA"));
  smdOn_ = new QCheckBox(tr("SMD-Pads"), this);
  smdOn_->setObjectName(QStringLiteral("CB_SMD"));
  othersOn_ = new QCheckBox(tr("Others"), this);
  othersOn_->setObjectName(QStringLiteral("CB_Sonstige"));
  // Each growth field's limits come from its world-unit constants divided by 100, so the field
  // works in millimetres with two decimals.
  pads_ = LengthField("SE_LS_LA", kMaskGrowPadMin / 100.0, kMaskGrowPadMax / 100.0, 0.01, 2, this);
  smd_ = LengthField("SE_LS_SMD", kMaskGrowSmdMin / 100.0, kMaskGrowSmdMax / 100.0, 0.01, 2, this);
  others_ = LengthField("SE_LS_Sonstige", kMaskGrowOtherMin / 100.0, kMaskGrowOtherMax / 100.0, 0.01, 2, this);
  textHeight_ =
      LengthField("SE_BP_Height", kDrillTextHeightMin / 100.0, kDrillTextHeightMax / 100.0, 0.1, 1, this);

  auto* mask = new QGroupBox(tr("Soldermask"), this);
  auto* maskGrid = new QGridLayout(mask);
  maskGrid->addWidget(new QLabel(tr("Offset:"), mask), 0, 1);
  // One row per mask kind pairs a check box with its growth field. Every box is wired to
  // FollowBoxes, so its field is enabled or disabled as the box is toggled.
  const struct {
    QCheckBox* box;
    TLaySpinEdit* field;
  } rows[] = {{padsOn_, pads_}, {smdOn_, smd_}, {othersOn_, others_}};
  int row = 1;
  for (const auto& r : rows) {
    maskGrid->addWidget(r.box, row, 0);
    maskGrid->addWidget(r.field, row, 1);
    connect(r.box, &QCheckBox::toggled, this, &PrintOptionsDialog::FollowBoxes);
    ++row;
  }
  auto* drill = new QGroupBox(tr("Drillings"), this);
  auto* drillGrid = new QGridLayout(drill);
  drillGrid->addWidget(new QLabel(tr("Textheight:"), drill), 0, 0);
  drillGrid->addWidget(textHeight_, 0, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mask);
  layout->addWidget(drill);
  layout->addWidget(OkCancel(this));
  Load(TPrintOptions{}, TPrintSettings{}, false);
}

void PrintOptionsDialog::Load(const TPrintOptions& options, const TPrintSettings& settings, bool mil) {
  // The unit is switched on all four fields before the values are set.
  for (TLaySpinEdit* field : {pads_, smd_, others_, textHeight_}) field->SetMIL(mil);
  // The growths and the text height come from the settings, in world units; the three switches
  // come from the options.
  pads_->SetValue(settings.LS_LA / 100.0);
  smd_->SetValue(settings.LS_SMD / 100.0);
  others_->SetValue(settings.LS_Sonstige / 100.0);
  textHeight_->SetValue(settings.BP_Height / 100.0);
  padsOn_->setChecked(options.MaskPads);
  smdOn_->setChecked(options.MaskSmdPads);
  othersOn_->setChecked(options.MaskOthers);
  // Called directly because setChecked emits toggled only when the state changes. A box already in
  // the right state would otherwise leave its field's enabled state stale.
  FollowBoxes();
}

void PrintOptionsDialog::Store(TPrintOptions& options, TPrintSettings& settings) const {
  // Each field value in millimetres is rounded to whole world units. A disabled field's value is
  // still stored.
  settings.LS_LA = World(pads_->GetValue());
  settings.LS_SMD = World(smd_->GetValue());
  settings.LS_Sonstige = World(others_->GetValue());
  settings.BP_Height = World(textHeight_->GetValue());
  options.MaskPads = padsOn_->isChecked();
  options.MaskSmdPads = smdOn_->isChecked();
  options.MaskOthers = othersOn_->isChecked();
}

void PrintOptionsDialog::FollowBoxes() {
  pads_->SetEnabled(padsOn_->isChecked());
  smd_->SetEnabled(smdOn_->isChecked());
  others_->SetEnabled(othersOn_->isChecked());
}

}  // namespace corvane

