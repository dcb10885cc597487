// The Measure mode's overlay: where the information box goes, the angle
// sector, and the overlay drawn over a picture and taken off again.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "paint_fixtures.h"
#include "render/feedback.h"
#include "render/feedback_measure.h"

namespace corvane {
namespace {

using test::Pixel;

TEST(MeasureBox, SitsBesideThePointerAwayFromTheAnchorAndFlipsAtTheEdges) {
  const QRect visible(0, 0, 400, 300);
  struct Case {
    QPoint anchor, pointer, topLeft;
    const char* what;
  } cases[] = {
      {{100, 100}, {200, 150}, {220, 170}, "right of and below the pointer"},
      {{300, 250}, {250, 200}, {130, 118}, "left of and above the pointer"},
      {{100, 100}, {100, 100}, {120, 120}, "no vector yet: right and below"},
      {{100, 100}, {350, 150}, {230, 170}, "flipped to the left at the right edge"},
      {{300, 100}, {50, 150}, {70, 170}, "flipped to the right at the left edge"},
      {{100, 200}, {150, 50}, {170, 70}, "flipped down at the top edge"},
      {{100, 100}, {150, 250}, {170, 168}, "flipped up at the bottom edge"},
      {{100, 100}, {280, 218}, {300, 238}, "just fits at the bottom right"},
      {{100, 100}, {281, 219}, {161, 137}, "one pixel more flips both"},
  };
  for (const Case& c : cases) EXPECT_EQ(MeasureBoxTopLeft(c.anchor, c.pointer, visible), c.topLeft) << c.what;
}

TEST(MeasureSector, OmittedAtZeroAndNinetyDegrees) {
  const TFloatPoint anchor{1000, -1000};
  for (const TFloatPoint d : {TFloatPoint{100, 0}, TFloatPoint{0, 100}, TFloatPoint{-100, 0}, TFloatPoint{0, -100},
                              TFloatPoint{100000, 50}, TFloatPoint{50, 100000}, TFloatPoint{0, 0}})
    EXPECT_TRUE(MeasureSector(anchor, {anchor.x + d.x, anchor.y + d.y}, 0.1).empty()) << d.x << ", " << d.y;
}

TEST(MeasureSector, SpansFromTheHorizontalToTheLine) {
  const TFloatPoint anchor{1000, -1000};
  struct Case {
    TFloatPoint d;
    double radius;  // at zoom 0.1: at least 30 pixels = 300 units, else |dx| / 3
  } cases[] = {{{100, 100}, 300}, {{-100, -300}, 300}, {{9000, 3000}, 3000}, {{-2400, 1000}, 800}};
  for (const Case& c : cases) {
    const std::vector<TFloatPoint> s = MeasureSector(anchor, {anchor.x + c.d.x, anchor.y + c.d.y}, 0.1);
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s.front(), anchor);
    for (std::size_t i = 1; i < s.size(); ++i)
      EXPECT_NEAR(std::hypot(s[i].x - anchor.x, s[i].y - anchor.y), c.radius, 0.01);
    // First arc point on the horizontal towards the pointer, last on the line.
    EXPECT_NEAR(s[1].y, anchor.y, 0.01);
    EXPECT_GT((s[1].x - anchor.x) * c.d.x, 0);
    const TFloatPoint last = s.back();
    EXPECT_NEAR((last.x - anchor.x) * c.d.y - (last.y - anchor.y) * c.d.x, 0, std::hypot(c.d.x, c.d.y) * 0.01);
    EXPECT_GT((last.x - anchor.x) * c.d.x + (last.y - anchor.y) * c.d.y, 0);
  }
}

TEST(MeasureValues, AreWorkedOutWithoutDrawing) {
  EXPECT_EQ(MeasureValues({0, 0}, {100, -100}, umMm),
            (std::array<QString, 4>{"1 mm", "1 mm", "1.41 mm", "45 \u00b0"}));
  EXPECT_EQ(MeasureValues({0, 0}, {100, -100}, umMil),
            (std::array<QString, 4>{"39 mil", "39 mil", "56 mil", "45 \u00b0"}));
  // Four significant digits: 123.456 mm shows as 123.5 mm; 12.5 units round to even.
  EXPECT_EQ(MeasureValues({0, 0}, {12345.6f, 0}, umMm)[mlDx], "123.5 mm");
  EXPECT_EQ(MeasureValues({0, 0}, {12.5f, 0}, umMm)[mlDx], "0.12 mm");
}

class MeasureOverlay : public ::testing::Test {
 protected:
  static constexpr TRgb kBg{10, 20, 30};
  MeasureOverlay() : image(400, 300, QImage::Format_RGB32) {
    image.fill(QColor(kBg.r, kBg.g, kBg.b));
    mapping.zoom = 0.1;  // world (0, 0) at pixel (0, 0), 10 units a pixel
    TFeedbackMeasure m;
    m.Anchor = {1000, -1000};  // pixel (100, 100)
    m.Cursor = {2000, -2000};  // pixel (200, 200)
    m.VisibleA = {0, 0};
    m.VisibleB = {4000, -3000};
    m.Labels = {"dX:", "dY:", "Distance:", "Angle:"};
    m.Values = MeasureValues(m.Anchor, m.Cursor, umMm);
    feedback.Measure = m;
    feedback.MeasureCross = m.Cursor;
  }
  void Draw() {
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.SetMapping(mapping);
    canvas.SetClipDevice(image.rect());
    DrawFeedback(canvas, feedback, TRenderContext{});
  }
  // Whether some pixel of the row band [top, top + 14) of the box has colour c.
  bool BandHas(const QRect& box, int top, TRgb c) const {
    for (int y = box.top() + top; y < box.top() + top + 14; ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (Pixel(image, x, y) == c) return true;
    return false;
  }

  QImage image;
  TDeviceMapping mapping;
  TFeedback feedback;
};

TEST_F(MeasureOverlay, DrawsTheLineSectorLegsCrossesAndBox) {
  Draw();
  const QRect box(MeasureBoxTopLeft({100, 100}, {200, 200}, QRect(0, 0, 400, 300)), QSize(100, 62));
  ASSERT_EQ(box.topLeft(), QPoint(220, 220));
  EXPECT_EQ(Pixel(image, box.left() + 50, box.top() + 59), kMeasureBoxBackground);
  EXPECT_EQ(Pixel(image, box.right(), box.bottom()), kMeasureBoxBackground);
  // The labels and values in their colours: black dX and dY, red distance, blue angle.
  EXPECT_TRUE(BandHas(box, 2, kBlack));
  EXPECT_TRUE(BandHas(box, 16, kBlack));
  EXPECT_TRUE(BandHas(box, 30, {255, 0, 0}));
  EXPECT_TRUE(BandHas(box, 44, {0, 0, 255}));
  EXPECT_FALSE(BandHas(box, 44, {255, 0, 0}));
  // Xor over the picture: the red line, the blue sector (radius 30 pixels),
  // the yellow legs, the white crosses at the anchor and the pointer.
  EXPECT_EQ(Pixel(image, 150, 150), (kBg ^ TRgb{255, 0, 0}));
  EXPECT_EQ(Pixel(image, 120, 108), (kBg ^ TRgb{0, 0, 255}));
  EXPECT_EQ(Pixel(image, 135, 112), kBg);  // beyond the sector's radius
  EXPECT_EQ(Pixel(image, 100, 80), (kBg ^ kWhite));
  EXPECT_EQ(Pixel(image, 100, 131), kBg);
  EXPECT_EQ(Pixel(image, 175, 200), (kBg ^ kWhite));
  bool legs = false;
  for (int x = 140; x < 170; ++x) legs |= Pixel(image, x, 100) == (kBg ^ TRgb{255, 255, 0});
  EXPECT_TRUE(legs);
}

TEST_F(MeasureOverlay, StaysInsideItsRectangleAndXorTwiceRestoresAllButTheBox) {
  const QRect drawn = FeedbackDeviceRect(feedback, mapping, TLayerState{}, image.size());
  Draw();
  const QRect box(QPoint(220, 220), QSize(100, 62));
  int changed = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (Pixel(image, x, y) == kBg) continue;
      ++changed;
      ASSERT_TRUE(drawn.contains(x, y)) << x << ", " << y;
    }
  EXPECT_GT(changed, 100 * 62);
  Draw();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (box.contains(x, y)) continue;
      ASSERT_EQ(Pixel(image, x, y), kBg) << x << ", " << y;
    }
}

TEST_F(MeasureOverlay, LegsOfThirtyPixelsOrLessAreLeftOut) {
  // 200 pixels across and 30 or 31 down: the vertical leg at x = 300 from
  // y = 100 appears only for the longer one.
  feedback.MeasureCross.reset();
  for (const float down : {1300.0f, 1310.0f}) {
    image.fill(QColor(kBg.r, kBg.g, kBg.b));
    feedback.Measure->Cursor = {3000, -down};
    Draw();
    int leg = 0;
    for (int y = 102; y < 128; ++y) leg += Pixel(image, 300, y) == (kBg ^ TRgb{255, 255, 0});
    if (down < 1305) {
      EXPECT_EQ(leg, 0);
    } else {
      EXPECT_GT(leg, 8);
    }
    // The horizontal leg of 200 pixels is there in both.
    int horizontal = 0;
    for (int x = 180; x < 290; ++x) horizontal += Pixel(image, x, 100) == (kBg ^ TRgb{255, 255, 0});
    EXPECT_GT(horizontal, 30) << down;
  }
}

}  // namespace
}  // namespace corvane
