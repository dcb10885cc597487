/*
 * A side panel shows and edits the properties of the current element through a properties model
 * taken from the editor. Build creates one stacked page per element kind and registers each
 * control by name in controls_. ShowValues fills the page the model chooses from those names. A
 * user change takes the path Edited → Run → model setter → editing_.Apply → ShowValues. The
 * filling_ and applying_ flags stop the signals raised while filling or applying from becoming
 * edits. armed_ decides per name whether the next change opens a new undo step: focus-in, Backup,
 * a slider press or a Refresh sets it, and the first change clears it.
 */
#include "app/properties_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/editor_controller.h"
#include "app/help_window.h"
#include "app/pad_shape_menu.h"
#include "app/size_fields.h"
#include "app/text_dialog.h"

namespace corvane {

namespace {

// The spoke buttons in a 3 x 3 grid around the pad: row, column of button i + 1
// (bit i: north, north-east, east, ... clockwise).
constexpr int kSpokeCell[8][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};

QString SpokeStyle() {
  // Black: spoke present, white: absent.
  return QStringLiteral("QToolButton { background: white; border: 1px solid gray; }"
                        "QToolButton:checked { background: black; }"
                        "QToolButton:disabled { background: lightgray; }");
}

}  // namespace

// settings may be an empty function. In that case Refresh hands the model a default
// TPropertiesSettings.
PropertiesPanel::PropertiesPanel(EditorController& editing, std::function<TPropertiesSettings()> settings,
                                 QWidget* parent)
    : QWidget(parent), editing_(editing), settings_(std::move(settings)), model_(editing.Editor()) {
  setObjectName(QStringLiteral("P_Eigenschaften"));
  SetHelpTopic(this, kHelpPropertiesPanel);
  Build();
}

void PropertiesPanel::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("L_Typ"));
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  layout->addWidget(title_);
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("Notebook"));
  layout->addWidget(pages_);
  layout->addStretch(1);
  // ShowValues calls setCurrentIndex with the model's page value and indexes kTitles the same way.
  // This insertion order (pad, track, zone, text, SMD, circle, selection, board) therefore has to
  // match those page values.
  pages_->addWidget(BuildPadPage());
  pages_->addWidget(BuildTrackPage());
  pages_->addWidget(BuildZonePage());
  pages_->addWidget(BuildTextPage());
  pages_->addWidget(BuildSmdPage());
  pages_->addWidget(BuildCirclePage());
  pages_->addWidget(BuildSelectionPage());
  pages_->addWidget(BuildBoardPage());
}

// --- building ---

TLaySpinEdit* PropertiesPanel::AddNumber(const std::string& name, double min, double max, double step, int decimals,
                                         bool length) {
  auto* field = new TLaySpinEdit;
  field->setObjectName(QString::fromStdString(name));
  field->SetFormat(min, max, step, decimals);
  field->SetMitEinheit(length);
  // ShowValues reads the "length" property to switch only length fields between mm and mil. Angle
  // fields are created with length false and stay as they are.
  field->setProperty("length", length);
  // The filter goes on the inner edit, where the focus actually lands, so that eventFilter can arm
  // the field on focus-in.
  field->Edit()->installEventFilter(this);
  connect(field, &TLaySpinEdit::Backup, this, [this, name] { armed_[name] = true; });
  connect(field, &TLaySpinEdit::EditChange, this, [this, name] { Edited(name); });
  controls_[name] = field;
  return field;
}

// clicked fires only on user action, not on setChecked. Filling the page therefore does not call
// Edited for check boxes, radio buttons or spoke buttons.
QAbstractButton* PropertiesPanel::AddFlag(const std::string& name, QAbstractButton* button) {
  button->setObjectName(QString::fromStdString(name));
  connect(button, &QAbstractButton::clicked, this, [this, name] { Edited(name); });
  controls_[name] = button;
  return button;
}

QLineEdit* PropertiesPanel::AddText(const std::string& name, int maxLength) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromStdString(name));
  edit->setMaxLength(maxLength);
  edit->installEventFilter(this);
  // textEdited, unlike textChanged, is not emitted by setText. ShowValues can therefore rewrite
  // the text without starting an edit.
  connect(edit, &QLineEdit::textEdited, this, [this, name] { Edited(name); });
  controls_[name] = edit;
  return edit;
}

QLabel* PropertiesPanel::AddLabel(const std::string& name) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromStdString(name));
  controls_[name] = label;
  return label;
}

// The spoke buttons are named prefix + "th1" … "th8". The pad page uses an empty prefix and the
// SMD page "smd_", so "smd_th3" is the SMD pad's east spoke. The eight buttons surround a dot in
// the middle cell (1, 1).
QWidget* PropertiesPanel::BuildThermalPanel(const std::string& prefix) {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* spokes = new QGridLayout;
  spokes->setSpacing(1);
  for (int i = 0; i < 8; ++i) {
    auto* b = new QToolButton;
    b->setCheckable(true);
    b->setFixedSize(16, 16);
    b->setStyleSheet(SpokeStyle());
    AddFlag(prefix + "th" + std::to_string(i + 1), b);
    spokes->addWidget(b, kSpokeCell[i][0], kSpokeCell[i][1]);
  }
  auto* centre = new QLabel(QStringLiteral("\u25cf"));
  centre->setAlignment(Qt::AlignCenter);
  spokes->addWidget(centre, 1, 1);
  grid->addLayout(spokes, 0, 0, 2, 1);
  const std::string sliderName = prefix + "thermalwidth";
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setObjectName(QString::fromStdString(sliderName));
  slider->setRange(50, 300);
  slider->setValue(100);
  // A press arms the slider, so every value of one drag goes into the single undo step that Edited
  // opens on the first change.
  connect(slider, &QSlider::sliderPressed, this, [this, sliderName] { armed_[sliderName] = true; });
  // valueChanged is also emitted by setValue in ShowValues. The filling_ guard in Edited ignores
  // that case.
  connect(slider, &QSlider::valueChanged, this, [this, sliderName] { Edited(sliderName); });
  controls_[sliderName] = slider;
  grid->addWidget(slider, 0, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Width:")), 1, 1);
  grid->addWidget(AddLabel(prefix + "thwidth"), 1, 2);
  return panel;
}

QWidget* PropertiesPanel::BuildPadPage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(tr("Centre:")), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("X")), 0, 1);
  g->addWidget(AddNumber("x", -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 0.01, 2, true), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Y")), 1, 1);
  g->addWidget(AddNumber("y", -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 0.01, 2, true), 1, 2);
  g->addWidget(new QLabel(tr("Outer diameter:")), 2, 0, 1, 2);
  g->addWidget(AddNumber("aussen", 0.05, 99.99, 0.01, 2, true), 2, 2);
  g->addWidget(new QLabel(tr("Drill:")), 3, 0, 1, 2);
  g->addWidget(AddNumber("innen", 0, 99.99, 0.01, 2, true), 3, 2);
  g->addWidget(new QLabel(tr("Shape:")), 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  shapeButton_ = new QToolButton;
  shapeButton_->setObjectName(QStringLiteral("SB_Form"));
  connect(shapeButton_, &QToolButton::clicked, this, [this] { emit ShapeMenuRequested(shapeButton_); });
  buttons->addWidget(shapeButton_);
  auto* presets = new QToolButton;
  presets->setObjectName(QStringLiteral("SB_LoetaugenContainer"));
  presets->setText(QStringLiteral("\u25bc"));
  presets->setToolTip(tr("Pad presets"));
  // The page only emits the request with the pad kind and the button, presumably to place a menu.
  // It builds no menu itself.
  connect(presets, &QToolButton::clicked, this, [this, presets] { emit PresetMenuRequested(pkPad, presets); });
  buttons->addWidget(presets);
  g->addLayout(buttons, 4, 2);
  g->addWidget(AddFlag("via", new QCheckBox(tr("Through pad"))), 5, 0, 1, 3);
  g->addWidget(AddFlag("thermalpad", new QCheckBox(tr("Thermal pad"))), 6, 0, 1, 3);
  thermalPanel_ = BuildThermalPanel("");
  thermalPanel_->setObjectName(QStringLiteral("Panel_TH"));
  g->addWidget(thermalPanel_, 7, 0, 1, 3);
  return page;
}

QWidget* PropertiesPanel::BuildTrackPage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(tr("Width:")), 0, 0);
  g->addWidget(AddNumber("breite1", 0, 99.99, 0.01, 2, true), 0, 1);
  g->addWidget(new QLabel(tr("Length:")), 1, 0);
  g->addWidget(AddLabel("laenge"), 1, 1);
  g->addWidget(new QLabel(tr("Nodes:")), 2, 0);
  g->addWidget(AddLabel("knotenanz"), 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Imax:")), 3, 0);
  g->addWidget(AddLabel("imax"), 3, 1);
  imaxButton_ = new QToolButton;
  imaxButton_->setObjectName(QStringLiteral("SB_Imax"));
  connect(imaxButton_, &QToolButton::clicked, this, &PropertiesPanel::ImaxSettingsRequested);
  g->addWidget(imaxButton_, 4, 0, 1, 2);
  g->addWidget(AddFlag("tracksperrflaeche", new QCheckBox(tr("Cutout-area"))), 5, 0, 1, 2);
  return page;
}

QWidget* PropertiesPanel::BuildZonePage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(tr("Width:")), 0, 0);
  g->addWidget(AddNumber("breite2", 0, 99.99, 0.01, 2, true), 0, 1);
  g->addWidget(new QLabel(tr("Nodes:")), 1, 0);
  g->addWidget(AddLabel("knotenanz2"), 1, 1);
  g->addWidget(AddFlag("hatch", new QCheckBox(tr("Hatched"))), 2, 0, 1, 2);
  auto* outline = AddFlag("aussenlinie", new QRadioButton(tr("Outline")));
  auto* own = AddFlag("rb_hatchraster", new QRadioButton(tr("Self-defined")));
  auto* group = new QButtonGroup(page);
  group->addButton(outline);
  group->addButton(own);
  g->addWidget(outline, 3, 0, 1, 2);
  g->addWidget(own, 4, 0);
  g->addWidget(AddNumber("hatchraster", 0, 99.99, 0.01, 2, true), 4, 1);
  g->addWidget(AddFlag("sperrflaeche", new QCheckBox(tr("Cutout-area"))), 5, 0, 1, 2);
  return page;
}

QWidget* PropertiesPanel::BuildTextPage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(AddText("text", static_cast<int>(kMaxTextLength)), 0, 0, 1, 4);
  g->addWidget(new QLabel(tr("Text height:")), 1, 0, 1, 2);
  g->addWidget(AddNumber("hoehe", 0.1, 99.99, 0.1, 1, true), 1, 2, 1, 2);
  // These radio buttons are registered as name plus index, such as "dicke0" to "dicke2", and do
  // not use AddFlag. A click sets the integer property under the base name, such as "dicke", to
  // the button's index and always opens an undo step. ShowValues checks them from v.Dicke and
  // v.Stil.
  auto radios = [&](const std::string& name, int row, const QString& caption, const std::array<QString, 3>& texts) {
    g->addWidget(new QLabel(caption), row, 0);
    auto* group = new QButtonGroup(page);
    for (int i = 0; i < 3; ++i) {
      auto* b = new QRadioButton(texts[static_cast<std::size_t>(i)]);
      b->setObjectName(QString::fromStdString(name + std::to_string(i)));
      group->addButton(b, i);
      g->addWidget(b, row, i + 1);
      controls_[name + std::to_string(i)] = b;
      connect(b, &QAbstractButton::clicked, this,
              [this, name, i] { Run([&](TEditorResponse* r) { return model_.SetInteger(name, i, true, r); }, name); });
    }
  };
  radios("dicke", 2, tr("Width"), {tr("Thin"), tr("Normal"), tr("Bold")});
  radios("stil", 3, tr("Style"), {tr("Narrow"), tr("Normal"), tr("Wide")});
  g->addWidget(new QLabel(tr("Mirror")), 4, 0);
  g->addWidget(AddFlag("spiegelh", new QCheckBox(tr("Horizontal"))), 4, 1, 1, 2);
  g->addWidget(AddFlag("spiegelv", new QCheckBox(tr("Vertical"))), 4, 3);
  g->addWidget(new QLabel(tr("Angle")), 5, 0);
  g->addWidget(AddNumber("winkel", 0, 359, 1, 0, false), 5, 1, 1, 3);
  const char* const angles[] = {"w0", "w90", "w180", "w270"};
  for (int i = 0; i < 4; ++i) {
    const std::string name = angles[i];
    // The caption is the angle followed by a degree sign, for example "90°", while the control
    // name stays "w90".
    auto* b = new QPushButton(QString::number(i * 90) + u'\u00b0');
    b->setObjectName(QStringLiteral("B_W%1").arg(i * 90));
    controls_[name] = b;
    connect(b, &QPushButton::clicked, this,
            [this, name] { Run([&](TEditorResponse* r) { return model_.Press(name, r); }, name); });
    g->addWidget(b, 6, i);
  }
  g->addWidget(AddFlag("textsperrflaeche", new QCheckBox(tr("Cutout-area"))), 7, 0, 1, 4);
  return page;
}

QWidget* PropertiesPanel::BuildSmdPage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(tr("Centre:")), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("X")), 0, 1);
  g->addWidget(AddNumber("smd_x", -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 0.01, 2, true), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Y")), 1, 1);
  g->addWidget(AddNumber("smd_y", -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 0.01, 2, true), 1, 2);
  g->addWidget(new QLabel(tr("Width:")), 2, 0, 1, 2);
  g->addWidget(AddNumber("smdpad_x", 0.05, 99.99, 0.01, 2, true), 2, 2);
  g->addWidget(new QLabel(tr("Height:")), 3, 0, 1, 2);
  g->addWidget(AddNumber("smdpad_y", 0.05, 99.99, 0.01, 2, true), 3, 2);
  auto* presets = new QToolButton;
  presets->setObjectName(QStringLiteral("SB_SMDContainer"));
  presets->setText(QStringLiteral("\u25bc"));
  presets->setToolTip(tr("SMD presets"));
  connect(presets, &QToolButton::clicked, this, [this, presets] { emit PresetMenuRequested(pkSmd, presets); });
  g->addWidget(presets, 4, 2);
  g->addWidget(AddFlag("smd_thermalpad", new QCheckBox(tr("Thermal pad"))), 5, 0, 1, 3);
  smdThermalPanel_ = BuildThermalPanel("smd_");
  smdThermalPanel_->setObjectName(QStringLiteral("Panel_SMD_TH"));
  g->addWidget(smdThermalPanel_, 6, 0, 1, 3);
  return page;
}

QWidget* PropertiesPanel::BuildCirclePage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(tr("Centre:")), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("X")), 0, 1);
  g->addWidget(AddNumber("ring_x", -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 0.01, 2, true), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Y")), 1, 1);
  g->addWidget(AddNumber("ring_y", -kCoordinateFieldMaxMm, kCoordinateFieldMaxMm, 0.01, 2, true), 1, 2);
  g->addWidget(new QLabel(tr("Track width:")), 2, 0, 1, 2);
  g->addWidget(AddNumber("breite3", 0, 99.99, 0.01, 2, true), 2, 2);
  g->addWidget(new QLabel(tr("Diameter:")), 3, 0, 1, 2);
  g->addWidget(AddNumber("durchmesser", 0.01, 299.99, 0.01, 2, true), 3, 2);
  g->addWidget(new QLabel(tr("Start angle:")), 4, 0, 1, 2);
  g->addWidget(AddNumber("startwinkel", 0, 359, 1, 0, false), 4, 2);
  g->addWidget(new QLabel(tr("Stop angle:")), 5, 0, 1, 2);
  g->addWidget(AddNumber("stopwinkel", 0, 359, 1, 0, false), 5, 2);
  g->addWidget(AddFlag("fuellung", new QCheckBox(tr("Filled"))), 6, 0, 1, 3);
  fillNote_ = new QLabel(tr("No Gerber export for filled segments."));
  fillNote_->setWordWrap(true);
  g->addWidget(fillNote_, 7, 0, 1, 3);
  auto* note = new QLabel(tr("The segment is drawn anticlockwise from the start to the stop angle."));
  note->setWordWrap(true);
  g->addWidget(note, 8, 0, 1, 3);
  g->addWidget(AddFlag("ringsperrflaeche", new QCheckBox(tr("Cutout-area"))), 9, 0, 1, 3);
  return page;
}

QWidget* PropertiesPanel::BuildSelectionPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  summary_ = new QPlainTextEdit;
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setReadOnly(true);
  // The tab stop is 20 × the width of a space ÷ 2, which is ten spaces. With a 6-pixel space it
  // comes to 60 pixels.
  summary_->setTabStopDistance(20 * summary_->fontMetrics().horizontalAdvance(u' ') / 2.0);
  controls_["summary"] = summary_;
  layout->addWidget(summary_);
  return page;
}

QWidget* PropertiesPanel::BuildBoardPage() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(tr("Width:")), 0, 0);
  g->addWidget(AddNumber("boardx", kBoardPageMinMm, kBoardPageMaxMm, 0.01, 2, true), 0, 1);
  g->addWidget(new QLabel(tr("Height:")), 1, 0);
  g->addWidget(AddNumber("boardy", kBoardPageMinMm, kBoardPageMaxMm, 0.01, 2, true), 1, 1);
  g->addWidget(new QLabel(tr("Name:")), 2, 0);
  g->addWidget(AddText("board", static_cast<int>(kBoardNameLength)), 2, 1);
  g->addWidget(new QLabel(tr("Area:")), 3, 0);
  g->addWidget(AddLabel("area"), 3, 1);
  g->addWidget(AddFlag("innerlayer", new QCheckBox(tr("Multilayer"))), 4, 0, 1, 2);
  return page;
}

// Unknown names yield nullptr. The enable helper checks for it, but the text page's radio casts
// rely on "dicke0" … "stil2" having been registered.
QWidget* PropertiesPanel::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

TLaySpinEdit* PropertiesPanel::Field(const std::string& name) const { return qobject_cast<TLaySpinEdit*>(Control(name)); }

// --- filling ---

void PropertiesPanel::SetShown(bool shown) {
  shown_ = shown;
  // The editor is told about the panel's visibility. The panel refills only when it becomes shown,
  // because Refresh does nothing while it is hidden.
  editing_.Editor().SetPropertiesShown(shown);
  if (shown) Refresh();
}

void PropertiesPanel::Refresh() {
  // During Run, a Refresh reached through Apply returns early. Run calls ShowValues itself
  // afterwards, keeping the sender's text.
  if (!shown_ || applying_) return;
  model_.SetSettings(settings_ ? settings_() : TPropertiesSettings{});
  model_.Fill();
  // The element may be another one now: the next change of any field starts
  // a new undo step even while a field keeps the focus.
  for (const auto& [name, w] : controls_) armed_[name] = true;
  ShowValues({});
}

void PropertiesPanel::ShowValues(const std::string& sender) {
  // While this flag is set, the signals raised by setValue, setText and slider moves below cannot
  // reach the model through Edited or Run.
  filling_ = true;
  const TPropertyValues& v = model_.Values();
  const TPropertiesPage page = model_.Page();
  static const char* const kTitles[kPropertiesPageCount] = {
      QT_TR_NOOP("Pad"),    QT_TR_NOOP("Track"),  QT_TR_NOOP("Zone"),      QT_TR_NOOP("Text"),
      QT_TR_NOOP("SMD-Pad"), QT_TR_NOOP("Circle"), QT_TR_NOOP("Selection"), QT_TR_NOOP("Board")};
  title_->setText(tr(kTitles[page]));
  pages_->setCurrentIndex(page);

  const TUnitMode unit = model_.Settings().Unit;
  // Only controls of the current page are visited. A name with no widget or no value from the
  // model is skipped and keeps its old contents.
  for (const TPropertyControl& c : PropertyControls()) {
    if (c.Page != page) continue;
    QWidget* w = Control(c.Name);
    const std::optional<std::string> value = model_.Get(c.Name);
    if (!w || !value) continue;
    if (auto* field = qobject_cast<TLaySpinEdit*>(w)) {
      if (field->property("length").toBool()) field->SetMIL(unit == umMil);
      // The model's numeric value, in millimetres, is preferred. If it has none, the text value is
      // parsed instead.
      const double mm = model_.Number(c.Name).value_or(std::stod(*value));
      // The field being typed in keeps its text unless a rule changed its value.
      if (c.Name != sender || std::abs(field->GetValue() - mm) > 1e-6) field->SetValue(mm);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->isCheckable()) button->setChecked(*value == "1");
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const QString text = Cp1252ToQString(*value);
      // The edit being typed in is never rewritten, even if the model stored a different text.
      if (c.Name != sender && edit->text() != text) edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(QString::fromStdString(*value));
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
      slider->setValue(std::stoi(*value));
    }
  }
  // Enable rules.
  auto enable = [this](const char* name, bool on) {
    if (QWidget* w = Control(name)) w->setEnabled(on);
  };
  // After the values are set, each page's enabled states and extras come from flags in the model's
  // values.
  switch (page) {
    case ppPad:
      enable("via", v.ViaEnabled);
      enable("thermalpad", v.ThermalPadEnabled);
      // The spoke panel is shown only while the pad is a thermal pad and the thermal option is
      // enabled. Either being false hides it.
      thermalPanel_->setVisible(v.ThermalPad && v.ThermalPadEnabled);
      shapeButton_->setIcon(PadShapeGlyph(PadGlyphIndex(v.Form, v.Via)));
      break;
    case ppTrack:
      enable("tracksperrflaeche", v.TrackSperrflaecheEnabled);
      imaxButton_->setText(QString::fromStdString(v.ImaxCaption));
      break;
    case ppZone:
      enable("hatch", v.HatchEnabled);
      enable("aussenlinie", v.HatchModeEnabled);
      enable("rb_hatchraster", v.HatchModeEnabled);
      enable("hatchraster", v.HatchRasterEnabled);
      enable("sperrflaeche", v.SperrflaecheEnabled);
      break;
    case ppText:
      for (int i = 0; i < 3; ++i) {
        qobject_cast<QAbstractButton*>(Control("dicke" + std::to_string(i)))->setChecked(v.Dicke == i);
        qobject_cast<QAbstractButton*>(Control("stil" + std::to_string(i)))->setChecked(v.Stil == i);
      }
      enable("textsperrflaeche", v.TextSperrflaecheEnabled);
      break;
    case ppSmd:
      enable("smd_thermalpad", v.SmdThermalPadEnabled);
      smdThermalPanel_->setVisible(v.SmdThermalPad && v.SmdThermalPadEnabled);
      break;
    case ppCircle:
      enable("ringsperrflaeche", v.RingSperrflaecheEnabled);
      fillNote_->setEnabled(v.Fuellung);
      break;
    case ppSelection: {
      // The translated words are passed in this fixed order: pads, SMD pads, tracks, zones, texts,
      // segments, elements.
      const std::array<std::string, 7> words = {
          tr("Pads").toStdString(),  tr("SMD-Pads").toStdString(), tr("Tracks").toStdString(),
          tr("Zones").toStdString(), tr("Texts").toStdString(),    tr("Segments").toStdString(),
          tr("Elements").toStdString()};
      summary_->setPlainText(QString::fromStdString(SelectionSummary(model_.Counts(), words)));
      break;
    }
    case ppBoard: break;
  }
  filling_ = false;
}

// --- applying ---

bool PropertiesPanel::eventFilter(QObject* watched, QEvent* event) {
  // Entering a field arms the undo step its first change takes.
  if (event->type() == QEvent::FocusIn)
    for (const auto& [name, w] : controls_)
      if (w == watched || (qobject_cast<TLaySpinEdit*>(w) && qobject_cast<TLaySpinEdit*>(w)->Edit() == watched))
        armed_[name] = true;
  // The event is never consumed, so focus-in still reaches the field. The match covers both plain
  // controls and the inner edit of a spin field.
  return QWidget::eventFilter(watched, event);
}

void PropertiesPanel::Run(const std::function<TPropertyError(TEditorResponse*)>& edit, const std::string& sender) {
  if (filling_ || applying_) return;
  // Setting applying_ blocks re-entry from Run and Edited and a Refresh while Apply runs. It is
  // cleared before ShowValues so that the page is refilled.
  applying_ = true;
  TEditorResponse response;
  edit(&response);
  // The window applies the response (repaint, index, command states) while
  // the panel keeps what the user is typing.
  editing_.Apply(response);
  applying_ = false;
  ShowValues(sender);
  // Only board edits emit this, passing the model's OutsideAfterResize converted to int.
  if (model_.Page() == ppBoard) emit BoardChanged(static_cast<int>(model_.OutsideAfterResize()));
}

void PropertiesPanel::Edited(const std::string& name) {
  if (filling_ || applying_) return;
  QWidget* w = Control(name);
  // The armed state is read and then cleared before the change. For example, after focus-in,
  // typing "1" then "12" gives one change with armed true and one with armed false, so one undo
  // step.
  const bool armed = armed_[name];
  armed_[name] = false;
  if (auto* field = qobject_cast<TLaySpinEdit*>(w)) {
    const double value = field->GetValue();
    // Integer properties are rounded from the field's value, so 44.6 becomes 45.
    const bool integer = FindPropertyControl(name) && FindPropertyControl(name)->Kind == TPropertyKind::Integer;
    Run([&](TEditorResponse* r) {
          return integer ? model_.SetInteger(name, static_cast<int>(std::lround(value)), armed, r)
                         : model_.SetNumber(name, value, armed, r);
        },
        name);
  } else if (auto* slider = qobject_cast<QSlider*>(w)) {
    // A drag of the slider is one step; keys take one each.
    const bool snapshot = armed || !slider->isSliderDown();
    const int value = slider->value();
    Run([&](TEditorResponse* r) { return model_.SetInteger(name, value, snapshot, r); }, name);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    const bool on = button->isChecked();
    // Toggles always open their own undo step, whatever the armed state.
    Run([&](TEditorResponse* r) { return model_.SetFlag(name, on, true, r); }, name);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // The text is converted to CP1252 bytes before it reaches the model, matching how ShowValues
    // decodes model values with Cp1252ToQString.
    const std::string text = QStringToCp1252(edit->text());
    Run([&](TEditorResponse* r) { return model_.SetText(name, text, armed, r); }, name);
  }
}

}  // namespace corvane
