#include "render/span_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

// The sampling point of a pixel lies this far right of and below its middle.
constexpr double kBias = 1.0 / 512.0;
// Pixel positions far outside every image are cut here before conversion.
constexpr double kLimit = 1.0e8;

// floor and ceil by truncation, which is much cheaper than the library calls.
// They run for every row of every figure: always inlined, so that the rows'
// conversions overlap.
[[gnu::always_inline]] inline int Floor(double v) {
  if (!(v > -kLimit)) v = -kLimit;
  if (!(v < kLimit)) v = kLimit;
  const int i = static_cast<int>(v);
  return i - (v < i);
}
[[gnu::always_inline]] inline int Ceil(double v) {
  if (!(v > -kLimit)) v = -kLimit;
  if (!(v < kLimit)) v = kLimit;
  const int i = static_cast<int>(v);
  return i + (v > i);
}

}  // namespace

TSpanRaster::TSpanRaster(QImage& image, const QRect& clip)
    : bits_(image.bits()), stride_(image.bytesPerLine()), clip_(clip.intersected(image.rect())) {}

inline bool TSpanRaster::PixelRange(double a, double b, int& x0, int& x1) {
  x0 = Ceil(a - 0.5 - kBias);
  x1 = Floor(b - 0.5 - kBias);
  return x0 <= x1;
}

inline int TSpanRaster::FirstRow(double top) const { return std::max(clip_.top(), Ceil(top - 0.5 - kBias)); }

inline int TSpanRaster::LastRow(double bottom) const { return std::min(clip_.bottom(), Floor(bottom - 0.5 - kBias)); }

inline void TSpanRaster::Span(int y, int x0, int x1) { SpanColour(y, x0, x1, rgb_); }

namespace {

// Pixels p..end-1 combined with colour rgb (0x00RRGGBB) in the mode.
[[gnu::always_inline]] inline void PaintRun(uint32_t* p, uint32_t* const end, uint32_t rgb, TSpanMode mode) {
  switch (mode) {
    case TSpanMode::Copy: std::fill(p, end, 0xFF000000u | rgb); break;
    case TSpanMode::Merge:
      for (; p != end; ++p) *p |= 0xFF000000u | rgb;
      break;
    case TSpanMode::MaskNotPen:
      for (; p != end; ++p) *p = (*p & ~rgb) | 0xFF000000u;
      break;
  }
}

}  // namespace

inline void TSpanRaster::SpanColour(int y, int x0, int x1, uint32_t rgb) {
  x0 = std::max(x0, clip_.left());
  x1 = std::min(x1, clip_.right());
  if (x0 > x1 || y < clip_.top() || y > clip_.bottom()) return;
  uint32_t* p = reinterpret_cast<uint32_t*>(bits_ + static_cast<qsizetype>(y) * stride_) + x0;
  PaintRun(p, p + (x1 - x0 + 1), rgb, mode_);
}

void TSpanRaster::FillEllipse(double cx, double cy, double rx, double ry) {
  if (!(rx > 0 && ry > 0)) return;
  const int last = LastRow(cy + ry);
  for (int y = FirstRow(cy - ry); y <= last; ++y) {
    const double dy = (y + 0.5 + kBias - cy) / ry;
    const double t = 1.0 - dy * dy;
    if (t < 0) continue;
    const double dx = rx * std::sqrt(t);
    int x0, x1;
    if (PixelRange(cx - dx, cx + dx, x0, x1)) Span(y, x0, x1);
  }
}

void TSpanRaster::FillEllipseRing(double cx, double cy, double rx, double ry, bool fillInner, uint32_t inner) {
  if (!(rx > 0 && ry > 0)) return;
  const double irx = rx - 1, iry = ry - 1;
  const int last = LastRow(cy + ry);
  for (int y = FirstRow(cy - ry); y <= last; ++y) {
    const double yc = y + 0.5 + kBias - cy;
    const double t = 1.0 - (yc / ry) * (yc / ry);
    if (t < 0) continue;
    const double dx = rx * std::sqrt(t);
    int p0, p1;
    if (!PixelRange(cx - dx, cx + dx, p0, p1)) continue;
    int q0 = p1 + 1, q1 = p1;  // empty inside
    if (irx > 0 && iry > 0) {
      const double u = 1.0 - (yc / iry) * (yc / iry);
      if (u >= 0) {
        const double idx = irx * std::sqrt(u);
        if (!PixelRange(cx - idx, cx + idx, q0, q1)) q0 = p1 + 1, q1 = p1;
      }
    }
    if (q0 > q1) {
      Span(y, p0, p1);
      continue;
    }
    Span(y, p0, q0 - 1);
    Span(y, q1 + 1, p1);
    if (fillInner) SpanColour(y, q0, q1, inner & 0x00FFFFFFu);
  }
}

void TSpanRaster::FillCapsule(QPointF a, QPointF b, double h) {
  if (!(h > 0)) return;
  if (a.y() == b.y() || a.x() == b.x()) {
    FillAxisCapsule(a, b, h);
    return;
  }
  const double dxs = b.x() - a.x(), dys = b.y() - a.y();
  const double length = std::hypot(dxs, dys);
  // Along an axis, or so close to one that the slanted formulas below would
  // divide by almost nothing (less than a millionth of a pixel off).
  if (std::fabs(dxs) <= 1e-12 * length || std::fabs(dys) <= 1e-12 * length) {
    FillAxisCapsule(a, std::fabs(dxs) <= 1e-12 * length ? QPointF(a.x(), b.y()) : QPointF(b.x(), a.y()), h);
    return;
  }
  // Per row: the two end discs and the band 0 <= (X - a).u <= length,
  // |(X - a).n| <= h, whose limits are linear in x; the row's pixels run
  // from the leftmost to the rightmost of them (the capsule is convex).
  const double ux = dxs / length, uy = dys / length;
  const double nx = -uy, ny = ux;
  const double inverseU = 1.0 / ux, inverseN = 1.0 / nx;
  const double ax = a.x(), ay = a.y();
  const int last = LastRow(std::max(a.y(), b.y()) + h);
  for (int y = FirstRow(std::min(a.y(), b.y()) - h); y <= last; ++y) {
    const double yc = y + 0.5 + kBias;
    const double ry = yc - ay;
    double u0 = ax + (0.0 - ry * uy) * inverseU, u1 = ax + (length - ry * uy) * inverseU;
    double n0 = ax + (-h - ry * ny) * inverseN, n1 = ax + (h - ry * ny) * inverseN;
    if (u0 > u1) std::swap(u0, u1);
    if (n0 > n1) std::swap(n0, n1);
    int x0, x1;
    if (u0 <= n0 && n1 <= u1) {
      // Beside the straight part: the discs lie within the band here (a
      // disc point is as close to the axis as the band asks).
      if (PixelRange(n0, n1, x0, x1)) Span(y, x0, x1);
      continue;
    }
    double lo = 1e300, hi = -1e300;
    auto disc = [&](QPointF c) {
      const double dy = yc - c.y();
      if (std::fabs(dy) > h) return;
      const double dx = std::sqrt(h * h - dy * dy);
      lo = std::min(lo, c.x() - dx);
      hi = std::max(hi, c.x() + dx);
    };
    disc(a);
    disc(b);
    const double bandLo = std::max(u0, n0), bandHi = std::min(u1, n1);
    if (bandLo <= bandHi) {
      lo = std::min(lo, bandLo);
      hi = std::max(hi, bandHi);
    }
    if (lo <= hi && PixelRange(lo, hi, x0, x1)) Span(y, x0, x1);
  }
}

void TSpanRaster::FillRect(const QRect& r) {
  const QRect c = r.normalized();
  FillBlock(c.top(), c.bottom(), c.left(), c.right());
}

void TSpanRaster::FillAxisCapsule(QPointF a, QPointF b, double h) {
  // Along a row or a column: a rectangle with half discs, one root per row
  // of the caps; the rows beside a column's straight part are all alike.
  const bool horizontal = a.y() == b.y();
  const double x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
  const double y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
  const int first = FirstRow(y0 - h), last = LastRow(y1 + h);
  const double hh = h * h;
  auto capRow = [&](int y, double dy, double left, double right) {
    if (dy * dy > hh) return;
    const double dx = std::sqrt(hh - dy * dy);
    int p0, p1;
    if (PixelRange(left - dx, right + dx, p0, p1)) Span(y, p0, p1);
  };
  if (horizontal) {
    for (int y = first; y <= last; ++y) capRow(y, y + 0.5 + kBias - y0, x0, x1);
    return;
  }
  // Rows whose sampling point lies within y0..y1 take the full width.
  const int bodyFirst = std::max(first, Ceil(y0 - 0.5 - kBias));
  const int bodyLast = std::min(last, Floor(y1 - 0.5 - kBias));
  for (int y = first; y <= last && y < bodyFirst; ++y) capRow(y, y0 - (y + 0.5 + kBias), x0, x0);
  int p0, p1;
  if (bodyFirst <= bodyLast && PixelRange(x0 - h, x0 + h, p0, p1)) FillBlock(bodyFirst, bodyLast, p0, p1);
  for (int y = std::max(first, bodyLast + 1); y <= last; ++y) capRow(y, (y + 0.5 + kBias) - y1, x0, x0);
}

void TSpanRaster::FillBlock(int y0, int y1, int x0, int x1) {
  x0 = std::max(x0, clip_.left());
  x1 = std::min(x1, clip_.right());
  y0 = std::max(y0, clip_.top());
  y1 = std::min(y1, clip_.bottom());
  if (x0 > x1 || y0 > y1) return;
  const qsizetype count = x1 - x0 + 1;
  uchar* row = bits_ + static_cast<qsizetype>(y0) * stride_ + static_cast<qsizetype>(x0) * 4;
  for (int y = y0; y <= y1; ++y, row += stride_) {
    uint32_t* p = reinterpret_cast<uint32_t*>(row);
    PaintRun(p, p + count, rgb_, mode_);
  }
}

template <typename Point>
void TSpanRaster::FillAnyPolygon(std::span<const Point> polygon) {
  const std::size_t n = polygon.size();
  if (n < 3) return;
  double top = polygon[0].y(), bottom = top;
  for (const Point& p : polygon) {
    top = std::min<double>(top, p.y());
    bottom = std::max<double>(bottom, p.y());
  }
  const int first = FirstRow(top), last = LastRow(bottom);
  if (first > last) return;
  // The edges that are not horizontal, with the x at their upper end and
  // the step of x per row, so that each row needs no division.
  edges_.resize(n);
  TEdge* const edges = edges_.data();
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = polygon[i];
    const Point& q = polygon[i + 1 < n ? i + 1 : 0];
    if (p.y() == q.y()) continue;
    const bool down = p.y() < q.y();
    const Point& upper = down ? p : q;
    const Point& lower = down ? q : p;
    const double slope = (lower.x() - upper.x()) / static_cast<double>(lower.y() - upper.y());
    edges[count++] = {static_cast<double>(upper.y()), static_cast<double>(lower.y()), static_cast<double>(upper.x()),
                      slope};
  }
  crossings_.resize(count);
  double* const xs = crossings_.data();
  for (int y = first; y <= last; ++y) {
    const double yc = y + 0.5 + kBias;
    std::size_t k = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const TEdge& e = edges[i];
      if (yc >= e.y0 && yc < e.y1) xs[k++] = e.x0 + (yc - e.y0) * e.slope;
    }
    if (k == 2) {
      if (xs[0] > xs[1]) std::swap(xs[0], xs[1]);
    } else {
      std::sort(xs, xs + k);
    }
    for (std::size_t j = 0; j + 1 < k; j += 2) {
      int x0, x1;
      if (PixelRange(xs[j], xs[j + 1], x0, x1)) Span(y, x0, x1);
    }
  }
}

void TSpanRaster::FillPolygon(std::span<const QPoint> polygon) {
  // Rectangles along the axes (most pads) are one block: the same rows and
  // columns that the edges would give.
  if (polygon.size() == 4) {
    const QPoint &a = polygon[0], &b = polygon[1], &c = polygon[2], &d = polygon[3];
    if ((a.x() == b.x() && b.y() == c.y() && c.x() == d.x() && d.y() == a.y()) ||
        (a.y() == b.y() && b.x() == c.x() && c.y() == d.y() && d.x() == a.x())) {
      const int first = FirstRow(std::min(a.y(), c.y())), last = LastRow(std::max(a.y(), c.y()));
      int x0, x1;
      if (first <= last && PixelRange(std::min(a.x(), c.x()), std::max(a.x(), c.x()), x0, x1))
        FillBlock(first, last, x0, x1);
      return;
    }
  }
  FillAnyPolygon(polygon);
}

void TSpanRaster::FillPolygon(std::span<const QPointF> polygon) { FillAnyPolygon(polygon); }

template <bool kChecked, typename Paint>
void TSpanRaster::Bresenham(QPoint a, QPoint b, Paint paint) {
  const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
  const int left = clip_.left(), top = clip_.top();
  const auto width = static_cast<unsigned>(clip_.width()), height = static_cast<unsigned>(clip_.height());
  int x = a.x(), y = a.y(), err = dx + dy;
  for (;;) {
    if (!kChecked || (static_cast<unsigned>(x - left) < width && static_cast<unsigned>(y - top) < height))
      paint(reinterpret_cast<uint32_t*>(bits_ + static_cast<qsizetype>(y) * stride_) + x);
    if (x == b.x() && y == b.y()) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

template <typename Paint>
void TSpanRaster::Line(QPoint a, QPoint b, Paint paint) {
  if (a.x() == b.x()) {
    // A column: the pixels Bresenham would visit, without its steps.
    if (a.x() < clip_.left() || a.x() > clip_.right()) return;
    const int y0 = std::max(std::min(a.y(), b.y()), clip_.top());
    const int y1 = std::min(std::max(a.y(), b.y()), clip_.bottom());
    uchar* row = bits_ + static_cast<qsizetype>(y0) * stride_ + static_cast<qsizetype>(a.x()) * 4;
    for (int y = y0; y <= y1; ++y, row += stride_) paint(reinterpret_cast<uint32_t*>(row));
    return;
  }
  auto inside = [this](QPoint p) {
    return p.x() >= clip_.left() && p.x() <= clip_.right() && p.y() >= clip_.top() && p.y() <= clip_.bottom();
  };
  if (inside(a) && inside(b))
    Bresenham<false>(a, b, paint);  // both ends inside: so is every pixel between
  else
    Bresenham<true>(a, b, paint);
}

void TSpanRaster::HairLine(QPoint a, QPoint b) {
  if (std::max(a.x(), b.x()) < clip_.left() || std::min(a.x(), b.x()) > clip_.right() ||
      std::max(a.y(), b.y()) < clip_.top() || std::min(a.y(), b.y()) > clip_.bottom())
    return;
  if (a.y() == b.y()) {
    Span(a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()));
    return;
  }
  const uint32_t rgb = rgb_, opaque = 0xFF000000u | rgb_;
  switch (mode_) {
    case TSpanMode::Copy: Line(a, b, [opaque](uint32_t* p) { *p = opaque; }); break;
    case TSpanMode::Merge: Line(a, b, [opaque](uint32_t* p) { *p |= opaque; }); break;
    case TSpanMode::MaskNotPen: Line(a, b, [rgb](uint32_t* p) { *p = (*p & ~rgb) | 0xFF000000u; }); break;
  }
}

}  // namespace corvane
