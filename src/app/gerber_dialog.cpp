/*
 * Builds the Gerber export dialog: a column of target radio buttons, each with a colour swatch,
 * beside the output options and three solder-mask rows, each a check box with an offset field. The
 * caller passes in the scheme, the board and the unit through SetColours, EnableTargets and
 * SetUnit. After the dialog ends, it reads the choices back with CheckedTarget and Options. Every
 * target change goes through RB_LayerClick, which asks GerberDialogRules which boxes are enabled
 * and checked; PunchToggled asks the same rules again when only the punch box changes. The radio
 * buttons, swatches and swatch colours share one index, the target's enum value.
 */
#include "app/gerber_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/help_window.h"
#include "app/options_dialog_colours.h"
#include "app/size_fields.h"

namespace corvane {

namespace {

// Side length in pixels of each layer swatch; the labels are fixed to it, and SetColours fills
// pixmaps of the same size.
constexpr int kSwatchSize = 12;

// Gives a widget an object name and hands the same pointer back, so a widget can be created, named
// and stored in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The component name of each target's radio button, in target order.
constexpr const char* kTargetComponents[kGerberTargetCount] = {"K1", "B1",     "K2",     "B2",   "I1",  "I2",
                                                                "U",  "LStop1", "LStop2", "SMD1", "SMD2"};

// An offset field with a unit caption, from `min` up to 9.99 in steps of 0.01 with two decimals.
// The pads row passes 0.01, so its offset stays positive; the SMD and other rows pass -9.99, so
// their offsets may be negative.
TLaySpinEdit* OffsetField(const char* name, double min, double value) {
  auto* field = Named(new TLaySpinEdit, name);
  field->SetFormat(min, 9.99, 0.01, 2);
  field->SetMitEinheit(true);
  field->SetValue(value);
  return field;
}

}  // namespace

GerberDialog::GerberDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Gerber export"));
  SetHelpTopic(this, kHelpGerber);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  // The layer captions read the same in every language; the masks do not.
  const QString captions[kGerberTargetCount] = {
      QStringLiteral("C1"),  QStringLiteral("S1"),  QStringLiteral("C2"), QStringLiteral("S2"),
      QStringLiteral("I1"),  QStringLiteral("I2"),  QStringLiteral("O"),  tr("C1 solder mask"),
      tr("C2 solder mask"),  tr("C1 SMD mask"),     tr("C2 SMD mask")};
  auto* layers = new QGroupBox(tr("Layer"));
  auto* ll = new QGridLayout(layers);
  group_ = new QButtonGroup(this);
  // One grid row per target: row i holds the swatch in column 0 and the radio button in column 1.
  // Both are stored at index i, so Target, Swatch and SwatchColour find them by the enum value.
  // The button group keeps the buttons exclusive, and every click runs RB_LayerClick.
  for (TGerberTarget t : kGerberTargets) {
    const std::size_t i = Index(t);
    auto* swatch = new QLabel;
    swatch->setObjectName(QStringLiteral("Swatch_") + QLatin1String(kTargetComponents[i]));
    swatch->setFixedSize(kSwatchSize, kSwatchSize);
    swatches_[i] = swatch;
    targets_[i] = Named(new QRadioButton(captions[i]), kTargetComponents[i]);
    group_->addButton(targets_[i]);
    connect(targets_[i], &QRadioButton::clicked, this, &GerberDialog::RB_LayerClick);
    ll->addWidget(swatch, static_cast<int>(i), 0);
    ll->addWidget(targets_[i], static_cast<int>(i), 1);
  }
  columns->addWidget(layers);

  auto* right = new QVBoxLayout;
  auto* options = new QGroupBox(tr("Options"));
  auto* ol = new QVBoxLayout(options);
  // The assignment inside addWidget stores the public pointer and adds the box in one step;
  // Options later reads these pointers.
  ol->addWidget(Spiegeln = Named(new QCheckBox(tr("Mirror")), "Spiegeln"));
  ol->addWidget(Umriss = Named(new QCheckBox(tr("Board outline")), "Umriss"));
  ol->addWidget(BohrungenFrei = Named(new QCheckBox(tr("Punch drill holes")), "BohrungenFrei"));
  ol->addWidget(Koernen = Named(new QCheckBox(tr("Mark drill holes")), "Koernen"));
  ol->addWidget(Invertieren = Named(new QCheckBox(tr("&Inverting output")), "Invertieren"));
  ol->addWidget(GerberX2 = Named(new QCheckBox(tr("Gerber X2 attributes and job file")), "GerberX2"));
  GerberX2->setToolTip(tr("Every file says which layer it is and what each shape is; the set gets a job "
                          "file (.gbrjob) and separate drill files for plated and unplated holes"));
  // X2 starts checked; the other option boxes start unchecked.
  GerberX2->setChecked(true);
  right->addWidget(options);

  auto* mask = new QGroupBox(tr("Solder mask"));
  auto* ml = new QGridLayout(mask);
  ml->addWidget(CB_Loetaugen = Named(new QCheckBox(tr("&Pads")), "CB_Loetaugen"), 0, 0);
  ml->addWidget(SE_LAOffset = OffsetField("SE_LAOffset", 0.01, 0.30), 0, 1);
  ml->addWidget(CB_SMDPads = Named(new QCheckBox(tr("SMD-Pads")), "CB_SMDPads"), 1, 0);
  ml->addWidget(SE_SMDOffset = OffsetField("SE_SMDOffset", -9.99, 0.10), 1, 1);
  ml->addWidget(CB_Sonstige = Named(new QCheckBox(tr("Others")), "CB_Sonstige"), 2, 0);
  ml->addWidget(SE_SonstigeOffset = OffsetField("SE_SonstigeOffset", -9.99, 0.10), 2, 1);
  right->addWidget(mask);
  right->addStretch();
  columns->addLayout(right);

  auto* buttons = new QDialogButtonBox;
  // Only this button has the accept role, so only it ends the dialog with QDialog::Accepted
  // through the accepted signal.
  ExportButton = Named(buttons->addButton(tr("Create exp&ort file..."), QDialogButtonBox::AcceptRole), "ExportButton");
  ExportAllButton = Named(buttons->addButton(tr("Export all…"), QDialogButtonBox::ActionRole), "ExportAllButton");
  ExportAllButton->setToolTip(tr("Every layer the board has and the drill file, under their default names, "
                                 "into one folder"));
  // done() with a code beyond Accepted makes exec() return kExportAll, which the caller can tell
  // apart from a plain accept.
  connect(ExportAllButton, &QPushButton::clicked, this, [this] { done(kExportAll); });
  ExportZipButton =
      Named(buttons->addButton(tr("Export all as zip…"), QDialogButtonBox::ActionRole), "ExportZipButton");
  ExportZipButton->setToolTip(tr("The same files as one zip archive, ready for upload"));
  connect(ExportZipButton, &QPushButton::clicked, this, [this] { done(kExportZip); });
  CloseButton = Named(buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole), "CloseButton");
  // The help button only gets its caption here; its click is passed on as HelpRequested, while
  // SetHelpTopic above gives F1 the Gerber topic.
  HelpButton = AddHelpCaptionButton(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(HelpButton, &QPushButton::clicked, this, &GerberDialog::HelpRequested);
  layout->addWidget(buttons);

  // Starting state: all three mask rows checked and C1 the target. RB_LayerClick then sets the
  // boxes for C1 as a click would, so they never start out of step with the target.
  CB_Loetaugen->setChecked(true);
  CB_SMDPads->setChecked(true);
  CB_Sonstige->setChecked(true);
  // A punch toggle reruns only the mark part of the rules, leaving the mask rows as they are.
  connect(BohrungenFrei, &QCheckBox::toggled, this, &GerberDialog::PunchToggled);
  Target(TGerberTarget::C1)->setChecked(true);
  RB_LayerClick();
}

// Each target's colour comes from the layer GerberTargetLayer maps it to. It is kept in
// swatchColours_ so SwatchColour can report it, and a new pixmap filled with it becomes the swatch
// picture.
void GerberDialog::SetColours(const TFarbschema& scheme) {
  for (TGerberTarget t : kGerberTargets) {
    const std::size_t i = Index(t);
    swatchColours_[i] = SchemeColour(LayerColour(scheme, GerberTargetLayer(t)));
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(swatchColours_[i]);
    swatches_[i]->setPixmap(pixmap);
  }
}

// Targets are enabled first, so the repair sees the new enabled states. RepairGerberSelection gets
// the previous check and returns the target to check, or none. With none, CheckTarget clears every
// button and all three export buttons are disabled.
void GerberDialog::EnableTargets(const TPlatine& board) {
  for (TGerberTarget t : kGerberTargets) Target(t)->setEnabled(GerberTargetEnabled(board, t));
  const std::optional<TGerberTarget> before = CheckedTarget();
  const std::optional<TGerberTarget> repaired = RepairGerberSelection(board, before);
  CheckTarget(repaired);
  ExportButton->setEnabled(repaired.has_value());
  ExportAllButton->setEnabled(repaired.has_value());
  ExportZipButton->setEnabled(repaired.has_value());
  // A target taken in place of another gets its options as a click would
  // give them, so that the boxes never belong to a different target.
  if (repaired && repaired != before) RB_LayerClick();
}

// Each offset field shows mil only for umMil; any other unit shows mm.
void GerberDialog::SetUnit(TUnitMode unit) {
  for (TLaySpinEdit* field : {SE_LAOffset, SE_SMDOffset, SE_SonstigeOffset}) field->SetMIL(unit == umMil);
}

// Returns the first checked button in target order; the exclusive group allows at most one. None
// is checked after CheckTarget(std::nullopt).
std::optional<TGerberTarget> GerberDialog::CheckedTarget() const {
  for (TGerberTarget t : kGerberTargets)
    if (Target(t)->isChecked()) return t;
  return std::nullopt;
}

// With a target, checking its button unchecks the others through the exclusive group.
void GerberDialog::CheckTarget(std::optional<TGerberTarget> t) {
  if (t) {
    Target(*t)->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked: lift that for the moment.
  group_->setExclusive(false);
  for (QRadioButton* b : targets_) b->setChecked(false);
  // Exclusivity is restored at once, so later clicks again switch between targets.
  group_->setExclusive(true);
}

// Returns early when no target is checked, leaving every box as it was. The rules get the target
// and the current punch and mark states. They decide which of the punch, mark and invert boxes are
// enabled, and whether mark is checked.
void GerberDialog::RB_LayerClick() {
  const std::optional<TGerberTarget> t = CheckedTarget();
  if (!t) return;
  const TGerberDialogState s = GerberDialogRules(*t, BohrungenFrei->isChecked(), Koernen->isChecked());
  BohrungenFrei->setEnabled(s.PunchEnabled);
  Koernen->setEnabled(s.MarkEnabled);
  Koernen->setChecked(s.MarkChecked);
  const struct {
    QCheckBox* box;
    TLaySpinEdit* field;
    bool on;
  } masks[] = {{CB_Loetaugen, SE_LAOffset, s.PadsEnabled},
               {CB_SMDPads, SE_SMDOffset, s.SmdPadsEnabled},
               {CB_Sonstige, SE_SonstigeOffset, s.OthersEnabled}};
  // Each mask row's box and offset field follow the same flag, and the box is checked exactly when
  // it is enabled. So every target change resets the user's mask choices to the rules' state.
  for (const auto& m : masks) {
    m.box->setEnabled(m.on);
    m.box->setChecked(m.on);
    m.field->setEnabled(m.on);
  }
  Invertieren->setEnabled(s.InvertEnabled);
  // The SMD offset is overwritten from the rules on every target change, so an edited value does
  // not survive switching targets.
  SE_SMDOffset->SetValue(s.SmdOffset);
}

// Same early return as RB_LayerClick, but only the mark box is updated; the mask rows and the SMD
// offset stay untouched.
void GerberDialog::PunchToggled() {
  const std::optional<TGerberTarget> t = CheckedTarget();
  if (!t) return;
  const TGerberDialogState s = GerberDialogRules(*t, BohrungenFrei->isChecked(), Koernen->isChecked());
  Koernen->setEnabled(s.MarkEnabled);
  Koernen->setChecked(s.MarkChecked);
}

// Reads every box and field as shown, disabled ones included, so a disabled box contributes the
// check it last had. RB_LayerClick keeps disabled mask boxes unchecked. Of the X2 options only On
// is set.
TGerberOptions GerberDialog::Options() const {
  TGerberOptions o;
  o.Mirror = Spiegeln->isChecked();
  o.Outline = Umriss->isChecked();
  o.Punch = BohrungenFrei->isChecked();
  o.Mark = Koernen->isChecked();
  o.Invert = Invertieren->isChecked();
  o.Pads = CB_Loetaugen->isChecked();
  o.PadsOffset = SE_LAOffset->GetValue();
  o.SmdPads = CB_SMDPads->isChecked();
  o.SmdOffset = SE_SMDOffset->GetValue();
  o.Others = CB_Sonstige->isChecked();
  o.OthersOffset = SE_SonstigeOffset->GetValue();
  o.X2.On = GerberX2->isChecked();
  return o;
}

}  // namespace corvane
