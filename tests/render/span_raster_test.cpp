// The span painter's shortcuts against plain reference rules: one-pixel
// lines against a textbook Bresenham, rectangles and round-capped lines
// against the pixel-centre rule, stored points against whole-unit points.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <limits>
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
