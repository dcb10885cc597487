// Drawing a track through the real drawing area of the main window: clicks
// place corners, the rubber band is drawn over the board image only, Space
// steps the bend mode while drawing, the right button finishes the track.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/size_bar.h"
#include "test_window.h"

namespace corvane {
namespace {

// Grid points (the grid is 127 units) in the visible part of the board.
constexpr TFloatPoint kA{762, -762};
constexpr TFloatPoint kB{1397, -762};
constexpr TFloatPoint kC{1397, -1397};

class TrackDrawingWidget : public test_support::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    ShowBoardAt(0.5, 1000, 1000);
    QTest::keyClick(Area(), Qt::Key_L);
    ASSERT_EQ(window_->Mode(), ToolMode::Track);
  }
  // Pixels of the row from a to b (same y) where the screen differs from the board image.
  int DifferingOnRow(QPoint a, QPoint b) {
    const QImage shown = Viewport()->grab().toImage();
    Area()->UpdateBoardImage();
    const QImage board = Area()->BoardImage().Image();
    int n = 0;
    for (int x = std::min(a.x(), b.x()) + 4; x <= std::max(a.x(), b.x()) - 4; ++x)
      n += shown.pixel(x, a.y()) != board.pixel(x, a.y());
    return n;
  }

};

TEST_F(TrackDrawingWidget, ClicksDrawATrackThatTheListAndTheBoardImageShow) {
  Click(At(kA));
  ASSERT_EQ(List().size(), 1u);
  Editor().SetBendMode(4);
  Click(At(kB));
  Click(At(kC));
  Click(At({1000, -1100}), Qt::RightButton);
  EXPECT_EQ(window_->Mode(), ToolMode::Track);
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& t = List()[0];
  EXPECT_EQ(t.Typ, otLeiterbahn);
  EXPECT_EQ(t.Punkte, (std::vector<TFloatPoint>{kA, kB, kC}));
  EXPECT_EQ(t.Wert1, Editor().Sizes().TrackWidth);
  EXPECT_TRUE(t.Markiert);
  EXPECT_TRUE(Editor().Feedback().Lines.empty());
  // The board image holds the track along its first segment.
  const QPoint mid = At({(kA.x + kB.x) / 2, kA.y});
  Area()->UpdateBoardImage();
  EXPECT_NE(Area()->BoardImage().Image().pixel(mid), qRgb(0, 0, 0));
  // One undo step takes the whole track away.
  window_->Editing().Command("undo");
  EXPECT_TRUE(List().empty());
}

TEST_F(TrackDrawingWidget, TheRubberBandIsDrawnOverTheBoardImageAndGoesWithTheRightButton) {
  Area()->UpdateBoardImage();
  const QImage before = Area()->BoardImage().Image();
  Click(At(kA));
  Editor().SetBendMode(4);
  Hover(At(kB));
  ASSERT_EQ(Editor().Feedback().Lines.size(), 1u);
  EXPECT_GT(DifferingOnRow(At(kA), At(kB)), 100) << "the band is on screen";
  EXPECT_EQ(Area()->BoardImage().Image(), before) << "the board image never holds the band";
  Click(At({1000, -1100}), Qt::RightButton);
  EXPECT_TRUE(List().empty());  // only the first corner: no track
  Hover(At({500, -1200}));  // the cross-hair away from the row
  EXPECT_EQ(DifferingOnRow(At(kA), At(kB)), 0);
}

TEST_F(TrackDrawingWidget, SpaceStepsTheBendModeWhileDrawingInsteadOfZooming) {
  Click(At(kA));
  Hover(At({kC.x, kC.y - 127}));
  const int bend = Editor().State().BendMode;
  QTest::keyPress(Area(), Qt::Key_Space);
  EXPECT_EQ(window_->Mode(), ToolMode::Track);
  EXPECT_EQ(Editor().State().BendMode, (bend + 1) % 5);
  QTest::keyRelease(Area(), Qt::Key_Space);
  EXPECT_EQ(window_->Mode(), ToolMode::Track);
  EXPECT_TRUE(Editor().TrackBeingDrawn());
  // The band follows the new bend mode at once.
  EXPECT_EQ(Editor().Feedback().Lines.at(0).Points.size(), (bend + 1) % 5 == 4 ? 2u : 3u);
}

}  // namespace
}  // namespace corvane
