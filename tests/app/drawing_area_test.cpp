// The drawing area: surface size, wheel zoom and its limit, mouse input as
// view events (the editor pans with the middle button); in the main window,
// the zoom history of the editor's zoom commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <optional>
#include <vector>

#include "app/drawing_area.h"
#include "core/units.h"
#include "geom/element_bounds.h"
#include "geom/element_create.h"
#include "test_window.h"

namespace corvane {
namespace {

using test_support::ChangeAreaView;

// The area works on the fixture's own view, so after acting on the area the tests read zoom,
// origin and grid results from view directly.
class DrawingAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.SetBoardSize(16000, 10000);  // MaxZoom = min(5, 64000 / 16000) = 4
    area = std::make_unique<DrawingArea>(view);
    area->resize(420, 320);
    // Shown and given events so the viewport has its final size before any test reads it.
    area->show();
    QApplication::processEvents();
  }

  void Wheel(int delta, QPoint pos) {
    // A vertical angle delta of 120 is one wheel notch; positive zooms in, negative out.
    QWheelEvent event(QPointF(pos), QPointF(area->viewport()->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, which is where the area receives its mouse and wheel input.
    QApplication::sendEvent(area->viewport(), &event);
  }

  QPoint Centre() const { return area->viewport()->rect().center(); }
  void SetZoom(double zoom) {
    ChangeAreaView(*area, [zoom](TBoardView& v) { v.SetZoom(zoom); });
  }

  TBoardView view;
  std::unique_ptr<DrawingArea> area;
};

TEST_F(DrawingAreaTest, VisibleSizeOfTheViewIsTheViewport) {
  EXPECT_EQ(view.VisibleWidth(), area->viewport()->width());
  EXPECT_EQ(view.VisibleHeight(), area->viewport()->height());
}

TEST_F(DrawingAreaTest, SurfaceSizeAndScrollRangeFollowTheZoom) {
  for (double zoom : {0.01, 0.1, 0.37, 1.0, 4.0}) {
    SetZoom(zoom);
    const QSize surface = area->SurfaceSize();
    // The surface is the board times the zoom plus one pixel, rounded: at 0.37 it is Rnd(5920 + 1)
    // = 5921 by Rnd(3700 + 1) = 3701.
    EXPECT_EQ(surface.width(), Rnd(view.Zoom() * 16000 + 1)) << zoom;
    EXPECT_EQ(surface.height(), Rnd(view.Zoom() * 10000 + 1)) << zoom;
    // The scroll range is surface minus viewport, never below zero; at zoom 0.01 the 161-pixel
    // surface is narrower than the viewport, so the maximum is 0.
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), std::max(0, surface.width() - area->viewport()->width()))
        << zoom;
    EXPECT_EQ(area->verticalScrollBar()->maximum(), std::max(0, surface.height() - area->viewport()->height()))
        << zoom;
  }
}

TEST_F(DrawingAreaTest, WheelZoomStopsAtMaxZoomAndDoesNotPushHistory) {
  double previous = view.Zoom();
  int steps = 0;
  // At most 40 notches; the loop stops at the first notch that leaves the zoom unchanged, which is
  // where MaxZoom caps it.
  for (; steps < 40; ++steps) {
    Wheel(120, Centre());
    if (view.Zoom() == previous) break;
    EXPECT_GT(view.Zoom(), previous);
    previous = view.Zoom();
  }
  EXPECT_LT(steps, 40);
  EXPECT_DOUBLE_EQ(view.Zoom(), view.MaxZoom());
  EXPECT_DOUBLE_EQ(view.MaxZoom(), 4.0);
  // Zooming in further reports false once the limit is reached.
  EXPECT_FALSE(area->ZoomInAt(Centre()));
  // Wheel zoom never records history, unlike the editor's zoom commands.
  EXPECT_TRUE(view.ZoomHistory().empty());
  // And back out: the zoom never goes below the lower limit.
  for (int i = 0; i < 60; ++i) Wheel(-120, QPoint(5, 5));
  EXPECT_GE(view.Zoom(), 0.01);
  EXPECT_LE(view.Zoom(), kZoomOutStop);
}

TEST_F(DrawingAreaTest, WheelOffTheSurfaceDoesNothing) {
  SetZoom(0.01);  // surface 161 x 101 pixels, the rest of the viewport is white
  const double zoom = view.Zoom();
  // This point lies outside the 161 x 101 surface, so the wheel there changes nothing.
  Wheel(120, QPoint(area->viewport()->width() - 5, area->viewport()->height() - 5));
  EXPECT_DOUBLE_EQ(view.Zoom(), zoom);
}

TEST_F(DrawingAreaTest, ClickAndDragBecomeViewEventsWithWorldPoints) {
  std::vector<TViewMouseEvent> events;
  QObject::connect(area.get(), &DrawingArea::MouseInput, [&](const TViewMouseEvent& e) { events.push_back(e); });
  view.SetGrid(254.0);
  QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 40));
  ASSERT_GE(events.size(), 2u);
  const TViewMouseEvent& press = events.front();
  EXPECT_EQ(press.Action, TViewMouseAction::Press);
  EXPECT_EQ(press.Button, vbLeft);
  EXPECT_TRUE(press.Shift);
  EXPECT_FALSE(press.Ctrl);
  EXPECT_FLOAT_EQ(press.World.x, 500.0f);   // 50 px at 0.1 px per unit
  EXPECT_FLOAT_EQ(press.World.y, -400.0f);  // y grows upwards
  // Snapping to the 254 grid: 500 goes to 2 x 254 = 508, and -400 goes to -2 x 254 = -508.
  EXPECT_FLOAT_EQ(press.Snapped.x, 508.0f);
  EXPECT_FLOAT_EQ(press.Snapped.y, -508.0f);
  EXPECT_EQ(events.back().Action, TViewMouseAction::Release);
  // A release where the press was makes the event a click.
  EXPECT_TRUE(events.back().Click);

  events.clear();
  QTest::mousePress(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
  // Moved 40 by 30 pixels with the left button held, so the later release is a drag, not a click.
  QMouseEvent move(QEvent::MouseMove, QPointF(90, 70), QPointF(area->viewport()->mapToGlobal(QPoint(90, 70))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area->viewport(), &move);
  QTest::mouseRelease(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 70));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().Action, TViewMouseAction::Release);
  EXPECT_FALSE(events.back().Click);
}

TEST_F(DrawingAreaTest, OriginCommandsMoveTheMarker) {
  QSignalSpy changed(area.get(), &DrawingArea::OriginChanged);
  area->SetOriginBottomLeft();
  // The marker is placed from view.OriginPixel, converted to viewport coordinates.
  EXPECT_EQ(view.OriginY(), -10000 * 1000);
  EXPECT_EQ(area->OriginMarkerPos(), area->SurfaceToViewport(view.OriginPixel()));
  area->ResetOriginTopLeft();
  EXPECT_EQ(view.OriginY(), 0);
  // One signal for each of the two origin commands.
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(DrawingAreaTest, PaintsWhiteOutsideTheBoardAndBackgroundInside) {
  SetZoom(0.01);
  TFarbschema scheme = StandardColourScheme();
  // The scheme keeps blue in the high byte, so 0x000080 is drawn as QColor(0x80, 0, 0).
  scheme.Farben[fsBackground] = 0x000080;  // dark red
  area->SetColours(scheme);
  const QImage image = area->viewport()->grab().toImage();
  EXPECT_EQ(QColor(image.pixel(80, 60)), QColor(0x80, 0, 0));
  // Outside the board surface the viewport is white whatever the background colour.
  EXPECT_EQ(QColor(image.pixel(area->viewport()->width() - 3, area->viewport()->height() - 3)), QColor(Qt::white));
}

TEST_F(DrawingAreaTest, BoardPaintCallDrawsWithTheContextColours) {
  SetZoom(0.01);
  ElementList elements;
  TFarbschema scheme = StandardColourScheme();
  scheme.Farben[fsBackground] = 0x008000;  // green
  int calls = 0;
  // With a board set, each paint calls this function and draws with the colours of the context it
  // returns, here a green background, rather than with the colours set earlier.
  area->SetBoard(&elements, [&] {
    ++calls;
    TRenderContext ctx;
    ctx.Colours = MakeRenderColours(scheme, lyC2, false);
    return ctx;
  });
  const QImage image = area->viewport()->grab().toImage();
  EXPECT_GE(calls, 1);
  EXPECT_EQ(QColor(image.pixel(80, 60)), QColor(0, 0x80, 0));
  EXPECT_EQ(QColor(image.pixel(area->viewport()->width() - 3, area->viewport()->height() - 3)), QColor(Qt::white));
}

// The area in the main window, zoomed by the editor's commands: the zoom
// history of the view, the scroll bars following.
class DrawingAreaZoomTest : public test_support::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    // An ASSERT inside OpenWindow only returns from that helper, so the fatal failure is checked
    // here to stop the test before it uses a missing window.
    ASSERT_FALSE(HasFatalFailure());
  }
  const TBoardView& View() const { return window_->View(); }
  void Zoom(const char* command) { window_->Editing().Command(command); }
  bool Enabled(const char* command) const { return window_->Editing().CommandEnabled(command); }
};

TEST_F(DrawingAreaZoomTest, ZoomPreviousRestoresZoomAndScrollThenStops) {
  ShowBoardAt(0.5, 8000, 5000);
  const double zoom = View().Zoom();
  const int h = View().HPos(), v = View().VPos();
  // A zoom command records the previous zoom and scroll position as one history entry.
  Zoom("zoom-board");
  EXPECT_NE(View().Zoom(), zoom);
  ASSERT_EQ(View().ZoomHistory().size(), 1u);
  ASSERT_TRUE(Enabled("zoom-previous"));
  Zoom("zoom-previous");
  EXPECT_DOUBLE_EQ(View().Zoom(), zoom);
  EXPECT_EQ(View().HPos(), h);
  EXPECT_EQ(View().VPos(), v);
  // The scroll bar follows the restored position, not just the view.
  EXPECT_EQ(Area()->horizontalScrollBar()->value(), h);
  // Nothing left to go back to.
  EXPECT_FALSE(Enabled("zoom-previous"));
  // With an empty history the command changes nothing.
  Zoom("zoom-previous");
  EXPECT_DOUBLE_EQ(View().Zoom(), zoom);
  EXPECT_EQ(View().HPos(), h);
}

TEST_F(DrawingAreaZoomTest, ZoomObjectsOnTooSmallBoundsLeavesViewAndHistoryAlone) {
  // A pad of 30 x 30 units: less than zooming needs.
  List().Add(CreatePad({120, -80}, lyC1, psCircular, 5, 15));
  const std::optional<TIntRect> bounds = ListBounds(List(), window_->Project().LayerState());
  ASSERT_TRUE(bounds.has_value());
  ASSERT_LT(bounds->right - bounds->left, kMinZoomBoundsSide);
  ShowBoardAt(0.5, 8000, 5000);
  const double zoom = View().Zoom();
  const int h = View().HPos();
  // Too small to zoom on: view and history stay as they were.
  Zoom("zoom-objects");
  EXPECT_DOUBLE_EQ(View().Zoom(), zoom);
  EXPECT_EQ(View().HPos(), h);
  EXPECT_TRUE(View().ZoomHistory().empty());
  // A second pad far away widens the bounds enough, so the command now zooms and records one
  // entry.
  List().Add(CreatePad({3000, -2000}, lyC1, psCircular, 5, 15));
  Zoom("zoom-objects");
  EXPECT_EQ(View().ZoomHistory().size(), 1u);
}

}  // namespace
}  // namespace corvane
