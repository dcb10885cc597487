// The "Autorouter" window: shown in Autoroute mode, its fields drive the
// route of a click on a rubber band, its status line follows, Escape closes
// it and returns to Edit; and its translations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "app/autorouter_window.h"
#include "app/main_window.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "geom/element_create.h"
#include "test_window.h"
#include "translation_file.h"

namespace corvane {
namespace {

// Adds nothing to the shared window fixture.
class AutorouterWindowTest : public test_support::WindowTest {};

TEST_F(AutorouterWindowTest, RoutesOneConnectionWithItsWidthAndClosesWithEscape) {
  OpenWindow(1);
  const int layer = window_->Project().View.AktiverLayer;
  List().Add(CreatePad({2000, -2000}, static_cast<uint8_t>(layer), psCircular, 30, 90));
  List().Add(CreatePad({3500, -2000}, static_cast<uint8_t>(layer), psCircular, 30, 90));
  // The rubber band is linked in both directions, as the window's route expects.
  List()[0].Luftlinien.push_back(List()[1].Id());
  List()[1].Luftlinien.push_back(List()[0].Id());
  ShowBoardAt(0.1, 275, 200);

  AutorouterWindow* router = window_->AutoRouter();
  ASSERT_NE(router, nullptr);
  EXPECT_FALSE(router->isVisible());
  // The window shows only once Autoroute mode is set and events have been processed.
  window_->SetMode(ToolMode::Autoroute);
  QApplication::processEvents();
  ASSERT_TRUE(router->isVisible());
  EXPECT_TRUE(router->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(router->windowTitle(), "Autorouter");
  EXPECT_DOUBLE_EQ(router->WidthField()->GetValue(), 0.4);
  EXPECT_DOUBLE_EQ(router->DistanceField()->GetValue(), 0.2);
  EXPECT_EQ(router->StatusText(), " Ready");

  router->WidthField()->SetValue(0.6);
  // The edit signal is sent by hand, since SetValue alone is not shown to send it.
  emit router->WidthField()->EditChange();
  // 2750 is midway between the pads at x 2000 and 3500, so the click lands on the rubber band.
  Click(At({2750, -2000}));
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[2].Autoroute, 1);
  // Width 0.6 in the field is stored as 60 in the new track.
  EXPECT_EQ(List()[2].Wert1, 60);
  // The routed connection no longer appears as a rubber band.
  EXPECT_TRUE(List()[0].Luftlinien.empty());
  EXPECT_EQ(router->StatusText(), " Successful");

  // Escape goes straight to the router window, not to the main window.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(router, &escape);
  QApplication::processEvents();
  EXPECT_FALSE(router->isVisible());
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
}

TEST_F(AutorouterWindowTest, SearchWindowFrameAndWaitCursorWhileRouting) {
  OpenWindow(1);
  const int layer = window_->Project().View.AktiverLayer;
  List().Add(CreatePad({2000, -2000}, static_cast<uint8_t>(layer), psCircular, 30, 90));
  List().Add(CreatePad({3500, -2000}, static_cast<uint8_t>(layer), psCircular, 30, 90));
  List()[0].Luftlinien.push_back(List()[1].Id());
  List()[1].Luftlinien.push_back(List()[0].Id());
  ShowBoardAt(0.1, 275, 200);
  window_->SetMode(ToolMode::Autoroute);
  QApplication::processEvents();

  // At each status: the frame over the area, the area as shown, the cursor.
  struct Seen {
    std::string status;
    std::optional<TIntRect> frame;
    QImage shown;
    bool waiting = false;
  };
  std::vector<Seen> seen;
  // At each status report this records the search frame, a grab of the viewport and whether the
  // wait cursor is set.
  QObject::connect(&window_->Editing(), &EditorController::RouteStatusReported, [&](const std::string& status) {
    const QCursor* cursor = QApplication::overrideCursor();
    seen.push_back({status, Area()->RouteWindow(), Viewport()->grab().toImage(),
                    cursor && cursor->shape() == Qt::WaitCursor});
  });
  Click(At({2750, -2000}));
  ASSERT_EQ(List().size(), 3u);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen.front().status, "Analyzing...");
  // The first report comes before the wait cursor is set.
  EXPECT_FALSE(seen.front().waiting) << "busy from the obstacles on";
  // The second report shows the frame, and the third shows it removed while the same status text
  // stays.
  ASSERT_TRUE(seen[1].frame);
  EXPECT_TRUE(seen[1].waiting);
  EXPECT_FALSE(seen[2].frame);
  EXPECT_EQ(seen[2].status, seen[1].status) << "the corners stay in the status line";
  // Shown and taken away: the pictures differ exactly on the frame's outline.
  const QPoint a = At({static_cast<float>(seen[1].frame->left), static_cast<float>(seen[1].frame->top)});
  const QPoint b = At({static_cast<float>(seen[1].frame->right), static_cast<float>(seen[1].frame->bottom)});
  const QRect outline = QRect(a, b).normalized();
  const QImage& with = seen[1].shown;
  const QImage& without = seen[2].shown;
  ASSERT_EQ(with.size(), without.size());
  int onFrame = 0, elsewhere = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      // Counts a changed pixel as on the frame when it lies in the band two pixels wide at each
      // edge of the outline (one outside, one on the edge).
      const bool nearEdge = outline.adjusted(-1, -1, 1, 1).contains(x, y) && !outline.adjusted(1, 1, -1, -1).contains(x, y);
      ++(nearEdge ? onFrame : elsewhere);
    }
  // More than 100 changed pixels lie on the frame and none anywhere else.
  EXPECT_GT(onFrame, 100);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(seen.back().status, "Successful");
  // Routing leaves no override cursor behind.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the normal cursor returns";
  EXPECT_FALSE(Area()->RouteWindow());
}

TEST_F(AutorouterWindowTest, FieldsFollowTheUnitWhileShown) {
  OpenWindow(1);
  window_->SetMode(ToolMode::Autoroute);
  QApplication::processEvents();
  AutorouterWindow* router = window_->AutoRouter();
  ASSERT_TRUE(router->isVisible());
  auto* unit = window_->findChild<UnitButton*>("UnitButton");
  ASSERT_NE(unit, nullptr);
  // The starting unit is read from the view, so the test holds for either unit.
  const bool mil = window_->View().Unit() == umMil;
  EXPECT_EQ(router->WidthField()->MIL(), mil);
  unit->ToggleUnit();
  EXPECT_EQ(router->WidthField()->MIL(), !mil);
  EXPECT_EQ(router->DistanceField()->MIL(), !mil);
  unit->ToggleUnit();
  EXPECT_EQ(router->DistanceField()->MIL(), mil);
}

// "Route all" with both layers: two crossing SMD connections whose ends reach
// the board's edges are routed through two vias of the window's size; the
// status lines of the window and of the main window say so.
TEST_F(AutorouterWindowTest, RouteAllButtonRoutesWithTheWindowsLayersAndVias) {
  OpenWindow(1);
  const float w = static_cast<float>(window_->Project().ActiveBoard().Kopf.Breite);
  const float h = static_cast<float>(window_->Project().ActiveBoard().Kopf.Hoehe);
  // Uses C1 when it is active and C2 otherwise.
  const uint8_t layer = static_cast<uint8_t>(window_->Project().View.AktiverLayer == lyC1 ? lyC1 : lyC2);
  // Four SMD pads 120 from the edges: one pair top to bottom at x 4040, one pair left to right at
  // y -2440, so the two connections cross.
  List().Add(CreateSmdPad({4040, -120}, 100, 100, layer));
  List().Add(CreateSmdPad({4040, -(h - 120)}, 100, 100, layer));
  List().Add(CreateSmdPad({120, -2440}, 100, 100, layer));
  List().Add(CreateSmdPad({w - 120, -2440}, 100, 100, layer));
  // Links pads 0 and 1, and pads 2 and 3, in both directions.
  for (std::size_t k : {0u, 2u}) {
    List()[k].Luftlinien.push_back(List()[k + 1].Id());
    List()[k + 1].Luftlinien.push_back(List()[k].Id());
  }
  // Any dialog is answered with 0 at once, so none blocks the test.
  window_->Editing().SetDialogRunner([](QDialog&) { return 0; });
  window_->SetMode(ToolMode::Autoroute);
  QApplication::processEvents();
  AutorouterWindow* router = window_->AutoRouter();
  ASSERT_TRUE(router->isVisible());
  // The vias box stays disabled until both layers are checked.
  EXPECT_FALSE(router->ViasBox()->isEnabled()) << "vias only with both layers";
  router->BothLayersBox()->setChecked(true);
  EXPECT_TRUE(router->ViasBox()->isEnabled());
  router->ViaOuterField()->SetValue(1.2);
  router->RouteAllButton()->click();
  QApplication::processEvents();
  int vias = 0;
  for (const TObjekt& e : List())
    if (e.Typ == otLoetauge) {
      ++vias;
      // A via outer size of 1.2 in the field is stored as Mass1 60 in each via.
      EXPECT_FLOAT_EQ(e.Mass1, 60.0f);
    }
  EXPECT_EQ(vias, 2);
  // The window's status text has a leading space; the main window's message has none.
  EXPECT_EQ(router->StatusText(), " 2 of 2 connections routed");
  EXPECT_EQ(window_->statusBar()->currentMessage(), "2 of 2 connections routed");
}

class AutorouteTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(AutorouteTranslationFile, IsComplete) {
  QString problem;
  const auto entries =
      test_support::ReadTsFile(QStringLiteral(CORVANE_SOURCE_DIR "/translations/") + GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  // Each file holds 15 entries, all in the AutorouterWindow context, and TsEntryFaults finds no
  // faults.
  EXPECT_EQ(entries.size(), 15u);
  for (const test_support::TsEntry& e : entries) EXPECT_EQ(e.Context, "corvane::AutorouterWindow");
  EXPECT_EQ(test_support::TsEntryFaults(entries), std::vector<std::string>{});
}

// Runs the check once for each of the two named files.
INSTANTIATE_TEST_SUITE_P(Languages, AutorouteTranslationFile,
                         ::testing::Values("corvane_autoroute_de.ts", "corvane_autoroute_fr.ts"));

}  // namespace
}  // namespace corvane
