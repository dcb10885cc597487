/*
 * Implements the footprint wizard: a type combo with a thumbnail, pad kind and pad size fields,
 * spacing and count fields, a pad total and a live preview. Every change of the type, pad kind or
 * a field calls Refresh. Refresh reads all widgets through Store, enables only the fields the type
 * and pad kind use, and redraws two images: the thumbnail from the type's default parameters and
 * the preview from the current ones. Load sets the widgets while loading_ is true, so the signals
 * their setters emit do not refresh once per field; a single Refresh follows. SetLayer and
 * SetScheme store what both drawings use and redraw them.
 */
#include "app/footprint_wizard_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help_window.h"
#include "app/size_fields.h"
#include "core/element_list.h"
#include "core/layers.h"
#include "geom/element_bounds.h"
#include "render/canvas.h"
#include "render/macro_preview.h"
#include "render/render_context.h"

namespace corvane {

namespace {

// Fixed pixel sizes of the preview label and the type thumbnail; the images are rendered at
// exactly these sizes.
constexpr QSize kPreviewSize(260, 200);
constexpr QSize kPictureSize(72, 72);

TLaySpinEdit* LengthField(const char* name, double max, QWidget* parent) {
  auto* field = new TLaySpinEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->SetFormat(0, max, 0.01, 2);
  return field;
}

// Pad counts range from 1 to 99, so a row never has zero pads.
QSpinBox* CountField(const char* name, QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setRange(1, 99);
  return field;
}

// Checkable and later put in an exclusive group, so exactly one pad kind stays checked once one is
// set.
QToolButton* PadButton(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setCheckable(true);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

// Copies the pads into a temporary element list for the preview renderer. The same layer is used
// for the drawing and the scheme lookup.
QImage FootprintImage(const std::vector<TObjekt>& pads, QSize size, const TFarbschema& scheme, uint8_t layer) {
  ElementList list;
  for (const TObjekt& pad : pads) list.Add(pad);
  return MacroPreviewImage(list, size, scheme, layer);
}

FootprintWizardDialog::FootprintWizardDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TBTWizardDlg"));
  setWindowTitle(tr("Footprint-Wizard"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  layout->addLayout(left);

  type_ = new QComboBox(this);
  type_->setObjectName(QStringLiteral("CB_Typ"));
  type_->addItems({tr("Single row (SIP)"), tr("Dual row (DIP)"), tr("Square (QUAD)"), tr("Single circular"),
                   tr("Dual circular")});
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("TypePicture"));
  picture_->setFixedSize(kPictureSize);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(type_);
  typeRow->addWidget(picture_);
  left->addLayout(typeRow);

  auto* pads = new QGroupBox(tr("Pads"), this);
  auto* pg = new QGridLayout(pads);
  round_ = PadButton("SB_Rund", tr("Through-hole"), pads);
  smd_ = PadButton("SB_SMD", tr("SMD"), pads);
  // Because the group is exclusive, any switch of pad kind toggles round_. That is why only
  // round_'s toggled signal is connected to Refresh.
  auto* kinds = new QButtonGroup(this);
  kinds->setExclusive(true);
  kinds->addButton(round_);
  kinds->addButton(smd_);
  outer_ = LengthField("SE_XPad", 99.9, pads);
  drill_ = LengthField("SE_YPad", 99.9, pads);
  smdX_ = LengthField("SE_SMDX", 99.9, pads);
  smdY_ = LengthField("SE_SMDY", 99.9, pads);
  pg->addWidget(round_, 0, 0);
  pg->addWidget(new QLabel(tr("Outer diameter:"), pads), 0, 1);
  pg->addWidget(outer_, 0, 2);
  pg->addWidget(new QLabel(tr("Drill:"), pads), 1, 1);
  pg->addWidget(drill_, 1, 2);
  pg->addWidget(smd_, 2, 0);
  pg->addWidget(new QLabel(tr("Width:"), pads), 2, 1);
  pg->addWidget(smdX_, 2, 2);
  pg->addWidget(new QLabel(tr("Height:"), pads), 3, 1);
  pg->addWidget(smdY_, 3, 2);
  left->addWidget(pads);

  auto* grid = new QGridLayout;
  d_ = LengthField("SE_D", 499.99, this);
  y_ = LengthField("SE_Y", 99.99, this);
  x_ = LengthField("SE_X", 99.99, this);
  horizontal_ = CountField("SE_HAnz", this);
  vertical_ = CountField("SE_VAnz", this);
  yLabel_ = new QLabel(tr("Y:"), this);
  xLabel_ = new QLabel(tr("X:"), this);
  verticalLabel_ = new QLabel(tr("Vertical:"), this);
  grid->addWidget(new QLabel(tr("d:"), this), 0, 0);
  grid->addWidget(d_, 0, 1);
  grid->addWidget(yLabel_, 1, 0);
  grid->addWidget(y_, 1, 1);
  grid->addWidget(xLabel_, 2, 0);
  grid->addWidget(x_, 2, 1);
  grid->addWidget(new QLabel(tr("Horizontal:"), this), 3, 0);
  grid->addWidget(horizontal_, 3, 1);
  grid->addWidget(verticalLabel_, 4, 0);
  grid->addWidget(vertical_, 4, 1);
  left->addLayout(grid);

  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("L_Total"));
  auto* defaults = new QPushButton(tr("Default"), this);
  defaults->setObjectName(QStringLiteral("B_Default"));
  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(total_);
  totalRow->addStretch();
  totalRow->addWidget(defaults);
  left->addLayout(totalRow);

  auto* right = new QVBoxLayout;
  layout->addLayout(right);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("PB_Vorschau"));
  preview_->setFixedSize(kPreviewSize);
  right->addWidget(preview_);
  right->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  AddHelpButton(buttons, this, kHelpFootprintWizard);
  right->addWidget(buttons);

  connect(type_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(round_, &QToolButton::toggled, this, [this] { Refresh(); });
  for (TLaySpinEdit* field : {outer_, drill_, smdX_, smdY_, d_, y_, x_})
    connect(field, &TLaySpinEdit::EditChange, this, [this] { Refresh(); });
  for (QSpinBox* field : {horizontal_, vertical_})
    connect(field, &QSpinBox::valueChanged, this, [this] { Refresh(); });
  // Keeps the current type, lets SetFootprintDefaults fill in the values for that type, and loads
  // the result into the widgets.
  connect(defaults, &QPushButton::clicked, this, [this] {
    TFootprintParams p = Store();
    SetFootprintDefaults(p, p.Type);
    Load(p);
  });

  // Loads the defaults with whatever layer_ and scheme_ hold at this point; the host sets both
  // before each exec.
  Load(DefaultFootprint());
}

void FootprintWizardDialog::Load(const TFootprintParams& p) {
  loading_ = true;
  // setCurrentIndex emits currentIndexChanged, but Refresh returns at once while loading_ is set.
  type_->setCurrentIndex(static_cast<int>(p.Type));
  (p.Smd ? smd_ : round_)->setChecked(true);
  outer_->SetValue(p.Outer);
  drill_->SetValue(p.Drill);
  smdX_->SetValue(p.SmdX);
  smdY_->SetValue(p.SmdY);
  d_->SetValue(p.D);
  x_->SetValue(p.X);
  y_->SetValue(p.Y);
  horizontal_->setValue(p.Horizontal);
  vertical_->setValue(p.Vertical);
  loading_ = false;
  Refresh();
}

TFootprintParams FootprintWizardDialog::Store() const {
  TFootprintParams p;
  // Clamping keeps the cast valid: an empty combo reports -1, which becomes type 0.
  p.Type = static_cast<TFootprintType>(std::clamp(type_->currentIndex(), 0, kFootprintTypeCount - 1));
  p.Smd = smd_->isChecked();
  p.Outer = outer_->GetValue();
  p.Drill = drill_->GetValue();
  p.SmdX = smdX_->GetValue();
  p.SmdY = smdY_->GetValue();
  p.D = d_->GetValue();
  p.X = x_->GetValue();
  p.Y = y_->GetValue();
  p.Horizontal = horizontal_->value();
  p.Vertical = vertical_->value();
  return p;
}

// Builds the pads from the current values on the layer given by SetLayer.
std::vector<TObjekt> FootprintWizardDialog::Footprint() const { return MakeFootprint(Store(), layer_); }

// Only the length fields switch units; the two count fields have none.
void FootprintWizardDialog::SetMil(bool on) {
  for (TLaySpinEdit* field : {outer_, drill_, smdX_, smdY_, d_, y_, x_}) field->SetMIL(on);
}

void FootprintWizardDialog::SetLayer(uint8_t layer) {
  layer_ = layer;
  Refresh();
}

void FootprintWizardDialog::SetScheme(const TFarbschema& scheme) {
  scheme_ = scheme;
  Refresh();
}

void FootprintWizardDialog::Refresh() {
  // Skipped during Load; Load calls Refresh once after all widgets are set.
  if (loading_) return;
  const TFootprintParams p = Store();
  // The vertical count and its label follow the X field, since both depend on FootprintUsesX.
  const bool usesY = FootprintUsesY(p.Type), usesX = FootprintUsesX(p.Type);
  y_->SetEnabled(usesY);
  yLabel_->setEnabled(usesY);
  x_->SetEnabled(usesX);
  xLabel_->setEnabled(usesX);
  vertical_->setEnabled(usesX);
  verticalLabel_->setEnabled(usesX);
  // Through-hole fields are enabled only for through-hole pads, and SMD fields only for SMD pads.
  for (TLaySpinEdit* field : {outer_, drill_}) field->SetEnabled(!p.Smd);
  for (TLaySpinEdit* field : {smdX_, smdY_}) field->SetEnabled(p.Smd);
  total_->setText(tr("Total: %1").arg(FootprintPadCount(p)));
  // The thumbnail uses the type's default values, not the user's, so it changes only with the
  // type, layer or scheme.
  TFootprintParams typical;
  SetFootprintDefaults(typical, p.Type);
  picture_->setPixmap(QPixmap::fromImage(FootprintImage(MakeFootprint(typical, layer_), kPictureSize, scheme_, layer_)));
  preview_->setPixmap(QPixmap::fromImage(FootprintImage(Footprint(), kPreviewSize, scheme_, layer_)));
}

}  // namespace corvane
