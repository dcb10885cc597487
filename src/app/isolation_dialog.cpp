/*
 * Builds the isolation milling dialog and turns its state into a TIsolationChoice. IsolationOffer
 * scans the board for what there is to offer: text on copper, selected elements and pads.
 * UpdateEnabled then enables only the controls that apply to that offer and to the current drill
 * and pass choices. Prepare runs before the dialog is shown: it sets the offer, picks a layer with
 * elements, colours the swatches, and sets the units and the reference marks. Choice reads the
 * result back and drops the selected-only, pilot-hole and drill-output choices when the offer
 * rules them out. The four layer buttons, the swatches and kLayers share one index order: C1, C2,
 * I1, I2.
 */
#include "app/isolation_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "app/help_window.h"
#include "app/options_dialog_colours.h"
#include "app/reference_buttons.h"
#include "app/size_fields.h"
#include "core/layers.h"

namespace corvane {

namespace {

// Pixel size of the swatch labels and of the pixmaps Prepare fills.
constexpr int kSwatchSize = 12;
// The layers of the four layer buttons, in the order of radios, swatches_ and every loop over i.
constexpr int kLayers[4] = {lyC1, lyC2, lyI1, lyI2};

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A field with a unit caption, from `min` up to 4.99 in steps of 0.01 with two decimals. The two
// milling widths start at 0, and the tool diameter ranges from 0.01 with 0.20 as its default.
TLaySpinEdit* MillimetreField(const char* name, double min, double value) {
  auto* field = Named(new TLaySpinEdit, name);
  field->SetFormat(min, 4.99, 0.01, 2);
  field->SetMitEinheit(true);
  field->SetValue(value);
  return field;
}

}  // namespace

// Skips elements with a nonzero Sperrflaeche and elements off copper layers. A text sets
// SelectedText or UnselectedText according to its Markiert flag, any marked element sets
// AnySelected, and any otLoetauge sets Pads. Flags are only ever set here, never cleared.
TIsolationOffer IsolationOffer(const TPlatine& board) {
  TIsolationOffer o;
  for (const TObjekt& e : board.Elemente) {
    if (e.Sperrflaeche != 0 || !IsCopperLayer(e.Layer)) continue;
    if (e.Typ == otText) (e.Markiert ? o.SelectedText : o.UnselectedText) = true;
    if (e.Markiert) o.AnySelected = true;
    if (e.Typ == otLoetauge) o.Pads = true;
  }
  return o;
}

IsolationDialog::IsolationDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Isolation milling"));
  SetHelpTopic(this, kHelpMilling);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  auto* layers = new QGroupBox(tr("Layer"));
  auto* ll = new QGridLayout(layers);
  // Pointers to the member pointers let one loop create and name each layer button and store it in
  // RB_K1 to RB_I2.
  QRadioButton** radios[4] = {&RB_K1, &RB_K2, &RB_I1, &RB_I2};
  const char* names[4] = {"RB_K1", "RB_K2", "RB_I1", "RB_I2"};
  const char* captions[4] = {"C1", "C2", "I1", "I2"};
  for (int i = 0; i < 4; ++i) {
    swatches_[i] = new QLabel;
    swatches_[i]->setFixedSize(kSwatchSize, kSwatchSize);
    *radios[i] = Named(new QRadioButton(QString::fromLatin1(captions[i])), names[i]);
    ll->addWidget(swatches_[i], i, 0);
    ll->addWidget(*radios[i], i, 1);
  }
  // C1 starts checked; Prepare may move the check to a layer that has elements.
  RB_K1->setChecked(true);
  left->addWidget(layers);

  auto* width = new QGroupBox(tr("Milling width"));
  auto* wl = new QHBoxLayout(width);
  wl->addWidget(CB_ISO = Named(new QCheckBox(tr("Include")), "CB_ISO"));
  wl->addWidget(SE_Staerke = MillimetreField("SE_Staerke", 0, 0));
  left->addWidget(width);

  auto* text = new QGroupBox(tr("Text"));
  auto* tl = new QGridLayout(text);
  // Each row is a radio group of its own.
  auto row = [&](int r, QLabel* label, QRadioButton* outline, QRadioButton* single) {
    // QRadioButton auto-exclusivity works per parent widget, so giving each pair its own widget
    // keeps the Normal and Marked rows independent.
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(outline);
    l->addWidget(single);
    tl->addWidget(label, r, 0);
    tl->addWidget(w, r, 1);
  };
  row(0, normalLabel_ = new QLabel(tr("Normal:")),
      RB_Text_Out = Named(new QRadioButton(tr("Outline")), "RB_Text_Out"),
      RB_Text_Single = Named(new QRadioButton(tr("Singleline")), "RB_Text_Single"));
  row(1, markedLabel_ = new QLabel(tr("Marked")),
      RB_MText_Out = Named(new QRadioButton(tr("Outline")), "RB_MText_Out"),
      RB_MText_Single = Named(new QRadioButton(tr("Singleline")), "RB_MText_Single"));
  RB_Text_Out->setChecked(true);
  RB_MText_Out->setChecked(true);
  left->addWidget(text);

  auto* mirror = new QGroupBox(tr("Mirror"));
  auto* ml = new QVBoxLayout(mirror);
  ml->addWidget(RB_Spiegeln_Aus = Named(new QRadioButton(tr("None")), "RB_Spiegeln_Aus"));
  ml->addWidget(RB_Spiegel_X = Named(new QRadioButton(tr("Mirror horizontal")), "RB_Spiegel_X"));
  ml->addWidget(RB_Spiegel_Y = Named(new QRadioButton(tr("Mirror vertical")), "RB_Spiegel_Y"));
  RB_Spiegeln_Aus->setChecked(true);
  left->addWidget(mirror);
  left->addStretch();

  auto* options = new QGroupBox(tr("Options"));
  auto* ol = new QGridLayout(options);
  ol->addWidget(CB_NurMarkierte = Named(new QCheckBox(tr("Selected elements only")), "CB_NurMarkierte"), 0, 0, 1, 4);
  ol->addWidget(CB_Zentrierung = Named(new QCheckBox(tr("Mark drill holes for centering (pilot holes)")),
                                       "CB_Zentrierung"),
                1, 0, 1, 4);
  // The reference buttons are laid into the options grid from row 2, with BottomLeft as the
  // starting mark; Prepare overwrites all four marks. The object is created with new here and
  // deleted in the destructor.
  reference_ = new TReferenceButtons(*ol, 2, TReferenceMarks{.BottomLeft = true});
  right->addWidget(options);

  auto* drills = new QGroupBox(tr("Drillings"));
  auto* dl = new QGridLayout(drills);
  // The four drill buttons share the drills box as parent, so they form one exclusive group. The
  // check boxes in columns 1 and 2 sit under the choice above them, and column 0 is kept at least
  // 16 pixels wide as an indent.
  dl->addWidget(RB_Bohrungen_Keine = Named(new QRadioButton(tr("No output")), "RB_Bohrungen_Keine"), 0, 0, 1, 3);
  dl->addWidget(RB_Bohrungen_Extra = Named(new QRadioButton(tr("All drillings in one extra file")),
                                           "RB_Bohrungen_Extra"),
                1, 0, 1, 3);
  dl->addWidget(CB_BohrLayer = Named(new QCheckBox(tr("Set to own layers")), "CB_BohrLayer"), 2, 1, 1, 2);
  dl->addWidget(RB_Bohrungen_AlleExtra = Named(new QRadioButton(tr("Each diameter in a extra file")),
                                               "RB_Bohrungen_AlleExtra"),
                3, 0, 1, 3);
  dl->addWidget(RB_Bohrungen_Fraesen = Named(new QRadioButton(tr("Milling in one extra file")),
                                             "RB_Bohrungen_Fraesen"),
                4, 0, 1, 3);
  dl->addWidget(CB_Layer2 = Named(new QCheckBox(tr("Set on 2. layer")), "CB_Layer2"), 5, 1, 1, 2);
  dl->addWidget(L_Fraesbreite = Named(new QLabel(tr("Milling width:")), "L_Fraesbreite"), 6, 1);
  dl->addWidget(SE_Fraesbreite = MillimetreField("SE_Fraesbreite", 0, 0), 6, 2);
  dl->setColumnMinimumWidth(0, 16);
  RB_Bohrungen_Keine->setChecked(true);
  right->addWidget(drills);

  auto* output = new QGroupBox(tr("Output"));
  auto* pl = new QGridLayout(output);
  pl->addWidget(RB_HPGL = Named(new QRadioButton(tr("HPGL (*.plt)")), "RB_HPGL"), 0, 0);
  pl->addWidget(RB_GCode = Named(new QRadioButton(tr("G-code (*.nc)")), "RB_GCode"), 0, 1);
  RB_HPGL->setChecked(true);
  // G-code gives the tool's centre, HPGL the copper edge: say where the first pass runs.
  auto* gcodeNote = Named(new QLabel(tr("G-code without milling width: the first pass runs half the tool "
                                        "diameter of the G-code options outside the copper.")),
                          "L_GCodeOffset");
  gcodeNote->setWordWrap(true);
  pl->addWidget(gcodeNote, 1, 0, 1, 2);
  pl->addWidget(new QLabel(tr("Passes:")), 2, 0);
  pl->addWidget(SE_Durchgaenge = Named(new QSpinBox, "SE_Durchgaenge"), 2, 1);
  // One to ten passes; the overlap and tool fields are enabled only with more than one pass.
  SE_Durchgaenge->setRange(1, 10);
  pl->addWidget(overlapLabel_ = new QLabel(tr("Overlap:")), 3, 0);
  pl->addWidget(SE_Ueberlappung = Named(new QSpinBox, "SE_Ueberlappung"), 3, 1);
  // Overlap in percent, from 0 to 90, default 50.
  SE_Ueberlappung->setRange(0, 90);
  SE_Ueberlappung->setSuffix(QStringLiteral(" %"));
  SE_Ueberlappung->setValue(50);
  pl->addWidget(toolLabel_ = new QLabel(tr("Tool diameter:")), 4, 0);
  pl->addWidget(SE_Werkzeug = MillimetreField("SE_Werkzeug", 0.01, 0.20), 4, 1);
  right->addWidget(output);
  right->addStretch();

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  QPushButton* help = AddHelpCaptionButton(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &IsolationDialog::HelpRequested);
  layout->addWidget(buttons);

  // Any toggle of the milling-width box or of a drill button, and any change of the pass count,
  // reruns UpdateEnabled. The final call sets the starting state from a default offer until
  // Prepare replaces it.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           CB_ISO, RB_Bohrungen_Keine, RB_Bohrungen_Extra, RB_Bohrungen_AlleExtra, RB_Bohrungen_Fraesen})
    connect(b, &QAbstractButton::toggled, this, &IsolationDialog::UpdateEnabled);
  connect(SE_Durchgaenge, &QSpinBox::valueChanged, this, &IsolationDialog::UpdateEnabled);
  UpdateEnabled();
}

// The reference buttons object was created with new in the constructor and is deleted here.
IsolationDialog::~IsolationDialog() { delete reference_; }

// The offer is set first, because UpdateEnabled at the end reads it. Then follow the layer choice,
// the swatches in the scheme's layer colours, the unit of the three length fields and the four
// reference marks.
void IsolationDialog::Prepare(const TPlatine& board, const TFarbschema& scheme, TUnitMode unit,
                         const TReferenceMarks& marks) {
  offer_ = IsolationOffer(board);
  TakeLayerWithElements(board);
  for (int i = 0; i < 4; ++i) {
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(SchemeColour(LayerColour(scheme, kLayers[i])));
    swatches_[i]->setPixmap(pixmap);
  }
  for (TLaySpinEdit* field : {SE_Staerke, SE_Fraesbreite, SE_Werkzeug}) field->SetMIL(unit == umMil);
  reference_->SB_Nullpunkt_OL->setChecked(marks.TopLeft);
  reference_->SB_Nullpunkt_OR->setChecked(marks.TopRight);
  reference_->SB_Nullpunkt_UL->setChecked(marks.BottomLeft);
  reference_->SB_Nullpunkt_UR->setChecked(marks.BottomRight);
  UpdateEnabled();
}

// Keeps the checked layer when it has elements to mill; otherwise checks the first of C1, C2, I1
// and I2 that has any. When none has, the check stays where it was. Each test asks
// HasMillingElements with default TIsolationOptions that have only the layer set.
void IsolationDialog::TakeLayerWithElements(const TPlatine& board) {
  QRadioButton* radios[4] = {RB_K1, RB_K2, RB_I1, RB_I2};
  auto hasElements = [&](int i) {
    TIsolationOptions options;
    options.Layer = kLayers[i];
    return HasMillingElements(board, options);
  };
  for (int i = 0; i < 4; ++i)
    if (radios[i]->isChecked() && hasElements(i)) return;
  for (int i = 0; i < 4; ++i) {
    if (hasElements(i)) {
      radios[i]->setChecked(true);
      return;
    }
  }
}

// Each control's enabled state follows offer_ and the current choices. The text rows follow text
// of their kind, the selected-only box any selection, and the drill block the presence of pads.
// "Set to own layers" needs pads and "one extra file"; the second layer and drill milling width
// need pads and "Milling in one extra file". Example: a board with pads and milling chosen enables
// CB_Layer2, L_Fraesbreite and SE_Fraesbreite.
void IsolationDialog::UpdateEnabled() {
  SE_Staerke->SetEnabled(CB_ISO->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{normalLabel_, RB_Text_Out, RB_Text_Single})
    w->setEnabled(offer_.UnselectedText);
  for (QWidget* w : std::initializer_list<QWidget*>{markedLabel_, RB_MText_Out, RB_MText_Single})
    w->setEnabled(offer_.SelectedText);
  CB_NurMarkierte->setEnabled(offer_.AnySelected);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Zentrierung, RB_Bohrungen_Keine, RB_Bohrungen_Extra,
                                                     RB_Bohrungen_AlleExtra, RB_Bohrungen_Fraesen})
    w->setEnabled(offer_.Pads);
  CB_BohrLayer->setEnabled(offer_.Pads && RB_Bohrungen_Extra->isChecked());
  const bool milling = offer_.Pads && RB_Bohrungen_Fraesen->isChecked();
  CB_Layer2->setEnabled(milling);
  L_Fraesbreite->setEnabled(milling);
  SE_Fraesbreite->SetEnabled(milling);
  // A single pass needs no overlap or tool diameter, so those controls are disabled at a count of
  // 1.
  const bool passes = SE_Durchgaenge->value() > 1;
  overlapLabel_->setEnabled(passes);
  SE_Ueberlappung->setEnabled(passes);
  toolLabel_->setEnabled(passes);
  SE_Werkzeug->SetEnabled(passes);
}

TIsolationChoice IsolationDialog::Choice() const {
  TIsolationChoice c;
  TIsolationOptions& o = c.Outlines;
  // The layer falls back to C1 when none of C2, I1 and I2 is checked.
  o.Layer = RB_K2->isChecked() ? lyC2 : RB_I1->isChecked() ? lyI1 : RB_I2->isChecked() ? lyI2 : lyC1;
  // The milling width is the field value times 100, rounded to the nearest integer: 0.25 gives 25.
  // With the box unchecked it is 0.
  o.MillingWidth = CB_ISO->isChecked() ? static_cast<int32_t>(std::lround(SE_Staerke->GetValue() * 100)) : 0;
  o.TextSingle = RB_Text_Single->isChecked();
  o.MarkedTextSingle = RB_MText_Single->isChecked();
  // Selected-only needs the box to be both enabled and checked, so a check left over from a board
  // with a selection is ignored on a board without one.
  o.SelectedOnly = CB_NurMarkierte->isEnabled() && CB_NurMarkierte->isChecked();
  THpglOutputOptions& out = c.Output;
  out.Spiegeln = RB_Spiegel_X->isChecked()   ? THpglMirror::Horizontal
                 : RB_Spiegel_Y->isChecked() ? THpglMirror::Vertical
                                             : THpglMirror::None;
  out.Referenz = reference_->Marks();
  // Pilot holes and the drill output require pads; without pads, Drill.Output keeps the value
  // TIsolationChoice starts with.
  out.PilotHoles = offer_.Pads && CB_Zentrierung->isChecked();
  if (offer_.Pads) {
    out.Drill.Output = RB_Bohrungen_Extra->isChecked()       ? THpglDrillOutput::OneFile
                       : RB_Bohrungen_AlleExtra->isChecked() ? THpglDrillOutput::FilePerDiameter
                       : RB_Bohrungen_Fraesen->isChecked()   ? THpglDrillOutput::Milling
                                                             : THpglDrillOutput::None;
  }
  out.Drill.OwnLayers = CB_BohrLayer->isChecked();
  out.Drill.SecondLayer = CB_Layer2->isChecked();
  out.Drill.MillingWidthMm = SE_Fraesbreite->GetValue();
  // G-code when its button is checked, otherwise HPGL. Passes, overlap and tool diameter are
  // passed on as shown, even when a single pass has disabled their fields.
  c.GCode = RB_GCode->isChecked();
  c.Passes = SE_Durchgaenge->value();
  c.OverlapPercent = SE_Ueberlappung->value();
  c.ToolMm = SE_Werkzeug->GetValue();
  return c;
}

}  // namespace corvane
