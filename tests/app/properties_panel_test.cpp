// The properties panel in the main window: typing into a field of the real
// panel changes the selected element in one undo step, undo shows the old
// value again, and the board page resizes the board and warns about elements
// left outside it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/properties_side_panel.h"
#include "app/properties_panel.h"
#include "app/size_fields.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "test_window.h"
#include "translation_file.h"

namespace corvane {
namespace {

class PropertiesPanelTest : public test_support::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow(1, QSize(1200, 800));
    QApplication::setActiveWindow(window_.get());
    TObjekt track = CreateTrack(50, lyC2);
    track.Punkte = {{1000, -1000}, {3000, -1000}};
    window_->Project().ActiveElements().Add(std::move(track));
    window_->RefreshAll();
    window_->Action("show-properties")->trigger();
    QApplication::processEvents();
  }
  PropertiesPanel* Panel() const { return window_->Properties().Panel(); }
  TObjekt& Track() { return window_->Project().ActiveElements()[0]; }
  // Clicks into a field and types, as the user does.
  void Type(TLaySpinEdit* field, const QString& text) {
    field->Edit()->setFocus();
    QApplication::processEvents();
    field->Edit()->selectAll();
    QTest::keyClicks(field->Edit(), text);
    QApplication::processEvents();
  }

};

TEST_F(PropertiesPanelTest, TypingATrackWidthChangesTheTrackInOneUndoStep) {
  ASSERT_TRUE(window_->Properties().Dock()->isVisible());
  EXPECT_EQ(Panel()->Pages()->currentIndex(), ppBoard);
  window_->Editing().Command("select-all");
  ASSERT_EQ(Panel()->Pages()->currentIndex(), ppTrack);
  EXPECT_EQ(Panel()->Title()->text(), "Track");
  TLaySpinEdit* width = Panel()->Field("breite1");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->Edit()->text(), "0.50");

  Type(width, "1.2");
  EXPECT_EQ(Track().Wert1, 120);
  EXPECT_EQ(width->Edit()->text(), "1.2");  // what the user typed stays
  EXPECT_EQ(window_->Project().ActiveBoard().Undo.size(), 1u);
  EXPECT_TRUE(window_->Project().Modified);

  // Refilled by a change made elsewhere, the field starts a new step with
  // its next change although it never lost the focus.
  Panel()->Refresh();
  width->Edit()->selectAll();
  QTest::keyClicks(width->Edit(), "0.8");
  EXPECT_EQ(Track().Wert1, 80);
  EXPECT_EQ(window_->Project().ActiveBoard().Undo.size(), 2u);

  window_->Action("undo")->trigger();
  window_->Action("undo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Track().Wert1, 50);
  EXPECT_EQ(window_->Project().ActiveBoard().Undo.size(), 0u);
  EXPECT_EQ(Panel()->Pages()->currentIndex(), ppBoard);  // undo leaves nothing selected
}

TEST_F(PropertiesPanelTest, HidingThePanelStopsItsRefresh) {
  window_->Action("show-properties")->trigger();
  EXPECT_FALSE(window_->Properties().Dock()->isVisible());
  window_->Editing().Command("select-all");
  EXPECT_EQ(Panel()->Pages()->currentIndex(), ppBoard);
  window_->Action("show-properties")->trigger();
  EXPECT_EQ(Panel()->Pages()->currentIndex(), ppTrack);
}

// The element menu's "Properties" entry runs the editor's command, which
// asks the window to show or hide the panel; the menu's check mark follows.
TEST_F(PropertiesPanelTest, TheElementMenuEntryShowsAndHidesThePanel) {
  ASSERT_TRUE(window_->Editing().CommandEnabled("properties"));
  window_->Editing().Command("properties");
  EXPECT_FALSE(window_->Properties().Dock()->isVisible());
  EXPECT_FALSE(window_->Editing().Editor().PropertiesShown());
  EXPECT_FALSE(window_->Action("show-properties")->isChecked());
  window_->Editing().Command("properties");
  EXPECT_TRUE(window_->Properties().Dock()->isVisible());
  EXPECT_TRUE(window_->Editing().Editor().PropertiesShown());
}

TEST_F(PropertiesPanelTest, ShrinkingTheBoardResizesTheAreaAndSaysWhatSavingRemoves) {
  TObjekt pad = CreatePad({15000, -1000}, lyC2, psCircular, 30, 90);
  window_->Project().ActiveElements().Add(std::move(pad));
  window_->RefreshAll();
  ASSERT_EQ(Panel()->Pages()->currentIndex(), ppBoard);
  Type(Panel()->Field("boardx"), "100");
  EXPECT_EQ(window_->Project().View.Breite, 10000);
  EXPECT_EQ(window_->View().BoardWidth(), 10000);
  EXPECT_TRUE(window_->HelpLine().contains("1 element(s) now lie wholly outside the board")) << window_->HelpLine().toStdString();
  EXPECT_EQ(window_->Project().ActiveElements().size(), 2u);  // still there until saved
}

class PropertiesTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(PropertiesTranslationFile, IsCompleteAndKeepsItsPlaceholders) {
  QString problem;
  const auto entries =
      test_support::ReadTsFile(QStringLiteral(CORVANE_SOURCE_DIR "/translations/") + GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  ASSERT_GT(entries.size(), 50u);
  for (const test_support::TsEntry& e : entries) EXPECT_EQ(e.Context, "corvane::PropertiesPanel");
  EXPECT_EQ(test_support::TsEntryFaults(entries), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, PropertiesTranslationFile,
                         ::testing::Values("corvane_props_de.ts", "corvane_props_fr.ts"));

TEST(PropertiesPanelLanguage, TheBoardPageIsShownInTheLanguageOfTheLanguageFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TMainWindowOptions options = test_support::WindowOptionsIn(folder, 0);
  options.WriteSettingsOnClose = false;
  MainWindow window(options, std::make_unique<test_support::FakeAsker>());
  window.SetSkipCloseQuestion(true);
  window.Action("show-properties")->trigger();
  EXPECT_EQ(window.Properties().Dock()->windowTitle(), "Eigenschaften");
  EXPECT_EQ(window.Properties().Panel()->Title()->text(), "Platine");
  window.Action("show-properties")->trigger();
}

}  // namespace
}  // namespace corvane
