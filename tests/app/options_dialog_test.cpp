// The options dialog: hotkey conflicts, the colour scheme change question,
// the custom colours of the picker, the language of the next start, and the
// values returned on OK.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <vector>

#include "app/options_dialog.h"
#include "fake_asker.h"

namespace corvane {
namespace {

using test_support::FakeAsker;

class OptionsDialogTest : public ::testing::Test {
 protected:
  // Scheme files and the custom colour file live in dir. Load starts every test from the standard
  // scheme.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    schemes = std::make_unique<TColourSchemes>(dir.path());
    dialog = std::make_unique<OptionsDialog>(*schemes, asker, dir.path());
    state.Colours = StandardColourScheme();
    dialog->Load(state);
  }
  // Builds the path of a file inside the test folder.
  QString File(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

  // dir and asker are declared before schemes and dialog, so they are destroyed after them and
  // outlive what refers to them.
  QTemporaryDir dir;
  FakeAsker asker;
  std::unique_ptr<TColourSchemes> schemes;
  std::unique_ptr<OptionsDialog> dialog;
  TOptionsState state;
};

TEST_F(OptionsDialogTest, HotkeyInUseShowsTheMessageAndKeepsTheOldKey) {
  // Row 1 maps to position 0 of the hotkey string. P is refused with one message and Z kept. Q is
  // free: no new message, and the string begins with Q.
  dialog->SelectHotkeyRow(1);  // Zoom, Z
  dialog->ChooseHotkey('P');   // Pad has P
  EXPECT_EQ(asker.Lines(QMessageBox::Information), QStringList{"Corvane: The hotkey \"P\" is already in use."});
  EXPECT_EQ(dialog->Hotkeys().Key(1), 'Z');
  EXPECT_EQ(dialog->Result().State.Optionen.Hotkeys, "ZLPSRFNTCAXMVO");

  dialog->ChooseHotkey('Q');
  EXPECT_EQ(asker.Lines(QMessageBox::Information).size(), 1);
  EXPECT_EQ(dialog->Result().State.Optionen.Hotkeys, "QLPSRFNTCAXMVO");
}

TEST_F(OptionsDialogTest, ChangedSchemeAsksBeforeSwitchingAndYesSavesIt) {
  // Switching schemes before any edit asks nothing.
  dialog->ChooseScheme(1);
  EXPECT_TRUE(asker.Lines(QMessageBox::Question).empty());  // nothing changed yet
  asker.Colour = QColor(255, 0, 0);
  dialog->PickFieldColour(0);  // background
  // QColor(255, 0, 0) is stored as 0x0000FF: the scheme keeps red in the lowest byte.
  EXPECT_EQ(dialog->WorkingScheme().Farben[fsBackground], 0x0000FF);
  asker.Answers = {QMessageBox::Yes};
  // The question is asked when leaving edited scheme 1. Yes writes C_USER1.DAT, and scheme 2,
  // which has no file, loads as the standard scheme.
  dialog->ChooseScheme(2);
  EXPECT_EQ(asker.Lines(QMessageBox::Question), QStringList{"Corvane: You have changed the colors.\rSave changes?"});
  const TColourSchemeRead saved = ReadColourScheme(File("C_USER1.DAT").toStdString());
  EXPECT_FALSE(saved.Error);
  EXPECT_EQ(saved.Scheme.Farben[fsBackground], 0x0000FF);
  EXPECT_EQ(dialog->SelectedScheme(), 2);
  EXPECT_EQ(dialog->WorkingScheme(), StandardColourScheme());  // no file for scheme 2
}

TEST_F(OptionsDialogTest, NoKeepsTheSchemeFileUnwritten) {
  // ResetScheme counts as a change, so leaving scheme 3 asks once, and No writes no C_USER3.DAT.
  dialog->ChooseScheme(3);
  dialog->ResetScheme();
  asker.Answers = {QMessageBox::No};
  dialog->ChooseScheme(1);
  EXPECT_EQ(asker.Lines(QMessageBox::Question).size(), 1);
  EXPECT_FALSE(QFile::exists(File("C_USER3.DAT")));
}

TEST_F(OptionsDialogTest, StandardSchemeCannotBeEdited) {
  // After Load the standard scheme is selected, and the picker is never opened for it, so
  // PickerInitial stays invalid.
  asker.Colour = QColor(1, 2, 3);
  dialog->PickFieldColour(1);
  EXPECT_FALSE(asker.PickerInitial.isValid());  // the picker never opened
  EXPECT_EQ(dialog->WorkingScheme(), StandardColourScheme());
}

TEST_F(OptionsDialogTest, CustomColoursRoundTripThroughColorsDat) {
  dialog->ChooseScheme(1);
  // CustomColoursAfter is what the fake picker hands back. On the first pick no file exists, so
  // none are given, and the colours are saved even though the pick is cancelled. The second pick
  // reads them back.
  asker.CustomColoursAfter = {QColor(10, 20, 30), QColor(200, 100, 0)};
  asker.Colour.reset();  // cancelled picker still keeps the custom colours
  dialog->PickFieldColour(2);
  EXPECT_TRUE(asker.CustomColoursGiven.empty());
  EXPECT_TRUE(QFile::exists(File(kCustomColoursFile)));
  asker.CustomColoursAfter = asker.CustomColoursGiven;
  dialog->PickFieldColour(2);
  EXPECT_EQ(asker.CustomColoursGiven, (std::vector<QColor>{QColor(10, 20, 30), QColor(200, 100, 0)}));
}

TEST(CustomColours, DamagedLinesAreSkippedAndTheCountIsCapped) {
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath("COLORS.DAT");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // One valid line, three rejected lines, then 40 valid ones. Rejected lines are skipped, and the
  // result stops at kMaxCustomColours with #102030 first.
  out.write("#102030\nnot a colour\n\n#zzzzzz\n");
  for (int i = 0; i < 40; ++i) out.write("#ffffff\n");
  out.close();
  const std::vector<QColor> colours = LoadCustomColours(file);
  ASSERT_EQ(colours.size(), static_cast<std::size_t>(kMaxCustomColours));
  EXPECT_EQ(colours[0], QColor(0x10, 0x20, 0x30));
  // A missing file gives no colours, and saving into a missing folder returns false.
  EXPECT_TRUE(LoadCustomColours(QDir(dir.path()).filePath("missing.dat")).empty());
  EXPECT_FALSE(SaveCustomColours(QDir(dir.path()).filePath("no/such/folder/COLORS.DAT"), colours));
}

TEST_F(OptionsDialogTest, ResultCarriesThePagesValues) {
  state.Unit = umMil;
  state.Optionen.Undo = 9;  // 10 steps shown
  state.Optionen.BohrungenWeiss = true;
  state.Ordner.Makro = "/macros";
  state.Optionen.Farbschema = 2;
  // Load with a page opens that page. Result returns the loaded values unchanged, and both change
  // flags stay false because nothing was edited.
  dialog->Load(state, opDirectories);
  EXPECT_EQ(dialog->Page(), opDirectories);
  const TOptionsResult r = dialog->Result();
  EXPECT_EQ(r.State.Unit, umMil);
  EXPECT_EQ(r.State.Optionen.Undo, 9);
  EXPECT_TRUE(r.State.Optionen.BohrungenWeiss);
  EXPECT_EQ(r.State.Optionen.Farbschema, 2);
  EXPECT_FALSE(r.MacroRootChanged);
  EXPECT_FALSE(r.ColoursChanged);
}

TEST_F(OptionsDialogTest, GcodePageCarriesTheMachineSettings) {
  state.Gcode.Machine = TGcodeMachine::LinuxCnc;
  state.Gcode.CutDepth = 0.15;
  state.Gcode.StepDown = 0.05;
  state.Gcode.Spindle = 12000;
  dialog->Load(state, opGcode);
  EXPECT_EQ(dialog->Page(), opGcode);
  // What was loaded comes back unchanged.
  EXPECT_EQ(dialog->Result().State.Gcode, state.Gcode);
  // The widgets are found by object name and changed as a user would. Step-down 0 is kept, and the
  // untouched cut depth comes back as loaded.
  auto* machine = dialog->findChild<QComboBox*>("GcodeMachine");
  auto* stepDown = dialog->findChild<QDoubleSpinBox*>("GcodeStepDown");
  auto* dwell = dialog->findChild<QDoubleSpinBox*>("GcodeDwell");
  ASSERT_TRUE(machine && stepDown && dwell);
  EXPECT_EQ(machine->currentText(), "LinuxCNC");
  machine->setCurrentIndex(machine->findText("GRBL"));
  stepDown->setValue(0);
  dwell->setValue(0.5);
  const TGcodeSettings g = dialog->Result().State.Gcode;
  EXPECT_EQ(g.Machine, TGcodeMachine::Grbl);
  EXPECT_EQ(g.StepDown, 0);
  EXPECT_DOUBLE_EQ(g.Dwell, 0.5);
  EXPECT_DOUBLE_EQ(g.CutDepth, 0.15);
}

TEST_F(OptionsDialogTest, LanguageOfTheNextStartIsChosenOnTheGeneralPage) {
  auto* language = dialog->findChild<QComboBox*>("Language");
  ASSERT_TRUE(language);
  QStringList captions;
  for (int i = 0; i < language->count(); ++i) captions << language->itemText(i);
  // The languages are listed in their own names, with the system choice last.
  EXPECT_EQ(captions, (QStringList{"Deutsch", "English", QString::fromUtf8("Fran\u00e7ais"), "From the system"}));
  // The stored choice is shown; a value that names no language shows "From the system".
  const struct {
    int stored;
    const char* shown;
  } cases[] = {{kLanguageFromSystem, "From the system"}, {0, "Deutsch"}, {2, "Fran\u00e7ais"}, {7, "From the system"}};
  for (const auto& c : cases) {
    state.Optionen.Sprache = c.stored;
    dialog->Load(state);
    EXPECT_EQ(language->currentText(), QString::fromUtf8(c.shown)) << c.stored;
  }
  // What is chosen comes back in the settings the window stores.
  for (int choice : {kLanguageEnglish, kLanguageGerman, kLanguageFromSystem, kLanguageFrench}) {
    // findData finds the item by its stored value, so the test does not depend on the item order.
    language->setCurrentIndex(language->findData(choice));
    EXPECT_EQ(dialog->Result().State.Optionen.Sprache, choice);
  }
}

TEST(OptionsDialogLanguage, OnlyTheSystemChoiceAndTheNoteAreTranslated) {
  const struct {
    const char* qm;
    const char* system;
    const char* note;
  } cases[] = {
      {":/i18n/corvane_views_de.qm", "Vom System \u00fcbernehmen", "Die Sprache wechselt beim n\u00e4chsten Start."},
      {":/i18n/corvane_views_fr.qm", "Selon le syst\u00e8me", "La langue change au prochain d\u00e9marrage."},
  };
  for (const auto& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(c.qm))) << c.qm;
    // The translator is only installed while the dialog is built and removed right after, so the
    // captions are fixed at construction.
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir dir;
    TColourSchemes schemes(dir.path());
    FakeAsker asker;
    OptionsDialog dialog(schemes, asker, dir.path());
    QCoreApplication::removeTranslator(&translator);
    auto* language = dialog.findChild<QComboBox*>("Language");
    ASSERT_TRUE(language);
    // The language names stay untranslated in both translations; only the system choice and the
    // note change.
    EXPECT_EQ(language->itemText(0), "Deutsch") << c.qm;
    EXPECT_EQ(language->itemText(1), "English") << c.qm;
    EXPECT_EQ(language->itemText(3), QString::fromUtf8(c.system)) << c.qm;
    bool noteShown = false;
    // The note is found by its translated text among all the dialog's labels.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      noteShown = noteShown || label->text() == QString::fromUtf8(c.note);
    EXPECT_TRUE(noteShown) << c.qm;
  }
}

}  // namespace
}  // namespace corvane
