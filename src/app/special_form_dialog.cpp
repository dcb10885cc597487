/*
 * Builds the two-page dialog of the special-form tool: an equilateral polygon page (corners,
 * radius, line width, angle offset, fill) and a spiral page (start radius, distance, track width,
 * turns). The lengths are TLaySpinEdit fields, so callers pass and get millimetres whatever unit
 * is shown; the angle offset and turns are plain spin boxes. Load fills every field and picks the
 * tab, Store reads them back with the page taken from the current tab, and SetMil switches only
 * the length fields.
 */
#include "app/special_form_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/help_window.h"
#include "app/size_fields.h"

namespace corvane {

namespace {

// The step follows the decimals: one decimal gives 0.1 mm steps, any other count 0.01 mm, so the
// two-decimal width fields step by 0.01.
TLaySpinEdit* LengthField(const char* name, double min, double max, int decimals, QWidget* parent) {
  auto* field = new TLaySpinEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->SetFormat(min, max, decimals == 1 ? 0.1 : 0.01, decimals);
  return field;
}

// One decimal and a step of 1.0 whatever the range; used for the angle offset (-180..180) and the
// turns (1..99.9).
QDoubleSpinBox* NumberField(const char* name, double min, double max, QWidget* parent) {
  auto* field = new QDoubleSpinBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setRange(min, max);
  field->setDecimals(1);
  field->setSingleStep(1.0);
  return field;
}

}  // namespace

SpecialFormDialog::SpecialFormDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TVielEckDlg"));
  setWindowTitle(tr("Special forms"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  layout->addWidget(pages_);

  auto* polygon = new QWidget(pages_);
  polygon->setObjectName(QStringLiteral("TS_Vieleck"));
  auto* pf = new QFormLayout(polygon);
  corners_ = new QSpinBox(polygon);
  corners_->setObjectName(QStringLiteral("SE_Ecken"));
  corners_->setRange(1, 99);
  radius_ = LengthField("SE_Radius", 1, 149.9, 1, polygon);
  width_ = LengthField("SE_Linienbreite", 0, 99.99, 2, polygon);
  offset_ = NumberField("SE_Winkeloffset", -180, 180, polygon);
  fill_ = new QCheckBox(tr("&Fill"), polygon);
  fill_->setObjectName(QStringLiteral("CB_Gefuellt"));
  pf->addRow(tr("Number of corners:"), corners_);
  pf->addRow(tr("Radius:"), radius_);
  pf->addRow(tr("Line width:"), width_);
  pf->addRow(tr("Angle offset (\u00b0):"), offset_);
  pf->addRow(fill_);
  pages_->addTab(polygon, tr("Equil. polygon"));

  auto* spiral = new QWidget(pages_);
  spiral->setObjectName(QStringLiteral("TS_Spirale"));
  auto* sf = new QFormLayout(spiral);
  start_ = LengthField("SE_Spirale_Startradius", 0.1, 149.9, 1, spiral);
  distance_ = LengthField("SE_Spirale_Abstand", 0.1, 99.9, 1, spiral);
  spiralWidth_ = LengthField("SE_Spirale_Linienbreite", 0, 99.99, 2, spiral);
  turns_ = NumberField("SE_Spirale_Umdrehungen", 1, 99.9, spiral);
  sf->addRow(tr("Start radius:"), start_);
  sf->addRow(tr("Distance:"), distance_);
  sf->addRow(tr("Track width:"), spiralWidth_);
  sf->addRow(tr("Turns:"), turns_);
  pages_->addTab(spiral, tr("Spiral"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  AddHelpButton(buttons, this, kHelpSpecialForms);
  layout->addWidget(buttons);

  // Filling from default params here means the fields hold defined values even if the dialog is
  // shown before any caller's Load.
  Load(TSpecialFormParams{});
}

void SpecialFormDialog::Load(const TSpecialFormParams& params) {
  const TPolygonParams& p = params.Polygon;
  corners_->setValue(p.Corners);
  radius_->SetValue(p.Radius);
  width_->SetValue(p.Width);
  offset_->setValue(p.Offset);
  fill_->setChecked(p.Fill);
  const TSpiralParams& s = params.Spiral;
  start_->SetValue(s.Start);
  distance_->SetValue(s.Distance);
  spiralWidth_->SetValue(s.Width);
  turns_->setValue(s.Turns);
  // Any page other than Spiral shows the first tab, the polygon.
  pages_->setCurrentIndex(params.Page == TSpecialFormPage::Spiral ? 1 : 0);
}

TSpecialFormParams SpecialFormDialog::Store() const {
  TSpecialFormParams params;
  // Index 1 is the spiral because its tab was added second; any other index counts as the polygon.
  params.Page = pages_->currentIndex() == 1 ? TSpecialFormPage::Spiral : TSpecialFormPage::Polygon;
  // Braced values go to the members in their declared order, so these lists must follow the
  // declarations of TPolygonParams and TSpiralParams.
  params.Polygon = {corners_->value(), radius_->GetValue(), width_->GetValue(), offset_->value(), fill_->isChecked()};
  params.Spiral = {start_->GetValue(), distance_->GetValue(), spiralWidth_->GetValue(), turns_->value()};
  return params;
}

void SpecialFormDialog::SetMil(bool on) {
  // The angle offset and turns are not lengths and keep their values; the length fields still give
  // millimetres afterwards, only the shown unit changes.
  for (TLaySpinEdit* field : {radius_, width_, start_, distance_, spiralWidth_}) field->SetMIL(on);
}

}  // namespace corvane
