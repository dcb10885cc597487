// The span painter's shortcuts against plain reference rules: one-pixel
// lines against a textbook Bresenham and against QPainter, held lines against
// the same lines painted one by one, rectangles and round-capped lines
// against the pixel-centre rule, stored points against whole-unit points.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "render/canvas.h"
#include "render/span_raster.h"

namespace corvane {
namespace {

constexpr uint32_t kInk = 0x00C03010u;
constexpr int kSize = 48;

QImage Blank() {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

std::set<std::pair<int, int>> Painted(const QImage& image) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) != 0) out.insert({x, y});
  return out;
}

// Textbook Bresenham over the whole line, keeping the pixels inside clip.
std::set<std::pair<int, int>> ReferenceLine(QPoint a, QPoint b, const QRect& clip) {
  std::set<std::pair<int, int>> out;
  const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
  int x = a.x(), y = a.y(), err = dx + dy;
  for (;;) {
    if (clip.contains(x, y)) out.insert({x, y});
    if (x == b.x() && y == b.y()) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
  return out;
}

TEST(SpanRaster, HairLinesPaintTheBresenhamPixelsWithinTheClip) {
  const QRect clip(4, 6, 30, 25);
  const std::pair<QPoint, QPoint> lines[] = {
      {{10, 10}, {30, 10}},  // along a row
      {{30, 12}, {8, 12}},   // along a row, leftwards
      {{12, 8}, {12, 28}},   // along a column
      {{14, 29}, {14, 9}},   // along a column, upwards
      {{0, 20}, {47, 20}},   // a row beyond both sides of the clip
      {{20, 0}, {20, 47}},   // a column beyond the top and bottom
      {{6, 8}, {30, 20}},    // slanted, inside
      {{30, 29}, {8, 9}},    // slanted, inside, backwards
      {{0, 0}, {47, 40}},    // slanted through the clip
      {{40, 2}, {2, 45}},    // slanted through the clip, other diagonal
      {{17, 17}, {17, 17}},  // one pixel
  };
  for (const auto& [a, b] : lines) {
    QImage image = Blank();
    TSpanRaster raster(image, clip);
    raster.SetColour(kInk, TSpanMode::Copy);
    raster.HairLine(a, b);
    EXPECT_EQ(Painted(image), ReferenceLine(a, b, clip))
        << "(" << a.x() << "," << a.y() << ")-(" << b.x() << "," << b.y() << ")";
  }
}

TEST(SpanRaster, HairLinesCombineInEveryMode) {
  struct Case {
    TSpanMode mode;
    uint32_t expected;
  };
  const uint32_t dest = 0x00336699u;
  for (const Case& c : {Case{TSpanMode::Copy, kInk}, Case{TSpanMode::Merge, kInk | dest},
                        Case{TSpanMode::MaskNotPen, dest & ~kInk}}) {
    for (const auto& [a, b] : {std::pair{QPoint(5, 9), QPoint(40, 9)}, std::pair{QPoint(9, 5), QPoint(9, 40)},
                               std::pair{QPoint(5, 5), QPoint(40, 30)}}) {
      QImage image(kSize, kSize, QImage::Format_RGB32);
      image.fill(QColor::fromRgb(dest));
      TSpanRaster raster(image, image.rect());
      raster.SetColour(kInk, c.mode);
      raster.HairLine(a, b);
      EXPECT_EQ(image.pixel(a) & 0xFFFFFFu, c.expected);
      EXPECT_EQ(image.pixel(b) & 0xFFFFFFu, c.expected);
      EXPECT_EQ(image.pixel(44, 44) & 0xFFFFFFu, dest);
    }
  }
}

// QPainter's aliased line with a one-pixel pen and round caps (the pen the
// canvas gives it) from a to b, within clip.
QImage PainterReference(QSize size, QPoint a, QPoint b, const QRect& clip) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setClipRect(clip);
  painter.setPen(QPen(QColor::fromRgb(kInk), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(a, b);
  return image;
}

TEST(SpanRaster, PainterLinesPaintThePaintersPixels) {
  struct Case {
    QSize size;
    QPoint a, b;
    QRect clip;
  };
  std::vector<Case> cases = {
      {{48, 48}, {3, 5}, {40, 19}, {0, 0, 48, 48}},                // flat
      {{48, 48}, {40, 44}, {7, 2}, {0, 0, 48, 48}},                // steep, backwards
      {{48, 48}, {5, 5}, {30, 30}, {0, 0, 48, 48}},                // diagonal
      {{48, 48}, {9, 30}, {9, 2}, {0, 0, 48, 48}},                 // a column
      {{48, 48}, {2, 11}, {45, 11}, {4, 6, 30, 25}},               // a row through the clip
      {{48, 48}, {-5000, -3000}, {6000, 2900}, {0, 0, 48, 48}},     // far beyond both ends
      {{64, 40}, {-4000000, 17}, {4000000, 23}, {0, 0, 64, 40}},    // the canvas's furthest points
      {{64, 40}, {31, -4000000}, {33, 4000000}, {10, 5, 40, 30}},
      {{48, 48}, {20, 20}, {20, 20}, {0, 0, 48, 48}},              // no length: nothing
  };
  // And lines of every kind: short, long, through and beside the picture and its clip.
  std::mt19937 random(7);
  auto coordinate = [&](int range) { return static_cast<int>(random() % (2 * range + 1)) - range; };
  for (int i = 0; i < 400; ++i) {
    const QSize size(20 + static_cast<int>(random() % 60), 20 + static_cast<int>(random() % 60));
    const int range = i % 3 == 0 ? 90 : i % 3 == 1 ? 12000 : 3000000;
    const QRect clip = i % 2 == 0 ? QRect(QPoint(0, 0), size)
                                  : QRect(coordinate(20) + 20, coordinate(20) + 20, 1 + static_cast<int>(random() % 60),
                                          1 + static_cast<int>(random() % 60));
    cases.push_back({size, {coordinate(range), coordinate(range)}, {coordinate(range), coordinate(range)}, clip});
  }
  for (const Case& c : cases) {
    QImage image(c.size, QImage::Format_RGB32);
    image.fill(Qt::black);
    TSpanRaster raster(image, c.clip);
    raster.SetColour(kInk, TSpanMode::Copy);
    raster.PainterLine(c.a, c.b);
    EXPECT_EQ(Painted(image), Painted(PainterReference(c.size, c.a, c.b, c.clip.intersected(image.rect()))))
        << c.size.width() << " x " << c.size.height() << ": (" << c.a.x() << "," << c.a.y() << ")-(" << c.b.x()
        << "," << c.b.y() << ")";
  }
}

// Lines held and painted together against the same lines painted one by one,
// in the modes the span painter has; with few lines (painted directly), with
// many (through the masks, whose words and blocks the clip does not fill),
// and with more than are held at once.
TEST(SpanRaster, HeldLinesPaintThePixelsOfEachLine) {
  const QSize size(230, 170);
  const QRect clip(7, 5, 201, 150);
  std::mt19937 random(11);
  auto coordinate = [&](int lo, int hi) {
    return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
  };
  struct Line {
    QPoint a, b;
    bool painterRule;
  };
  for (const int count : {5, 3000, 70000}) {
    std::vector<Line> lines = {{{20, 20}, {20, 20}, false}, {{30, 30}, {30, 30}, true}, {{-50, 160}, {250, 9}, true}};
    while (static_cast<int>(lines.size()) < count) {
      // Short lines in big sets, so that the largest stays quick.
      const int reach = count > 10000 ? 12 : 300;
      const QPoint a(coordinate(-40, 270), coordinate(-40, 210));
      const QPoint b = a + QPoint(coordinate(-reach, reach), coordinate(-reach, reach));
      lines.push_back({a, b, random() % 2 == 0});
    }
    for (const TSpanMode mode : {TSpanMode::Copy, TSpanMode::Merge, TSpanMode::MaskNotPen}) {
      auto draw = [&](bool held) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(0x00336699u));
        TSpanRaster raster(image, clip);
        raster.SetColour(kInk, mode);
        for (const Line& l : lines) {
          if (held)
            raster.Hold(l.a, l.b, l.painterRule);
          else if (l.painterRule)
            raster.PainterLine(l.a, l.b);
          else
            raster.HairLine(l.a, l.b);
        }
        if (held) raster.PaintHeld();
        return image;
      };
      const QImage expected = draw(false);
      EXPECT_EQ(draw(true), expected) << count << " lines, mode " << static_cast<int>(mode);
      EXPECT_NE(expected.pixel(20, 20), 0xFF336699u) << count;
    }
  }
}

// The pixel-centre rule of the span painter: a pixel belongs to a figure when
// (x + 0.5 + 1/512, y + 0.5 + 1/512) lies inside it.
QPointF Sample(int x, int y) { return {x + 0.5 + 1.0 / 512, y + 0.5 + 1.0 / 512}; }

TEST(SpanRaster, RectanglesAlongTheAxesCoverThePixelCentresInside) {
  const QRect clip(3, 2, 40, 38);
  const std::vector<std::vector<QPoint>> rectangles = {
      {{10, 10}, {30, 10}, {30, 20}, {10, 20}},  // clockwise as shown
      {{30, 20}, {30, 10}, {10, 10}, {10, 20}},  // starting with a column edge
      {{0, 0}, {0, 47}, {47, 47}, {47, 0}},      // larger than the clip
      {{12, 5}, {12, 5}, {20, 5}, {20, 5}},      // no height
      {{12, 5}, {12, 25}, {12, 25}, {12, 5}},    // no width
  };
  for (const std::vector<QPoint>& r : rectangles) {
    QImage image = Blank();
    TSpanRaster raster(image, clip);
    raster.SetColour(kInk, TSpanMode::Copy);
    raster.FillPolygon(std::span<const QPoint>(r));
    const double left = std::min(r[0].x(), r[2].x()), right = std::max(r[0].x(), r[2].x());
    const double top = std::min(r[0].y(), r[2].y()), bottom = std::max(r[0].y(), r[2].y());
    std::set<std::pair<int, int>> expected;
    for (int y = clip.top(); y <= clip.bottom(); ++y)
      for (int x = clip.left(); x <= clip.right(); ++x) {
        const QPointF s = Sample(x, y);
        if (s.x() >= left && s.x() <= right && s.y() >= top && s.y() <= bottom) expected.insert({x, y});
      }
    EXPECT_EQ(Painted(image), expected) << r[0].x() << "," << r[0].y() << " " << r[2].x() << "," << r[2].y();
  }
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

TEST(SpanRaster, RoundCappedLinesCoverThePixelCentresWithinHalfTheWidth) {
  struct Case {
    QPointF a, b;
    double half;
  };
  const Case cases[] = {
      {{10, 24}, {10, 24}, 6},     // a disc
      {{24, 5}, {24, 40}, 3.5},    // a column
      {{40, 20}, {6, 20}, 4},      // a row
      {{6, 8}, {38, 30}, 4.5},     // slanted
      {{38, 6}, {9, 41}, 2},       // slanted the other way
      {{20, 3}, {23, 44}, 5},      // steep
      {{2, 30}, {45, 27}, 3},      // flat
      {{-10, -8}, {60, 50}, 7},    // through the whole clip
      {{12.3, 7.8}, {33.6, 29.1}, 3.25},  // points between pixels, as on arcs
  };
  const QRect clip(2, 3, 42, 41);
  for (const Case& c : cases) {
    QImage image = Blank();
    TSpanRaster raster(image, clip);
    raster.SetColour(kInk, TSpanMode::Copy);
    raster.FillCapsule(c.a, c.b, c.half);
    const std::set<std::pair<int, int>> painted = Painted(image);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const double d = DistanceToSegment(Sample(x, y), c.a, c.b);
        if (std::fabs(d - c.half) < 1e-9) continue;  // on the edge: either way
        const bool inside = clip.contains(x, y) && d < c.half;
        EXPECT_EQ(painted.count({x, y}) == 1, inside)
            << "pixel " << x << "," << y << " of (" << c.a.x() << "," << c.a.y() << ")-(" << c.b.x() << ","
            << c.b.y() << ") half width " << c.half;
      }
  }
}

// Stored (float) points are rounded to whole world units and then mapped; the
// canvas does both for two coordinates at a time, which must give the pixels
// of the whole-unit points drawn the ordinary way.
TEST(SpanRaster, StoredPointsDrawLikeTheirWholeUnitPoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<TFloatPoint> stored = {{100.5f, -60.5f}, {1101.5f, -72.49f}, {1180.f, -899.5f},
                                           {610.7f, -1210.2f}, {nan, -400.f},    {-3.e9f, -500.f}};
  std::vector<TIntPoint> whole;
  for (const TFloatPoint& p : stored) {
    auto round = [](float v) -> int32_t {
      if (std::isnan(v)) return 0;
      if (v <= -2147483648.0f) return INT32_MIN;
      return static_cast<int32_t>(std::nearbyint(static_cast<double>(v)));
    };
    whole.push_back({round(p.x), round(p.y)});
  }
  for (const bool mirrored : {false, true}) {
    for (const double zoom : {0.0371, 0.5, 1.0 / 3}) {
      auto draw = [&](auto points) {
        QImage image(kSize * 2, kSize * 2, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        TCanvas canvas(painter);
        TDeviceMapping m;
        m.zoom = zoom;
        m.left = 3.25;
        m.top = 1.5;
        m.mirrored = mirrored;
        m.boardWidth = 1300;
        canvas.SetMapping(m);
        canvas.SetPenColour({200, 40, 10});
        canvas.SetBrushColour({10, 200, 40});
        canvas.SetPenWidth(0);
        canvas.Polygon(points);
        canvas.Polyline(points);
        painter.end();
        return image;
      };
      EXPECT_EQ(draw(std::span<const TFloatPoint>(stored)), draw(std::span<const TIntPoint>(whole)))
          << "zoom " << zoom << (mirrored ? " mirrored" : "");
    }
  }
}


// Ellipses whose device box has no width or height: the canvas skips them on
// images because the painter, which draws them on other targets, leaves
// nothing of them either.
TEST(SpanRaster, EllipsesWithoutWidthOrHeightDrawLikeThePainter) {
  const TIntRect boxes[] = {{10, -10, 10, -14}, {10, -10, 14, -10}, {20, -20, 20, -20}, {5, -30, 5, -31}};
  for (const bool ring : {false, true}) {
    for (const TIntRect& box : boxes) {
      auto draw = [&](QImage::Format format) {
        QImage image(kSize, kSize, format);
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvas canvas(painter);
        TDeviceMapping m;
        m.zoom = 1.0;
        canvas.SetMapping(m);
        canvas.SetBrushColour({0, 0, 0});
        canvas.SetPenColour(ring ? TRgb{255, 0, 0} : TRgb{0, 0, 0});
        canvas.SetPenWidth(0);
        canvas.SetPenStyle(ring ? TPenStyle::Solid : TPenStyle::Clear);
        canvas.Ellipse(box);
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
      };
      // RGB888 has no span painter: everything goes through the painter.
      EXPECT_EQ(draw(QImage::Format_RGB32), draw(QImage::Format_RGB888))
          << box.left << "," << box.top << " " << box.right << "," << box.bottom << (ring ? " ring" : " disc");
    }
  }
}

}  // namespace
}  // namespace corvane
