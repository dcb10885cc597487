// The dialogs and menus of the editing commands in the window: the tile
// dialog, the value-entry dialog (Name and the user rotation angle), the
// solder-mask question, the angle and align menus and their enable rules,
// answered by scripts as a user would answer them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <set>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/edit_command_menus.h"
#include "app/size_fields.h"
#include "app/tile_dialog.h"
#include "app/value_entry_dialog.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "test_window.h"
#include "translation_file.h"

namespace corvane {
namespace {

// Opens a main window for each test; Answer swaps the modal run of every dialog for scripted
// callbacks, and dialogsShown_ counts how many dialogs the commands opened.
class CommandDialogsTest : public test_support::WindowTest {
 protected:
  void SetUp() override { OpenWindow(); }

  // Appends a circular pad on lyC2 at the given point and returns its index in the list; Markiert
  // 1 is what the tests below treat as selected.
  std::size_t AddPad(float x, float y, bool selected) {
    TObjekt& p = List().Add(CreatePad({x, y}, lyC2, psCircular, 30, 90));
    p.Markiert = selected ? 1 : 0;
    return List().size() - 1;
  }
  // The list changed behind the editor's back: the window follows.
  void Refresh() {
    // Edits through List() bypass the editor, so it is told the board changed before the window
    // refreshes its actions and view; without this, enable states would reflect the old list.
    window_->Editing().BoardReplaced();
    window_->RefreshAll();
  }
  // Answers the next dialogs in order; each answer gets the dialog and
  // returns its result.
  void Answer(std::vector<std::function<int(QDialog&)>> answers) {
    // Answers are used front to back; a dialog arriving after the last answer is rejected and
    // recorded as a failure, so an unexpected extra dialog fails the test.
    answers_ = std::move(answers);
    window_->Editing().SetDialogRunner([this](QDialog& d) {
      ++dialogsShown_;
      if (answers_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
        return int(QDialog::Rejected);
      }
      auto answer = answers_.front();
      answers_.erase(answers_.begin());
      // The answer's return value is what the command sees as the dialog's result, so returning
      // Rejected acts like Cancel.
      return answer(d);
    });
  }

  std::vector<std::function<int(QDialog&)>> answers_;
  int dialogsShown_ = 0;
};

TEST_F(CommandDialogsTest, TileDialogMakesARowAndKeepsItsValues) {
  AddPad(1000, -1000, true);
  AddPad(5000, -5000, false);
  Refresh();
  ASSERT_TRUE(window_->Action("tile")->isEnabled());
  Answer({[](QDialog& d) {
    EXPECT_EQ(d.objectName(), "TKachel2Dlg");
    EXPECT_EQ(d.windowTitle(), "Tile");
    auto* row = d.findChild<QRadioButton*>("RB_Reihe");
    auto* columns = d.findChild<QSpinBox*>("SE_X");
    auto* count = d.findChild<QSpinBox*>("SE_Reihe");
    auto* dx = d.findChild<TLaySpinEdit*>("SE_dX");
    auto* dy = d.findChild<TLaySpinEdit*>("SE_dY");
    // Returning Rejected when a field is missing stops the lambda from dereferencing null
    // pointers; the command then does nothing and the count checks below report it.
    if (!row || !columns || !count || !dx || !dy) {
      ADD_FAILURE() << "a field is missing";
      return int(QDialog::Rejected);
    }
    // Defaults: tile mode, counts 2, distances 10 mm.
    EXPECT_TRUE(d.findChild<QRadioButton*>("RB_Kacheln")->isChecked());
    EXPECT_TRUE(columns->isEnabled());
    EXPECT_FALSE(count->isEnabled());
    EXPECT_DOUBLE_EQ(dx->GetValue(), 10.0);
    // Switching to row mode disables the column count and enables the row count, the reverse of
    // the tile-mode defaults.
    row->click();
    EXPECT_FALSE(columns->isEnabled());
    EXPECT_TRUE(count->isEnabled());
    count->setValue(3);
    // A comma is accepted as the decimal sign: "2,5" reads as 2.5, which the loop below finds as
    // 250 units per step in X, while "-1" shows up as +100 units per step in Y.
    dx->Edit()->setText("2,5");
    dy->Edit()->setText("-1");
    d.accept();
    return d.result();
  }});
  window_->Action("tile")->trigger();
  EXPECT_EQ(dialogsShown_, 1);
  // Three in the row includes the original, so the list grows by two; the unselected pad ends up
  // first. For k = 2 the expected point is X = 1000 + 500 = 1500, Y = -1000 + 200 = -800.
  ASSERT_EQ(List().size(), 4u);
  EXPECT_EQ(List()[0].X, 5000.0f);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(List()[1 + k].X, 1000.0f + 250.0f * k);
    EXPECT_EQ(List()[1 + k].Y, -1000.0f + 100.0f * k);
    EXPECT_EQ(List()[1 + k].Markiert, 1);
  }
  EXPECT_TRUE(window_->Action("undo")->isEnabled());

  // The dialog shows what it was left with; Cancel changes nothing.
  Answer({[](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("RB_Reihe")->isChecked());
    EXPECT_EQ(d.findChild<QSpinBox*>("SE_Reihe")->value(), 3);
    EXPECT_DOUBLE_EQ(d.findChild<TLaySpinEdit*>("SE_dX")->GetValue(), 2.5);
    d.reject();
    return d.result();
  }});
  window_->Action("tile")->trigger();
  EXPECT_EQ(dialogsShown_, 2);
  // Cancel still counts as a shown dialog but adds no elements.
  EXPECT_EQ(List().size(), 4u);
}

TEST_F(CommandDialogsTest, NameEntryShowsTheFirstNameSelectedAndSetsTheTrimmedText) {
  const std::size_t a = AddPad(1000, -1000, true);
  const std::size_t b = AddPad(2000, -1000, true);
  List()[b].Name = "IC2";
  Refresh();
  Answer({[](QDialog& d) {
    auto* entry = qobject_cast<ValueEntryDialog*>(&d);
    if (!entry) {
      ADD_FAILURE() << "not the value-entry dialog";
      return int(QDialog::Rejected);
    }
    EXPECT_EQ(d.objectName(), "TWertEingabeDlg");
    EXPECT_EQ(d.windowTitle(), "Name:");
    EXPECT_EQ(entry->Edit()->text(), "IC2");
    // The name starts out selected, so typing replaces it.
    EXPECT_EQ(entry->Edit()->selectedText(), "IC2");
    entry->Edit()->setText("  U 7  ");
    d.accept();
    return d.result();
  }});
  window_->Editing().Command("name");
  EXPECT_EQ(dialogsShown_, 1);
  // Leading and trailing spaces are trimmed, the inner space is kept, and every selected element
  // gets the same name.
  EXPECT_EQ(List()[a].Name, "U 7");
  EXPECT_EQ(List()[b].Name, "U 7");
  // Unlike tiling, renaming leaves undo disabled.
  EXPECT_FALSE(window_->Action("undo")->isEnabled());
}

TEST_F(CommandDialogsTest, UserAngleRefusesOutOfRangeAndSetsBothAngles) {
  QMenu* menu = window_->CommandMenus().AngleMenu();
  ASSERT_NE(menu, nullptr);
  // Entry 1 is 45°, entry 2 is 15° and entry 4 is the user angle, whose text shows the current
  // user value.
  ASSERT_EQ(menu->actions().size(), 5);
  // Checks and texts are refreshed on aboutToShow; the menu is never shown here, so the signal is
  // emitted by hand.
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions()[1]->isChecked());  // 45° from the settings' default
  EXPECT_EQ(menu->actions()[4]->text(), "22.5° ...");

  std::vector<QString> messages;
  Answer({[&messages](QDialog& d) {
    auto* entry = qobject_cast<ValueEntryDialog*>(&d);
    if (!entry) {
      ADD_FAILURE() << "not the value-entry dialog";
      return int(QDialog::Rejected);
    }
    EXPECT_EQ(d.windowTitle(), "Rotational angle [°]");
    EXPECT_EQ(entry->Edit()->text(), "22.5");
    entry->SetMessageShower([&messages](const QString& text) { messages.push_back(text); });
    // -360.5 lies outside -360 ... 360, so accept leaves the dialog open and routes one message to
    // the shower instead of a message box.
    entry->Edit()->setText("-360.5");
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);  // stays open
    // With a comma as decimal sign this reads as 30.04, yet both angles below end up exactly 30.
    entry->Edit()->setText("30,04");
    d.accept();
    return d.result();
  }});
  menu->actions()[4]->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The value must be -360 ... 360 .");
  EXPECT_DOUBLE_EQ(Editor().RotationAngle(), 30.0);
  EXPECT_DOUBLE_EQ(Editor().UserRotationAngle(), 30.0);
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions()[4]->isChecked());
  EXPECT_FALSE(menu->actions()[1]->isChecked());
  // A whole angle is shown without decimals ("30°"), while 22.5 kept its fraction.
  EXPECT_EQ(menu->actions()[4]->text(), "30° ...");

  // A fixed entry changes the rotation angle and moves the check off the user entry.
  menu->actions()[2]->trigger();  // 15°
  EXPECT_DOUBLE_EQ(Editor().RotationAngle(), 15.0);
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions()[2]->isChecked());
  EXPECT_FALSE(menu->actions()[4]->isChecked());
}

TEST_F(CommandDialogsTest, ResetSolderMaskAsksAndTells) {
  const std::size_t pad = AddPad(1000, -1000, false);
  List()[pad].Loetstopp = 0;
  Refresh();
  ASSERT_TRUE(window_->Action("reset-solder-mask")->isEnabled());
  std::vector<QString> texts;
  // Makes an answer that checks the box title, records its text and returns the given button as
  // the dialog's result.
  auto box = [&texts](QMessageBox::StandardButton answer) {
    return [&texts, answer](QDialog& d) {
      auto* message = qobject_cast<QMessageBox*>(&d);
      if (!message) {
        ADD_FAILURE() << "not a message box";
        return int(QMessageBox::Cancel);
      }
      EXPECT_EQ(message->windowTitle(), "Corvane");
      texts.push_back(message->text());
      return int(answer);
    };
  };
  // Cancelling the question leaves the pad's Loetstopp at 0.
  Answer({box(QMessageBox::Cancel)});
  window_->Action("reset-solder-mask")->trigger();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].endsWith("Continue?")) << texts[0].toStdString();
  EXPECT_EQ(List()[pad].Loetstopp, 0);

  // Two boxes this time: texts[1] is the question again and texts[2] the confirmation shown after
  // the reset.
  Answer({box(QMessageBox::Ok), box(QMessageBox::Ok)});
  window_->Action("reset-solder-mask")->trigger();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "The soldermask is resetted.");
  EXPECT_EQ(List()[pad].Loetstopp, 1);
}

TEST_F(CommandDialogsTest, MenusFollowTheSelection) {
  MainWindow& a = *window_;
  const std::size_t first = AddPad(1000, -1000, false);
  const std::size_t second = AddPad(2000, -1000, false);
  Refresh();
  for (QAction* action : {a.Action("rotate"), a.Action("mirror-h"), a.Action("mirror-v"), a.Action("snap-to-grid"), a.Action("tile"),
                          a.Action("change-side"), a.Action("align-elements"), a.Action("group")})
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  EXPECT_FALSE(a.Menu("set-layer")->isEnabled());
  // Deleting outside needs no selection, unlike the editing commands above.
  EXPECT_TRUE(a.Action("delete-outside")->isEnabled());

  List()[first].Markiert = 1;
  Refresh();
  for (QAction* action : {a.Action("rotate"), a.Action("mirror-h"), a.Action("mirror-v"), a.Action("snap-to-grid"), a.Action("tile"), a.Action("change-side")})
    EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
  // A single element is one unit, and aligning needs at least two.
  EXPECT_FALSE(a.Action("align-elements")->isEnabled());  // one element is one unit
  ASSERT_TRUE(a.Menu("set-layer")->isEnabled());
  const QList<QAction*> layers = a.Menu("set-layer")->actions();
  // Seven layer entries; only those the board has are enabled.
  ASSERT_EQ(layers.size(), 7);
  EXPECT_TRUE(layers[0]->isEnabled());
  EXPECT_FALSE(layers[4]->isEnabled());  // I1: the board has no inner layers

  List()[second].Markiert = 1;
  Refresh();
  EXPECT_TRUE(a.Action("align-elements")->isEnabled());
  ASSERT_EQ(window_->CommandMenus().AlignMenu()->actions().size(), 6);
  EXPECT_EQ(window_->CommandMenus().AlignMenu()->actions()[2]->text(), "Align left");

  // Choosing entries carries them out.
  layers[1]->trigger();  // S1
  EXPECT_EQ(List()[first].Layer, lyS1);
  EXPECT_EQ(List()[second].Layer, lyS1);
  // Both pads stay, so neither counts as outside.
  a.Action("delete-outside")->trigger();
  EXPECT_EQ(List().size(), 2u);
}

class CommandsTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(CommandsTranslationFile, IsCompleteAndKeepsItsPlaceholders) {
  QString problem;
  const auto entries = test_support::ReadTsFile(QStringLiteral(CORVANE_SOURCE_DIR "/translations/") + GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  // A floor on the entry count catches a file that was read but has most of its entries missing;
  // the fault list compares equal to an empty one so a failure prints every fault.
  ASSERT_GE(entries.size(), 17u);
  EXPECT_EQ(test_support::TsEntryFaults(entries), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandsTranslationFile,
                         ::testing::Values("corvane_commands_de.ts", "corvane_commands_fr.ts"));

TEST(CommandDialogsLanguage, TheDialogsAreShownInTheLanguageOfTheLanguageFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TMainWindowOptions options = test_support::WindowOptionsIn(folder, 0);
  // Settings are not written back, and the close question is skipped, so destroying the window at
  // the end of the test neither writes settings nor blocks.
  options.WriteSettingsOnClose = false;
  MainWindow window(options, std::make_unique<test_support::FakeAsker>());
  window.SetSkipCloseQuestion(true);
  // The dialogs are built after the window, which loaded the language, and are expected in German:
  // "Name:" becomes "Benennen".
  ValueEntryDialog entry;
  entry.Load({"Name:", "", 0, 0});
  EXPECT_EQ(entry.windowTitle(), "Benennen");
  TileDialog tile;
  EXPECT_EQ(tile.windowTitle(), "Kacheln");
  EXPECT_EQ(window.CommandMenus().AlignMenu()->actions()[0]->text(), "Oben ausrichten");
}

}  // namespace
}  // namespace corvane
