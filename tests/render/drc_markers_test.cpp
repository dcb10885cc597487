// DRC markers: white outline, white hatch anchored on the drawing surface,
// outlines instead of the rectangle, the canvas state left as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "paint_fixtures.h"
#include "render/drc_markers.h"

namespace corvane {
namespace {

using test::Pixel;

constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kBlack{0, 0, 0};

// Draws the marker over black at zoom 1 with the world origin at device
// (left, top); `clip`, when not empty, limits the drawing (a partial repaint).
QImage Drawn(const TIntRect& marker, const std::vector<TDrcMarkerOutline>& outlines, double left, double top,
             QImage image = {}, const QRect& clip = {}) {
  if (image.isNull()) {
    image = QImage(80, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
  }
  QPainter painter(&image);
  TCanvas canvas(painter);
  TDeviceMapping m;
  m.left = left;
  m.top = top;
  canvas.SetMapping(m);
  if (!clip.isEmpty()) canvas.SetClipDevice(clip);
  DrawDrcMarker(canvas, marker, outlines);
  return image;
}

TEST(DrcMarkers, RectangleHasWhiteFrameAndHatchWithGaps) {
  const QImage image = Drawn({10, -10, 60, -60}, {}, 0, 0);
  EXPECT_EQ(Pixel(image, 10, 30), kWhite) << "left edge";
  EXPECT_EQ(Pixel(image, 35, 10), kWhite) << "top edge";
  EXPECT_EQ(Pixel(image, 5, 5), kBlack) << "outside";
  int white = 0, black = 0;
  for (int y = 12; y < 58; ++y)
    for (int x = 12; x < 58; ++x) (Pixel(image, x, y) == kWhite ? white : black) += 1;
  EXPECT_GT(white, 0) << "hatched inside";
  EXPECT_GT(black, white) << "the hatch leaves gaps";
}

TEST(DrcMarkers, HatchLiesFixedOnTheSurfaceWhenScrolledAndInPieces) {
  const TIntRect marker{0, -8, 64, -72};
  const QImage whole = Drawn(marker, {}, 0, 0);
  // Scrolled by 8 pixels both ways: the same pattern, shifted with the surface.
  const QImage scrolled = Drawn(marker, {}, -8, -8);
  for (int y = 12; y < 60; ++y)
    for (int x = 4; x < 52; ++x) ASSERT_EQ(Pixel(scrolled, x, y), Pixel(whole, x + 8, y + 8)) << x << "," << y;
  // Scrolled by 3 pixels: still anchored on the surface, not on the window.
  const QImage odd = Drawn(marker, {}, -3, -3);
  for (int y = 12; y < 60; ++y)
    for (int x = 4; x < 52; ++x) ASSERT_EQ(Pixel(odd, x, y), Pixel(whole, x + 3, y + 3)) << x << "," << y;
  // Drawn in two halves by two partial repaints: no seam.
  QImage halves = Drawn(marker, {}, 0, 0, {}, QRect(0, 0, 80, 37));
  halves = Drawn(marker, {}, 0, 0, halves, QRect(0, 37, 80, 43));
  EXPECT_EQ(halves, whole);
}

TEST(DrcMarkers, OutlinesReplaceTheRectangleAndCanvasStateIsKept) {
  const TIntRect marker{0, 0, 79, -79};
  const std::vector<TDrcMarkerOutline> outlines{{{10, -10}, {30, -10}, {30, -30}, {10, -30}},
                                                {{50, -50}, {70, -50}, {70, -70}, {50, -70}}};
  QImage image(80, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.SetPenColour(TRgb{1, 2, 3});
    canvas.SetPenWidth(7);
    canvas.SetPenMode(TPenMode::NotXor);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    DrawDrcMarker(canvas, marker, outlines);
    EXPECT_EQ(canvas.PenColour(), (TRgb{1, 2, 3}));
    EXPECT_EQ(canvas.PenWidth(), 7);
    EXPECT_EQ(canvas.PenMode(), TPenMode::NotXor);
    EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::Clear);
  }
  EXPECT_EQ(Pixel(image, 10, 20), kWhite) << "first outline";
  EXPECT_EQ(Pixel(image, 70, 60), kWhite) << "second outline";
  EXPECT_EQ(Pixel(image, 0, 40), kBlack) << "the rectangle is not drawn";
  EXPECT_EQ(Pixel(image, 40, 79), kBlack);
}

TEST(DrcMarkers, BoundsAndDeviceRectCoverOutlinesAndOnePixelMore) {
  const TIntRect marker{100, -100, 200, -200};
  const std::vector<TDrcMarkerOutline> outlines{{{90, -120}, {210, -120}, {150, -250}}};
  EXPECT_EQ(DrcMarkerBounds(marker, outlines), (TIntRect{90, -250, 210, -100}));
  EXPECT_EQ(DrcMarkerBounds({200, -100, 100, -200}, {}), (TIntRect{100, -200, 200, -100}));
  TDeviceMapping m;
  m.zoom = 0.5;
  m.left = -10;
  m.top = 4;
  // Device x 35..95, y 54..129, one pixel more on every side.
  EXPECT_EQ(DrcMarkerDeviceRect(m, marker, outlines), QRect(QPoint(34, 53), QPoint(96, 130)));
}

}  // namespace
}  // namespace corvane
