/*
 * Implements the settings dialog: the constructor builds all eight pages into a stacked widget
 * whose page follows the tree on the left, so every widget exists before Load copies a
 * TOptionsState into them and keeps it as loaded_. Result starts from that copy and overwrites it
 * with the widget values, so fields without a widget come back as they were loaded. The colour
 * page edits a working_ scheme plus a scheme index and two change flags, writes through schemes_
 * on OK or on a scheme switch, and emits ColoursPreview for immediate drawing. Hotkeys are edited
 * in a THotkeys parsed from the option string, and every message or picker goes through asker_.
 */
#include "app/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "app/help_window.h"
#include "edit/tool_modes.h"
#include "io/language_file.h"

#include "messages/messages.h"

namespace corvane {
namespace {

// Scheme entries of the ten colour fields; entries 9 and 11 have no field.
constexpr std::array<int, 10> kFieldEntries{fsBackground, fsGrid, fsC1, fsS1, fsC2, fsS2, fsI1, fsI2, fsO, fsConnections};

// Number of working folders, matching the labels, line edits and the Ordner members that Load and
// Result walk in the same order.
constexpr int kFolderCount = 5;
constexpr int kTreeWidth = 170;

// Builds a plain note label. Word wrap is off, so the callers break long notes themselves with
// '\n'.
QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(false);
  return label;
}

}  // namespace

// Maps a colour field row to its scheme entry, or -1 outside 0..9; field 3 gives fsS1, field 9
// gives fsConnections, and field 10 gives -1.
int SchemeIndexOfColourField(int field) {
  return field >= 0 && field < static_cast<int>(kFieldEntries.size()) ? kFieldEntries[field] : -1;
}

// All page builders run here, so the member widgets are never null once construction ends.
OptionsDialog::OptionsDialog(TColourSchemes& schemes, TDialogAsker& asker, QString programFolder, QWidget* parent)
    : QDialog(parent), schemes_(schemes), asker_(asker), programFolder_(std::move(programFolder)) {
  setWindowTitle(tr("General settings"));
  tree_ = new QTreeWidget(this);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  header_ = new QLabel(this);
  QFont headerFont = header_->font();
  headerFont.setBold(true);
  header_->setFont(headerFont);
  pages_ = new QStackedWidget(this);
  // Both arrays follow the TOptionsPage order, because a tree node's stored page number is also
  // the index of its page in the stack.
  const QString titles[kOptionsPageCount] = {tr("General settings"), tr("Colors"),     tr("Working-Directories"),
                                             tr("Macro-Directory"),  tr("Undo-Depth"), tr("Imax"),
                                             tr("Hotkeys"),          tr("G-code")};
  QWidget* built[kOptionsPageCount] = {BuildGeneralPage(), BuildColoursPage(), BuildDirectoriesPage(),
                                       BuildMacroPage(),   BuildUndoPage(),    BuildImaxPage(),
                                       BuildHotkeysPage(), BuildGcodePage()};
  for (int i = 0; i < kOptionsPageCount; ++i) {
    auto* node = new QTreeWidgetItem(tree_, QStringList{titles[i]});
    // The page number is kept as item data, so the change handler needs no lookup by title.
    node->setData(0, Qt::UserRole, i);
    pages_->addWidget(built[i]);
  }
  // Switching pages by clicking the tree goes through ShowPage, which also updates the bold
  // header.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) ShowPage(static_cast<TOptionsPage>(item->data(0, Qt::UserRole).toInt()));
  });

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  // On OK the working colours are saved first. A non-empty problem string is shown to the user,
  // but the dialog still accepts.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The working colours go to the file of the selected user scheme.
    const QString problem = schemes_.Save(scheme_, working_);
    if (!problem.isEmpty()) asker_.Inform(this, CaptionCorvane(), problem);
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Adds a help button to the box that opens the options help topic.
  AddHelpButton(buttons, this, kHelpOptions);

  auto* right = new QVBoxLayout;
  right->addWidget(header_);
  right->addWidget(pages_, 1);
  auto* body = new QHBoxLayout;
  body->addWidget(tree_);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(buttons);
  // Fixed width keeps the tree from growing; the right column takes all the extra space.
  tree_->setFixedWidth(kTreeWidth);
  // Leaves the General page showing and the header filled before Load chooses a page.
  ShowPage(opGeneral);
}

QWidget* OptionsDialog::BuildGeneralPage() {
  auto* page = new QWidget(this);
  // Each radio pair has its own group box as parent, so Qt's auto-exclusivity works within the
  // pair and never between drills and unit.
  auto* drills = new QGroupBox(tr("Drillings:"), page);
  drillBackground_ = new QRadioButton(tr("Background color"), drills);
  drillWhite_ = new QRadioButton(tr("White"), drills);
  auto* drillLayout = new QVBoxLayout(drills);
  drillLayout->addWidget(drillBackground_);
  drillLayout->addWidget(drillWhite_);
  auto* unit = new QGroupBox(tr("Base unit:"), page);
  unitMm_ = new QRadioButton(QStringLiteral("mm"), unit);
  unitMil_ = new QRadioButton(QStringLiteral("mil"), unit);
  auto* unitLayout = new QVBoxLayout(unit);
  unitLayout->addWidget(unitMm_);
  unitLayout->addWidget(unitMil_);
  auto* groups = new QHBoxLayout;
  groups->addWidget(drills);
  groups->addWidget(unit);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(groups);
  // Each check box is appended to the page layout below the group row, so the call order here is
  // the order on screen.
  auto check = [&](const QString& text) {
    auto* box = new QCheckBox(text, page);
    layout->addWidget(box);
    return box;
  };
  virtualNodes_ = check(tr("Virtual nodes an tracks"));
  reticule_ = check(tr("Reticule"));
  drcLive_ = check(tr("Check while drawing"));
  autoMirror_ = check(tr("Mirror macros and text on the bottom board side automatic"));
  showOverview_ = check(tr("Show Board-Zoom"));
  showHints_ = check(tr("Show hints"));
  limitTextHeight_ = check(tr("Limit text height (track width min. 0.15 mm)"));
  ctrlToCapture_ = check(tr("CTRL-Key necessary to capture values during selections"));
  hpglFactor_ = check(tr("HPGL scaling with 0,3937 instead of 0.4"));
  darkenPlane_ = check(tr("Darken ground-plane"));
  camOrigin_ = check(tr("Use origin in CAM-export (Gerber/Excellon/HPGL)"));
  gerberX2_ = check(tr("Gerber X2 attributes and job file"));
  gerberX2_->setObjectName(QStringLiteral("GerberX2"));
  // The language names stay in their own language, so that anyone finds their own.
  language_ = new QComboBox(page);
  language_->setObjectName(QStringLiteral("Language"));
  // The language codes are stored as item data, so Load and Result use findData and currentData
  // rather than positions.
  language_->addItem(QStringLiteral("Deutsch"), kLanguageGerman);
  language_->addItem(QStringLiteral("English"), kLanguageEnglish);
  language_->addItem(QStringLiteral("Français"), kLanguageFrench);
  language_->addItem(tr("From the system"), kLanguageFromSystem);
  auto* languageLabel = new QLabel(tr("Language:"), page);
  languageLabel->setBuddy(language_);
  auto* languageRow = new QHBoxLayout;
  languageRow->addWidget(languageLabel);
  languageRow->addWidget(language_);
  languageRow->addWidget(Note(tr("The language changes at the next start."), page), 1);
  layout->addLayout(languageRow);
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::BuildColoursPage() {
  auto* page = new QWidget(this);
  schemeBox_ = new QComboBox(page);
  schemeBox_->addItems({tr("Standard"), tr("User 1"), tr("User 2"), tr("User 3")});
  // activated fires only on user choice, so the setCurrentIndex calls in Load and ChooseScheme do
  // not re-enter ChooseScheme.
  connect(schemeBox_, &QComboBox::activated, this, [this](int index) { ChooseScheme(index); });
  const QString names[] = {tr("Background"),          tr("Grid"),
                           tr("C1 (Copper-Top)"),     tr("S1 (Silkscreen-Top)"),
                           tr("C2 (Copper-Bottom)"),  tr("S2 (Silkscreen-Bottom)"),
                           tr("I1 (Copper-Inner 1)"), tr("I2 (Copper-Inner 2)"),
                           tr("O  (Outline)"),        tr("Connections")};
  auto* fields = new QGridLayout;
  // Row i holds names[i] and shows kFieldEntries[i]; colourFields_ and colourLabels_ get the same
  // index, which PickFieldColour and ShowColours rely on.
  for (int i = 0; i < static_cast<int>(kFieldEntries.size()); ++i) {
    auto* label = new QLabel(names[i], page);
    auto* field = new QPushButton(page);
    field->setFixedSize(48, 20);
    // Auto-default is off so that Enter triggers the dialog's OK and not the focused colour
    // button.
    field->setAutoDefault(false);
    // The lambda captures the field row, not the scheme entry; PickFieldColour maps it.
    connect(field, &QPushButton::clicked, this, [this, i] { PickFieldColour(i); });
    fields->addWidget(field, i, 0);
    fields->addWidget(label, i, 1);
    colourFields_.push_back(field);
    colourLabels_.push_back(label);
  }
  resetScheme_ = new QPushButton(tr("Reset scheme to default"), page);
  resetScheme_->setAutoDefault(false);
  connect(resetScheme_, &QPushButton::clicked, this, [this] { ResetScheme(); });
  auto* layout = new QVBoxLayout(page);
  auto* top = new QFormLayout;
  top->addRow(tr("Color scheme:"), schemeBox_);
  layout->addLayout(top);
  layout->addLayout(fields);
  layout->addWidget(resetScheme_);
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::BuildDirectoriesPage() {
  auto* page = new QWidget(this);
  const QString labels[kFolderCount] = {tr("Layout files:"), tr("Gerber export:"), tr("Bitmap export:"),
                                        tr("Scanned copies:"), tr("HPGL export:")};
  auto* grid = new QGridLayout;
  for (int i = 0; i < kFolderCount; ++i) {
    auto* edit = new QLineEdit(page);
    auto* pick = new QPushButton(QStringLiteral("..."), page);
    pick->setAutoDefault(false);
    pick->setFixedWidth(28);
    // The row index goes to PickFolder, which uses it for both the line edit and the dialog title.
    connect(pick, &QPushButton::clicked, this, [this, i] { PickFolder(i); });
    grid->addWidget(new QLabel(labels[i], page), i, 0);
    grid->addWidget(edit, i, 1);
    grid->addWidget(pick, i, 2);
    folders_.push_back(edit);
  }
  // The labels are kept so PickFolder can name the folder in the picker's title.
  folderLabels_.assign(std::begin(labels), std::end(labels));
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(grid);
  layout->addWidget(Note(tr("Leave the fields empty, if you want Corvane to remember") + QLatin1Char('\n') +
                             tr("the last used directories."),
                         page));
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::BuildMacroPage() {
  auto* page = new QWidget(this);
  macroRoot_ = new QLabel(page);
  macroRoot_->setFrameShape(QFrame::StyledPanel);
  auto* change = new QPushButton(tr("Change..."), page);
  change->setAutoDefault(false);
  // The picker starts at the current root; a cancelled picker returns no value and the label stays
  // unchanged.
  connect(change, &QPushButton::clicked, this, [this] {
    if (const std::optional<QString> folder =
            asker_.PickFolder(this, tr("Root-Directory for macros:"), macroRoot_->text()))
      macroRoot_->setText(*folder);
  });
  auto* reset = new QPushButton(tr("Reset"), page);
  reset->setAutoDefault(false);
  connect(reset, &QPushButton::clicked, this, [this] {
    // Resets the root to the program folder joined with the macro folder name, without asking.
    macroRoot_->setText(QDir(programFolder_).filePath(QString::fromLatin1(kMacroFolderName)));
  });
  auto* layout = new QGridLayout(page);
  layout->addWidget(new QLabel(tr("Root-Directory for macros:"), page), 0, 0, 1, 2);
  layout->addWidget(macroRoot_, 1, 0, 1, 2);
  layout->addWidget(change, 2, 0);
  layout->addWidget(Note(tr("Only change this setting, if you have moved") + QLatin1Char('\n') +
                             tr("your Macro-Directory to another drive or directory."),
                         page),
                    2, 1);
  layout->addWidget(reset, 3, 0);
  layout->addWidget(Note(tr("This will reset the Macro-Directory to the default setting."), page), 3, 1);
  layout->setRowStretch(4, 1);
  return page;
}

QWidget* OptionsDialog::BuildUndoPage() {
  auto* page = new QWidget(this);
  undo_ = new QSpinBox(page);
  // Setting a loaded depth outside 1..50 is clamped by the spin box, so Result always returns a
  // value in this range.
  undo_->setRange(1, 50);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(undo_);
  layout->addWidget(Note(tr("Here you can define the maximum number of UNDO operations.") + QLatin1Char('\n') +
                             tr("The maximum is 50 operations") + QLatin1Char('\n') +
                             tr("If your system runs very slowly while working with big layouts,") +
                             QLatin1Char('\n') + tr("you can decrease this value down to 1."),
                         page));
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::BuildImaxPage() {
  auto* page = new QWidget(this);
  imaxCu_ = new QSpinBox(page);
  // Copper thickness and temperature rise both accept 1..299. Loaded values outside that range are
  // clamped on display.
  imaxCu_->setRange(1, 299);
  imaxDt_ = new QSpinBox(page);
  imaxDt_->setRange(1, 299);
  auto* form = new QFormLayout;
  form->addRow(tr("Copper-Thickness in µm:"), imaxCu_);
  form->addRow(tr("Temperature enhance in °C:"), imaxDt_);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(Note(tr("The calculation of the max. current-carrying capacity for a track,") + QLatin1Char('\n') +
                             tr("is only a coarse approximate value.") + QLatin1Char('\n') +
                             tr("The real value is depending on many other factors and the environment."),
                         page));
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::BuildGcodePage() {
  auto* page = new QWidget(this);
  gcodeMachine_ = new QComboBox(page);
  gcodeMachine_->setObjectName(QStringLiteral("GcodeMachine"));
  for (TGcodeMachine m : {TGcodeMachine::Grbl, TGcodeMachine::LinuxCnc})
    gcodeMachine_->addItem(QString::fromLatin1(GcodeMachineName(m)), static_cast<int>(m));
  // Builds one G-code spin box from its range constant. Fields with two or more decimals step by
  // 0.05; the others step by 10, which covers the feeds and the one-decimal dwell.
  auto field = [page](const char* name, const TGcodeRange& range, int decimals, const QString& suffix) {
    auto* box = new QDoubleSpinBox(page);
    box->setObjectName(QLatin1String(name));
    box->setRange(range.Low, range.High);
    box->setDecimals(decimals);
    box->setSingleStep(decimals >= 2 ? 0.05 : 10);
    box->setSuffix(suffix);
    return box;
  };
  const QString mm = QStringLiteral(" mm");
  const QString feed = QStringLiteral(" mm/min");
  gcodeSafe_ = field("GcodeSafeHeight", kGcodeSafeHeightRange, 2, mm);
  gcodeDepth_ = field("GcodeCutDepth", kGcodeCutDepthRange, 2, mm);
  gcodeStepDown_ = field("GcodeStepDown", kGcodeStepDownRange, 2, mm);
  gcodeSpotDepth_ = field("GcodeSpotDepth", kGcodeSpotDepthRange, 2, mm);
  gcodePlunge_ = field("GcodePlungeFeed", kGcodeFeedRange, 0, feed);
  gcodeFeed_ = field("GcodeCutFeed", kGcodeFeedRange, 0, feed);
  gcodeDrillDepth_ = field("GcodeDrillDepth", kGcodeDrillDepthRange, 2, mm);
  gcodeDrillFeed_ = field("GcodeDrillFeed", kGcodeFeedRange, 0, feed);
  gcodeDwell_ = field("GcodeDwell", kGcodeDwellRange, 1, QStringLiteral(" s"));
  gcodeTool_ = field("GcodeToolDiameter", kGcodeToolDiameterRange, 2, mm);
  // The spindle speed is an integer box; the range bounds are truncated to int.
  gcodeSpindle_ = new QSpinBox(page);
  gcodeSpindle_->setObjectName(QStringLiteral("GcodeSpindle"));
  gcodeSpindle_->setRange(static_cast<int>(kGcodeSpindleRange.Low), static_cast<int>(kGcodeSpindleRange.High));
  gcodeSpindle_->setSingleStep(1000);
  gcodeSpindle_->setSuffix(QStringLiteral(" rpm"));
  // A step-down of 0 cuts in one pass; values between 0 and the minimum
  // step are not accepted by the settings.
  gcodeStepDown_->setSpecialValueText(tr("one pass"));
  // Rows appear in this order on screen, independent of the order in which the boxes were made.
  auto* form = new QFormLayout;
  form->addRow(tr("Machine:"), gcodeMachine_);
  form->addRow(tr("Safe height:"), gcodeSafe_);
  form->addRow(tr("Cutting depth:"), gcodeDepth_);
  form->addRow(tr("Step-down per pass:"), gcodeStepDown_);
  form->addRow(tr("Depth of marks:"), gcodeSpotDepth_);
  form->addRow(tr("Plunge feed:"), gcodePlunge_);
  form->addRow(tr("Cutting feed:"), gcodeFeed_);
  form->addRow(tr("Spindle speed:"), gcodeSpindle_);
  form->addRow(tr("Drilling depth:"), gcodeDrillDepth_);
  form->addRow(tr("Drilling feed:"), gcodeDrillFeed_);
  form->addRow(tr("Dwell:"), gcodeDwell_);
  form->addRow(tr("Isolation tool diameter:"), gcodeTool_);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(Note(tr("Used when the milling files are written as G-code (*.nc):") + QLatin1Char('\n') +
                             tr("GRBL: no tool changer, holes drilled with single moves.") + QLatin1Char('\n') +
                             tr("LinuxCNC: tool changes with M6, holes drilled with G81."),
                         page));
  layout->addStretch();
  return page;
}

QWidget* OptionsDialog::BuildHotkeysPage() {
  auto* page = new QWidget(this);
  hotkeyList_ = new QTreeWidget(page);
  hotkeyList_->setColumnCount(2);
  hotkeyList_->setHeaderLabels({tr("Mode"), tr("Key")});
  hotkeyList_->setRootIsDecorated(false);
  // One item per hotkey row, with the key column left empty until FillHotkeyList fills it.
  for (int row = 0; row < kHotkeyRowCount; ++row) new QTreeWidgetItem(hotkeyList_, QStringList{HotkeyModeCaption(row), QString()});
  // Moving through the list with mouse or keys selects the row for the editing group below.
  connect(hotkeyList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) SelectHotkeyRow(hotkeyList_->indexOfTopLevelItem(item));
  });
  auto* change = new QGroupBox(tr("Change hotkey"), page);
  hotkeyMode_ = new QLabel(change);
  hotkeyLetter_ = new QComboBox(change);
  // Index 0 is the blank entry and indices 1..26 are A..Z, so index i stands for 'A' + i - 1.
  hotkeyLetter_->addItem(QString());
  for (char c = 'A'; c <= 'Z'; ++c) hotkeyLetter_->addItem(QString(QChar(c)));
  connect(hotkeyLetter_, &QComboBox::activated, this, [this](int index) {
    // Picking index 3 assigns 'C'; the blank entry assigns nothing.
    if (index > 0) ChooseHotkey(static_cast<char>('A' + index - 1));
  });
  auto* changeLayout = new QHBoxLayout(change);
  changeLayout->addWidget(hotkeyMode_, 1);
  changeLayout->addWidget(hotkeyLetter_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(hotkeyList_, 1);
  layout->addWidget(change);
  return page;
}

QString OptionsDialog::HotkeyModeCaption(int row) {
  // Looks up the translated caption of the tool button table entry for the row, and returns an
  // empty string outside 0..kHotkeyRowCount-1.
  return row >= 0 && row < kHotkeyRowCount ? tr(ToolButtons()[static_cast<std::size_t>(row)].Caption) : QString();
}

void OptionsDialog::Load(const TOptionsState& state, TOptionsPage page) {
  // The full state is kept so Result can return every field that no widget edits, and can compare
  // the macro root and colours against it.
  loaded_ = state;
  const TOptionSettings& o = state.Optionen;
  (o.BohrungenWeiss ? drillWhite_ : drillBackground_)->setChecked(true);
  (state.Unit == umMil ? unitMil_ : unitMm_)->setChecked(true);
  virtualNodes_->setChecked(o.VirtuelleKnoten);
  reticule_->setChecked(o.Fadenkreuz);
  drcLive_->setChecked(o.DRCLive);
  autoMirror_->setChecked(o.AutoSpiegeln);
  showOverview_->setChecked(state.ShowOverview);
  showHints_->setChecked(state.ShowHints);
  limitTextHeight_->setChecked(o.SchrifthoeheBegrenzen);
  ctrlToCapture_->setChecked(o.StrgZumFangen);
  hpglFactor_->setChecked(o.HPGLSonderFaktor);
  darkenPlane_->setChecked(o.AutoMasseDunkel);
  camOrigin_->setChecked(o.CAM_Nullpunkt);
  gerberX2_->setChecked(o.GerberX2);
  // A stored code not in the list gives -1, and the box then falls back to the "From the system"
  // entry.
  const int language = language_->findData(o.Sprache);
  language_->setCurrentIndex(language >= 0 ? language : language_->findData(kLanguageFromSystem));
  undo_->setValue(o.UndoDepth());
  imaxCu_->setValue(o.Imax_CU);
  imaxDt_->setValue(o.Imax_DT);
  const std::string* folders[kFolderCount] = {&state.Ordner.Layout, &state.Ordner.Gerber, &state.Ordner.Bitmap,
                                              &state.Ordner.Vorlage, &state.Ordner.PLT};
  // The pointer table keeps the order of the line edits made in BuildDirectoriesPage.
  for (int i = 0; i < kFolderCount; ++i) folders_[i]->setText(QString::fromStdString(*folders[i]));
  macroRoot_->setText(QString::fromStdString(state.Ordner.Makro));

  // A stored scheme index outside 0..kUserSchemeCount falls back to 0, the Standard scheme.
  scheme_ = (o.Farbschema >= 0 && o.Farbschema <= kUserSchemeCount) ? o.Farbschema : 0;
  schemeBox_->setCurrentIndex(scheme_);
  // Starts the working scheme from the current colours, with both change flags clear, so Result
  // reports no colour change unless something is edited.
  working_ = state.Colours;
  schemeChanged_ = false;
  coloursChanged_ = false;
  ShowColours();
  UpdateColourEnabling();

  // The hotkey string is parsed once here; edits change hotkeys_, and Result formats it back.
  hotkeys_ = THotkeys::Parse(o.Hotkeys);
  FillHotkeyList();
  // Selecting row 0 also fills the mode label and the letter box.
  SelectHotkeyRow(0);

  const TGcodeSettings& g = state.Gcode;
  // findData matches the machine by its stored enum value, not by its position in the combo box.
  gcodeMachine_->setCurrentIndex(gcodeMachine_->findData(static_cast<int>(g.Machine)));
  gcodeSafe_->setValue(g.SafeHeight);
  gcodeDepth_->setValue(g.CutDepth);
  gcodeStepDown_->setValue(g.StepDown);
  gcodeSpotDepth_->setValue(g.SpotDepth);
  gcodePlunge_->setValue(g.PlungeFeed);
  gcodeFeed_->setValue(g.CutFeed);
  gcodeSpindle_->setValue(g.Spindle);
  gcodeDrillDepth_->setValue(g.DrillDepth);
  gcodeDrillFeed_->setValue(g.DrillFeed);
  gcodeDwell_->setValue(g.Dwell);
  gcodeTool_->setValue(g.ToolDiameter);
  // Shows the requested page last, after all pages hold the loaded values.
  ShowPage(page);
}

TOptionsResult OptionsDialog::Result() const {
  TOptionsResult r;
  // Starting from the loaded copy keeps every member without a widget as it was loaded.
  r.State = loaded_;
  TOptionSettings& o = r.State.Optionen;
  r.State.Unit = unitMil_->isChecked() ? umMil : umMm;
  o.BohrungenWeiss = drillWhite_->isChecked();
  o.VirtuelleKnoten = virtualNodes_->isChecked();
  o.Fadenkreuz = reticule_->isChecked();
  o.DRCLive = drcLive_->isChecked();
  o.AutoSpiegeln = autoMirror_->isChecked();
  o.SchrifthoeheBegrenzen = limitTextHeight_->isChecked();
  o.StrgZumFangen = ctrlToCapture_->isChecked();
  o.HPGLSonderFaktor = hpglFactor_->isChecked();
  o.AutoMasseDunkel = darkenPlane_->isChecked();
  o.CAM_Nullpunkt = camOrigin_->isChecked();
  o.GerberX2 = gerberX2_->isChecked();
  o.Sprache = language_->currentData().toInt();
  r.State.ShowOverview = showOverview_->isChecked();
  r.State.ShowHints = showHints_->isChecked();
  o.SetUndoDepth(undo_->value());
  std::string* folders[kFolderCount] = {&r.State.Ordner.Layout, &r.State.Ordner.Gerber, &r.State.Ordner.Bitmap,
                                        &r.State.Ordner.Vorlage, &r.State.Ordner.PLT};
  for (int i = 0; i < kFolderCount; ++i) *folders[i] = folders_[i]->text().toStdString();
  r.State.Ordner.Makro = macroRoot_->text().toStdString();
  // True only when the macro root text differs from the loaded one, so the caller can skip
  // rebuilding the macro tree.
  r.MacroRootChanged = r.State.Ordner.Makro != loaded_.Ordner.Makro;
  r.State.Colours = working_;
  o.Farbschema = scheme_;
  // The flag covers a scheme switch back to identical colours; the comparison covers any other
  // difference from the loaded colours.
  r.ColoursChanged = coloursChanged_ || working_ != loaded_.Colours;
  o.Imax_CU = imaxCu_->value();
  o.Imax_DT = imaxDt_->value();
  // Writes the edited hotkeys back in the string form that Load parsed.
  o.Hotkeys = hotkeys_.Format();
  TGcodeSettings& g = r.State.Gcode;
  g.Machine = static_cast<TGcodeMachine>(gcodeMachine_->currentData().toInt());
  g.SafeHeight = gcodeSafe_->value();
  g.CutDepth = gcodeDepth_->value();
  // Below the smallest step the value means one pass.
  g.StepDown = ValidStepDown(gcodeStepDown_->value()) ? gcodeStepDown_->value() : 0;
  g.SpotDepth = gcodeSpotDepth_->value();
  g.PlungeFeed = gcodePlunge_->value();
  g.CutFeed = gcodeFeed_->value();
  g.Spindle = gcodeSpindle_->value();
  g.DrillDepth = gcodeDrillDepth_->value();
  g.DrillFeed = gcodeDrillFeed_->value();
  g.Dwell = gcodeDwell_->value();
  g.ToolDiameter = gcodeTool_->value();
  return r;
}

// Valid because the stack's pages were added in TOptionsPage order.
TOptionsPage OptionsDialog::Page() const { return static_cast<TOptionsPage>(pages_->currentIndex()); }

void OptionsDialog::ShowPage(TOptionsPage page) {
  // Any page number out of range shows the General page.
  if (page < 0 || page >= kOptionsPageCount) page = opGeneral;
  pages_->setCurrentIndex(page);
  QTreeWidgetItem* node = tree_->topLevelItem(page);
  // setCurrentItem emits currentItemChanged, which calls ShowPage again; this check stops that
  // second call from recursing.
  if (node && tree_->currentItem() != node) tree_->setCurrentItem(node);
  if (node) header_->setText(node->text(0));
}

void OptionsDialog::ShowColours() {
  for (int i = 0; i < static_cast<int>(colourFields_.size()); ++i) {
    // Each field shows the working colour of its mapped scheme entry as a style-sheet background.
    const QColor c = SchemeColour(working_.Farben[kFieldEntries[i]]);
    colourFields_[i]->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
  }
}

void OptionsDialog::UpdateColourEnabling() {
  // Only user schemes 1..3 can be edited; for the Standard scheme the fields, labels and reset
  // button are greyed out.
  const bool user = scheme_ >= 1;
  for (QPushButton* field : colourFields_) field->setEnabled(user);
  for (QLabel* label : colourLabels_) label->setEnabled(user);
  resetScheme_->setEnabled(user);
}

void OptionsDialog::PickFieldColour(int field) {
  const int entry = SchemeIndexOfColourField(field);
  // Ignored for a bad field row or while the Standard scheme is selected.
  if (entry < 0 || scheme_ < 1) return;
  const QString file = QDir(programFolder_).filePath(QString::fromLatin1(kCustomColoursFile));
  // The picker's custom colour list is read from the file in the program folder.
  std::vector<QColor> custom = LoadCustomColours(file);
  const std::optional<QColor> chosen = asker_.PickColour(this, SchemeColour(working_.Farben[entry]), custom);
  // The custom list is written back whether or not a colour was chosen.
  SaveCustomColours(file, custom);
  if (!chosen) return;
  working_.Farben[entry] = SchemeEntry(*chosen);
  // schemeChanged_ makes a later scheme switch ask to save; coloursChanged_ is reported in Result.
  schemeChanged_ = true;
  coloursChanged_ = true;
  ShowColours();
  // The preview lets the window redraw with the edited colours while the dialog stays open.
  emit ColoursPreview(working_);
}

void OptionsDialog::ResetScheme() {
  // Only a user scheme can be reset; its working copy becomes the standard colours and counts as
  // changed.
  if (scheme_ < 1) return;
  working_ = StandardColourScheme();
  schemeChanged_ = true;
  coloursChanged_ = true;
  ShowColours();
}

void OptionsDialog::ChooseScheme(int scheme) {
  // An index outside 0..kUserSchemeCount leaves the scheme and the working colours untouched.
  if (scheme < 0 || scheme > kUserSchemeCount) return;
  // Unsaved edits to the current scheme are saved to it only when the user answers yes; otherwise
  // they are dropped.
  if (schemeChanged_ &&
      asker_.AskYesNo(this, CaptionCorvane(), tr("You have changed the colors.") + QLatin1Char('\r') + tr("Save changes?"))) {
    const QString problem = schemes_.Save(scheme_, working_);
    if (!problem.isEmpty()) asker_.Inform(this, CaptionCorvane(), problem);
  }
  // Schemes are read again from storage, so the newly chosen scheme shows its saved colours,
  // including any just saved.
  const QString problem = schemes_.Load();
  if (!problem.isEmpty()) asker_.Inform(this, CaptionCorvane(), problem);
  scheme_ = scheme;
  schemeBox_->setCurrentIndex(scheme);
  working_ = schemes_.Scheme(scheme);
  schemeChanged_ = false;
  // A scheme switch replaces the current colours, so it always counts as a colour change.
  coloursChanged_ = true;
  ShowColours();
  UpdateColourEnabling();
  emit ColoursPreview(working_);
}

void OptionsDialog::FillHotkeyList() {
  // Refreshes the key column of every row from hotkeys_.
  for (int row = 0; row < kHotkeyRowCount; ++row)
    hotkeyList_->topLevelItem(row)->setText(1, QString::fromStdString(hotkeys_.KeyCaption(row)));
}

void OptionsDialog::SelectHotkeyRow(int row) {
  if (row < 0 || row >= kHotkeyRowCount) return;
  hotkeyRow_ = row;
  // Setting the current item emits currentItemChanged, which calls this method again; the check
  // stops the repeat.
  if (hotkeyList_->currentItem() != hotkeyList_->topLevelItem(row))
    hotkeyList_->setCurrentItem(hotkeyList_->topLevelItem(row));
  hotkeyMode_->setText(hotkeyList_->topLevelItem(row)->text(0));
  const char key = hotkeys_.Key(row);
  // A row with no key shows the blank entry; key 'C' shows index 'C' - 'A' + 1 = 3.
  hotkeyLetter_->setCurrentIndex(key ? key - 'A' + 1 : 0);
  // The letter box is disabled for row 0, so that row's key is never edited here.
  hotkeyLetter_->setEnabled(row != 0);
}

void OptionsDialog::ChooseHotkey(char letter) {
  // The assignment applies to the selected row; a conflict row of zero or more means another row
  // already holds the letter.
  const THotkeyChoice choice = hotkeys_.Assign(hotkeyRow_, letter);
  if (choice.ConflictRow >= 0) {
    const QChar shown = QChar(letter).toUpper();
    asker_.Inform(this, CaptionCorvane(), tr("The hotkey \"%1\" is already in use.").arg(shown));
  }
  // Refilling and reselecting makes the list and the letter box show what hotkeys_ holds after
  // Assign.
  FillHotkeyList();
  SelectHotkeyRow(hotkeyRow_);
}

void OptionsDialog::PickFolder(int index) {
  // An index outside the five folders does nothing.
  if (index < 0 || index >= kFolderCount) return;
  const QString title = tr("Please select a default-directory for ") + folderLabels_[index];
  // A cancelled picker returns no value, leaving the folder text as it was.
  if (const std::optional<QString> folder = asker_.PickFolder(this, title, folders_[index]->text()))
    folders_[index]->setText(*folder);
}

}  // namespace corvane
