// The DRC panel in the main window: opened by its command, a run lists the
// violations with their owner-drawn lines and count caption, Escape cancels,
// a double click zooms onto a violation in Edit mode, markers are drawn over
// the layout, and the rules go through the settings section "DRC". Side
// panels scroll rather than grow the window past a short screen.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "app/drc_panel.h"
#include "app/drc_side_panel.h"
#include "app/drc_settings.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "geom/element_create.h"
#include "render/paint_board.h"
#include "test_window.h"

namespace corvane {
namespace {

QColor Colour(int32_t colorRef) {
  const auto u = static_cast<uint32_t>(colorRef);
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

bool SameRules(const TDrcRules& a, const TDrcRules& b) { return a.On == b.On && a.Limit == b.Limit; }

class DrcPanelTest : public test_support::WindowTest {
 protected:
  // Opens the window and the panel through its command.
  DrcPanel* OpenPanel() {
    OpenWindow(1);
    window_->Action("show-drc")->trigger();
    QApplication::processEvents();
    return window_->Drc().Panel();
  }
  // Two pads on C2 far apart: a drill of 0.20 mm (below 0.30) and one of
  // 9.00 mm (above 8.00); nothing else is wrong with them.
  void AddPadsWithDrillFaults() {
    List().Add(CreatePad({2000, -2000}, lyC2, psCircular, 10, 90));
    List().Add(CreatePad({9000, -6000}, lyC2, psCircular, 450, 600));
  }
  // The primary screen's available area cut to 360 px high.
  static QRect ShortScreen() {
    QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    room.setHeight(std::min(room.height(), 360));
    return room;
  }
  // The window shown with its frame filling `room`.
  void OpenWindowIn(const QRect& room) {
    CreateWindow(1);
    if (HasFatalFailure()) return;
    window_->show();
    FitWindowTo(room);
  }
  void FitWindowTo(const QRect& room) {
    const QMargins frame(window_->geometry().left() - window_->frameGeometry().left(),
                         window_->geometry().top() - window_->frameGeometry().top(),
                         window_->frameGeometry().right() - window_->geometry().right(),
                         window_->frameGeometry().bottom() - window_->geometry().bottom());
    window_->setGeometry(room.marginsRemoved(frame));
    QApplication::processEvents();
  }
  std::vector<std::string> Lines(const DrcPanel& panel) const {
    std::vector<std::string> lines;
    for (int i = 0; i < panel.ErrorList()->count(); ++i)
      lines.push_back(panel.ErrorList()->item(i)->text().toStdString());
    return lines;
  }
};

TEST_F(DrcPanelTest, CommandShowsPanelAndCompleteRunListsEveryViolationSelected) {
  DrcPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(window_->Drc().Dock()->isVisible());
  EXPECT_TRUE(window_->Action("show-drc")->isChecked());
  EXPECT_FALSE(panel->SelectAllButton()->isEnabled());
  AddPadsWithDrillFaults();
  List()[0].Markiert = 1;  // the run leaves nothing selected
  ShowBoardAt(0.1, 8000, 5000);

  panel->findChild<QPushButton*>("B_Komplett")->click();
  EXPECT_FALSE(panel->LastRunCancelled());
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"Drilling too small", "Drilling too big"}));
  EXPECT_EQ(panel->CountCaption()->text(), "2 Entries");
  EXPECT_TRUE(panel->SelectAllButton()->isEnabled());
  EXPECT_EQ(panel->ErrorList()->selectedItems().size(), 2);
  EXPECT_EQ(List()[0].Markiert, 0);
  EXPECT_EQ(panel->Violations().at(0).Layer, lyC2);

  // The line: white square, layer-coloured rectangle outlined in the scheme's first colour.
  QListWidget* list = panel->ErrorList();
  list->clearSelection();
  QApplication::processEvents();
  const QRect line = list->visualItemRect(list->item(0));
  const QImage shot = list->viewport()->grab().toImage();
  const int mid = line.top() + (line.height() - 13) / 2;
  const TFarbschema& scheme = window_->Scheme();
  EXPECT_EQ(shot.pixelColor(line.left() + 0, mid + 6), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(line.left() + 2, mid + 6), Colour(scheme.Farben[0]));
  EXPECT_EQ(shot.pixelColor(line.left() + 6, mid + 6), Colour(LayerColour(scheme, lyC2)));
  EXPECT_EQ(shot.pixelColor(line.left() + 12, mid + 6), QColor(Qt::white));

  // "Select all" selects every line again.
  panel->SelectAllButton()->click();
  EXPECT_EQ(list->selectedItems().size(), 2);
}

// 10,001 pads with too small drills: the list holds the first 10,000
// violations and then a line that says the check stopped, which has no layer
// square and cannot be selected.
TEST_F(DrcPanelTest, MoreViolationsThanTheLimitEndTheListWithTheLineThatTheCheckStopped) {
  DrcPanel* panel = OpenPanel();
  for (int k = 0; k <= 10000; ++k)
    List().Add(CreatePad({static_cast<float>(100 + 100 * (k % 125)), -static_cast<float>(100 + 100 * (k / 125))},
                         lyC2, psCircular, 10, 30));
  ShowBoardAt(0.1, 8000, 5000);
  for (std::size_t i = 0; i < kDrcRuleCount; ++i)
    panel->RuleBox(static_cast<TDrcRule>(i))->setChecked(static_cast<TDrcRule>(i) == TDrcRule::DrillMin);
  panel->CompleteButton()->click();
  EXPECT_EQ(panel->LastRunStop(), TDrcStop::Findings);
  ASSERT_EQ(panel->Violations().size(), kDrcMaxFindings);
  QListWidget* list = panel->ErrorList();
  ASSERT_EQ(list->count(), 10001);
  EXPECT_EQ(list->item(9999)->text(), "Drilling too small");
  EXPECT_EQ(list->item(10000)->text(), "The check stopped after 10000 findings.");
  EXPECT_EQ(panel->CountCaption()->text(), "10000 Entries");
  EXPECT_EQ(list->selectedItems().size(), 10000);
  EXPECT_FALSE(list->item(10000)->flags() & Qt::ItemIsSelectable);

  list->clearSelection();
  list->scrollToItem(list->item(10000));
  QApplication::processEvents();
  const QRect line = list->visualItemRect(list->item(10000));
  const QImage shot = list->viewport()->grab().toImage();
  const int mid = line.top() + (line.height() - 13) / 2;
  const QColor base = list->palette().base().color();
  for (int x : {0, 2, 6}) EXPECT_EQ(shot.pixelColor(line.left() + x, mid + 6), base) << x;
  // The violation above it keeps its square.
  const QRect above = list->visualItemRect(list->item(9999));
  EXPECT_EQ(shot.pixelColor(above.left() + 6, above.top() + (above.height() - 13) / 2 + 6),
            Colour(LayerColour(window_->Scheme(), lyC2)));

  // A run below the limit lists no such line.
  panel->RuleBox(TDrcRule::DrillMin)->setChecked(false);
  panel->CompleteButton()->click();
  EXPECT_EQ(panel->LastRunStop(), TDrcStop::None);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(panel->CountCaption()->text(), "0 Entries");
}

TEST_F(DrcPanelTest, BoardWithoutViolationsGivesZeroEntriesAndRuleBoxesDecide) {
  DrcPanel* panel = OpenPanel();
  AddPadsWithDrillFaults();
  ShowBoardAt(0.1, 8000, 5000);
  panel->RuleBox(TDrcRule::DrillMin)->setChecked(false);
  panel->CompleteButton()->click();
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"Drilling too big"}));
  // Raising the largest drill to 9.00 mm leaves nothing.
  panel->RuleField(TDrcRule::DrillMax)->SetValue(9.0);
  panel->CompleteButton()->click();
  EXPECT_TRUE(Lines(*panel).empty());
  EXPECT_EQ(panel->CountCaption()->text(), "0 Entries");
  EXPECT_FALSE(panel->SelectAllButton()->isEnabled());
}

TEST_F(DrcPanelTest, WindowRunCoversOnlyTheVisiblePart) {
  DrcPanel* panel = OpenPanel();
  AddPadsWithDrillFaults();
  ShowBoardAt(1.0, 2000, 2000);  // pad 1 in view, pad 2 seven centimetres away
  const TIntRect w = panel->VisibleWindow();
  const TBoardView& v = window_->View();
  EXPECT_EQ(w.left, Rnd(v.HPos() / v.Zoom()));
  EXPECT_EQ(w.bottom, -Rnd(v.VPos() / v.Zoom()));
  EXPECT_LT(w.top, w.bottom);
  panel->WindowButton()->click();
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"Drilling too small"}));
  EXPECT_EQ(panel->CompleteWindow(), (TIntRect{0, -Rnd(v.SurfaceHeight() / v.Zoom()),
                                               Rnd(v.SurfaceWidth() / v.Zoom()), 0}));
}

TEST_F(DrcPanelTest, EscapeCancelsTheRunAndTheNextRunIsWhole) {
  DrcPanel* panel = OpenPanel();
  AddPadsWithDrillFaults();
  ShowBoardAt(0.1, 8000, 5000);
  QApplication::postEvent(panel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  panel->CompleteButton()->click();
  EXPECT_TRUE(panel->LastRunCancelled());
  EXPECT_TRUE(Lines(*panel).empty());
  EXPECT_EQ(panel->CountCaption()->text(), "0 Entries");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  panel->CompleteButton()->click();
  EXPECT_FALSE(panel->LastRunCancelled());
  EXPECT_EQ(Lines(*panel).size(), 2u);
}

TEST_F(DrcPanelTest, DoubleClickZoomsOntoTheViolationInEditMode) {
  DrcPanel* panel = OpenPanel();
  AddPadsWithDrillFaults();
  ShowBoardAt(0.1, 8000, 5000);
  panel->CompleteButton()->click();
  ASSERT_EQ(Lines(*panel).size(), 2u);
  window_->SetMode(ToolMode::Track);
  List()[0].Markiert = 1;
  const double before = window_->View().Zoom();

  QListWidget* list = panel->ErrorList();
  list->scrollToItem(list->item(1));
  const QPoint at = list->visualItemRect(list->item(1)).center();
  ASSERT_TRUE(list->viewport()->rect().contains(at)) << at.x() << "," << at.y();
  // As the toolkit delivers it: press, release, then the double click on the same line.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();

  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  EXPECT_EQ(List()[0].Markiert, 0);
  // The drill square 8550..9450 grown five times: 4500 units fill the view less 20 pixels.
  const TBoardView& v = window_->View();
  EXPECT_NE(v.Zoom(), before);
  const double expected = std::min((v.VisibleWidth() - 20) / 4500.0, (v.VisibleHeight() - 20) / 4500.0);
  EXPECT_NEAR(v.Zoom(), expected, 0.001);
  const TIntRect shown = panel->VisibleWindow();
  EXPECT_LE(shown.left, 6750);
  EXPECT_GE(shown.right, 11250);
  EXPECT_LE(shown.top, -8250);
  EXPECT_GE(shown.bottom, -3750);
  EXPECT_TRUE(Editor().CommandEnabled("zoom-previous"));
}

TEST_F(DrcPanelTest, SelectedMarkersAreDrawnAndHidingThePanelRemovesThem) {
  DrcPanel* panel = OpenPanel();
  AddPadsWithDrillFaults();
  ShowBoardAt(1.0, 9000, 6000);
  // A pixel inside pad 2's drill square.
  const QPoint probe = At({9000 + 60, -6000 + 60});
  auto shown = [&] {
    Area()->UpdateBoardImage();
    const QImage& image = Area()->BoardImage().Image();
    // Count white pixels in a small block around the probe: the hatch is white.
    int white = 0;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx)
        if (image.pixelColor(probe + QPoint(dx, dy)) == QColor(Qt::white)) ++white;
    return white;
  };
  const int plain = shown();
  panel->CompleteButton()->click();
  ASSERT_EQ(Lines(*panel).size(), 2u);
  const int marked = shown();
  EXPECT_GT(marked, plain + 8) << "hatched";
  // Only the first line selected: the second marker is repainted away.
  panel->ErrorList()->clearSelection();
  panel->ErrorList()->item(0)->setSelected(true);
  EXPECT_EQ(shown(), plain);
  panel->ErrorList()->item(1)->setSelected(true);
  EXPECT_EQ(shown(), marked);
  // Closed by its own hide button: list cleared, markers gone.
  panel->findChild<QToolButton*>("DRC_Hide")->click();
  EXPECT_FALSE(window_->Drc().Dock()->isVisible());
  EXPECT_FALSE(window_->Action("show-drc")->isChecked());
  EXPECT_EQ(panel->ErrorList()->count(), 0);
  EXPECT_EQ(shown(), plain);
}

TEST_F(DrcPanelTest, BindingToAnotherBoardClearsTheList) {
  DrcPanel* panel = OpenPanel();
  AddPadsWithDrillFaults();
  ShowBoardAt(0.1, 8000, 5000);
  panel->CompleteButton()->click();
  ASSERT_EQ(panel->ErrorList()->count(), 2);
  window_->Action("add-board")->trigger();
  EXPECT_EQ(panel->ErrorList()->count(), 0);
  EXPECT_FALSE(panel->SelectAllButton()->isEnabled());
}

TEST_F(DrcPanelTest, FieldsFollowTheUnitWithTheSameRules) {
  DrcPanel* panel = OpenPanel();
  const TDrcRules mm = panel->Rules();
  EXPECT_TRUE(SameRules(mm, DefaultDrcRules()));
  EXPECT_FALSE(panel->RuleField(TDrcRule::Copper)->MIL());
  window_->findChild<UnitButton*>()->ToggleUnit();
  EXPECT_TRUE(panel->RuleField(TDrcRule::Copper)->MIL());
  EXPECT_TRUE(SameRules(panel->Rules(), mm));
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    const auto rule = static_cast<TDrcRule>(i);
    EXPECT_NE(panel->findChild<QCheckBox*>(panel->RuleBox(rule)->objectName()), nullptr);
    EXPECT_EQ(panel->RuleField(rule) != nullptr, DrcRuleHasLimit(rule));
  }
  // The check while drawing takes the rules the user sets in the panel.
  EXPECT_TRUE(SameRules(Editor().DrcRules(), mm));
  panel->RuleBox(TDrcRule::SilkOnPad)->click();
  EXPECT_FALSE(Editor().DrcRules().IsOn(TDrcRule::SilkOnPad));
  TLaySpinEdit* copper = panel->RuleField(TDrcRule::Copper);
  copper->Edit()->setText("11.81");  // mil: 0.30 mm
  emit copper->EditChange();
  EXPECT_EQ(Editor().DrcRules().LimitOf(TDrcRule::Copper), 30);
}

// A screen too short for the DRC panel's controls: its available area cut
// to 360 px, where the window alone fits. Each side panel shown leaves the
// window's frame inside that area, and hidden again no taller than before.
TEST_F(DrcPanelTest, SidePanelsNeverGrowTheWindowPastAShortScreen) {
  const QRect room = ShortScreen();
  OpenWindowIn(room);
  for (const char* command : {"show-drc", "show-properties", "show-macros"}) {
    SCOPED_TRACE(command);
    FitWindowTo(room);
    ASSERT_TRUE(room.contains(window_->frameGeometry())) << "the window alone fits";
    const int before = window_->frameGeometry().height();
    window_->Action(command)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(window_->Action(command)->isChecked());
    EXPECT_TRUE(room.contains(window_->frameGeometry()))
        << window_->frameGeometry().height() << " px high in " << room.height();
    window_->Action(command)->trigger();
    QApplication::processEvents();
    EXPECT_LE(window_->frameGeometry().height(), before);
  }
}

// In that short window the panel scrolls, and its findings list still shows
// more than four whole lines.
TEST_F(DrcPanelTest, FindingsListShowsMoreThanFourLinesInAShortWindow) {
  OpenWindowIn(ShortScreen());
  window_->Action("show-drc")->trigger();
  DrcPanel* panel = window_->Drc().Panel();
  AddPadsWithDrillFaults();
  ShowBoardAt(0.1, 8000, 5000);
  panel->CompleteButton()->click();
  QApplication::processEvents();
  QListWidget* list = panel->ErrorList();
  ASSERT_EQ(list->count(), 2);
  const int row = list->sizeHintForRow(0);
  ASSERT_GT(row, 0);
  EXPECT_GT(list->viewport()->height() / row, 4) << "whole lines in " << list->viewport()->height() << " px";
  // The panel scrolls up and down only: its full width fits beside the scroll bar.
  QWidget* dock = window_->Drc().Dock();
  auto* area = dock->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

TEST(DrcSettings, DamagedEntriesGiveDefaultsAndWritingKeepsOtherKeys) {
  TSettings s;
  s.SetSection(kDrcSettingsSection, {{"Kupfer", "0"},
                                     {"WKupfer", "25"},
                                     {"WBohrMin", "abc"},
                                     {"WBohrMax", "10000"},
                                     {"WTrackMin", "-1"},
                                     {"SilkOnPad", "7"},
                                     {"Eigenes", "x"}});
  const TDrcRules read = ReadDrcSettings(s);
  TDrcRules expected = DefaultDrcRules();
  expected.Set(TDrcRule::Copper, false);
  expected.SetLimit(TDrcRule::Copper, 25);
  EXPECT_TRUE(SameRules(read, expected));

  WriteDrcSettings(s, read);
  const TKeyValueList& entries = s.Section(kDrcSettingsSection);
  auto value = [&](const std::string& key) {
    for (const auto& [k, v] : entries)
      if (k == key) return v;
    return std::string("<none>");
  };
  EXPECT_EQ(value("Kupfer"), "0");
  EXPECT_EQ(value("WKupfer"), "25");
  EXPECT_EQ(value("WBohrMax"), "800");
  EXPECT_EQ(value("SilkOnPad"), "1");
  EXPECT_EQ(value("LSFremd"), "1");
  EXPECT_EQ(value("Eigenes"), "x");
  EXPECT_EQ(entries.size(), 1u + kDrcRuleCount + 7u);
}

TEST(DrcSettingsFile, WrittenAtShutdownAndReadWhenThePanelIsCreated) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TMainWindowOptions options = test_support::EnglishWindowOptions(folder);
  ASSERT_FALSE(options.ProgramFolder.isEmpty());
  QString written;
  {
    MainWindow window(options, std::make_unique<test_support::FakeAsker>());
    window.SetSkipCloseQuestion(true);
    window.show();
    DrcPanel* panel = window.Drc().Panel();
    panel->RuleBox(TDrcRule::HoleOnSmd)->setChecked(false);
    panel->RuleField(TDrcRule::Copper)->SetValue(0.25);
    window.Action("show-drc")->trigger();
    written = window.SettingsWritePath();
    window.close();
  }
  const TSettingsRead file = ReadSettings(written.toStdString(), folder.path().toStdString() + "/");
  ASSERT_TRUE(file.Error.ok());
  EXPECT_TRUE(file.Settings.Optionen.DRC);
  const TKeyValueList& entries = file.Settings.Section(kDrcSettingsSection);
  EXPECT_EQ(entries.size(), kDrcRuleCount + 7u);
  TDrcRules expected = DefaultDrcRules();
  expected.Set(TDrcRule::HoleOnSmd, false);
  expected.SetLimit(TDrcRule::Copper, 25);
  EXPECT_TRUE(SameRules(ReadDrcSettings(file.Settings), expected));

  MainWindow again(options, std::make_unique<test_support::FakeAsker>());
  again.SetSkipCloseQuestion(true);
  EXPECT_TRUE(SameRules(again.Drc().Panel()->Rules(), expected));
  EXPECT_FALSE(again.Drc().Panel()->RuleBox(TDrcRule::HoleOnSmd)->isChecked());
  EXPECT_DOUBLE_EQ(again.Drc().Panel()->RuleField(TDrcRule::Copper)->GetValue(), 0.25);
}

}  // namespace
}  // namespace corvane
