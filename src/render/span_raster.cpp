#include "render/span_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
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
    : bits_(image.bits()),
      stride_(image.bytesPerLine()),
      clip_(clip.intersected(image.rect())),
      bounds_(image.rect()) {}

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

namespace {

using TLineSteps = TSpanRaster::TLineSteps;

// The longest Bresenham line whose steps are exact in 32-bit fixed point.
constexpr int kMaxSteppedHairLine = 1 << 15;

// The Bresenham line of TSpanRaster::Line: along the longer axis the other
// coordinate moves by floor((2 * minor * j + major) / (2 * major)) after j
// steps (ties away from the start). In 32-bit fixed point with the step
// rounded up, the error after j steps stays below j / 2^32 of a pixel, less
// than the 1 / (2 * major) by which a true value misses the next whole
// number, for lines up to kMaxSteppedHairLine.
TLineSteps HairLineSteps(QPoint a, QPoint b) {
  TLineSteps s;
  s.flat = std::abs(b.x() - a.x()) > std::abs(b.y() - a.y());
  int major0 = a.y(), major1 = b.y(), minor0 = a.x(), minor1 = b.x();
  if (s.flat) {
    std::swap(major0, minor0);
    std::swap(major1, minor1);
  }
  const int64_t majorLength = std::abs(major1 - major0), minorLength = std::abs(minor1 - minor0);
  const int64_t step = majorLength > 0 ? (minorLength << 32) / majorLength + 1 : 0;
  s.shift = 32;
  s.base = minor0;
  s.negate = minor1 < minor0;
  if (major0 <= major1) {
    s.first = major0;
    s.last = major1;
    s.fixed = int64_t{1} << 31;
    s.step = step;
  } else {
    s.first = major1;
    s.last = major0;
    s.fixed = (int64_t{1} << 31) + majorLength * step;
    s.step = -step;
  }
  return s;
}

// 16.16 fixed point of x / y, as the painter divides (y != 0).
int FixedDivide(int x, int y) { return static_cast<int>((static_cast<int64_t>(x) * 65536) / y); }

// The steps of the painter's aliased one-pixel line with round caps from a
// to b on an image of `bounds` (see TSpanRaster::PainterLine); false when it
// paints nothing. The arithmetic is the painter's, with positions kept in 64
// bits, where its 32 bits would overflow only beyond every image.
bool PainterLineSteps(QPoint a, QPoint b, const QRect& bounds, TLineSteps& s) {
  if (a == b) {
    // The painter's point.
    s.first = s.last = a.y();
    s.fixed = int64_t{a.x()} * 65536;
    s.shift = 16;
    return true;
  }
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  // The painter's rough cut in floating point, in its order.
  const double xmin = bounds.left() - 1, xmax = bounds.right() + 2;
  const double ymin = bounds.top() - 1, ymax = bounds.bottom() + 2;
  if (x1 < xmin) {
    if (x2 <= xmin) return false;
    y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
    x1 = xmin;
  } else if (x1 > xmax) {
    if (x2 >= xmax) return false;
    y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
    x1 = xmax;
  }
  if (x2 < xmin) {
    y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
    x2 = xmin;
  } else if (x2 > xmax) {
    y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
    x2 = xmax;
  }
  if (y1 < ymin) {
    if (y2 <= ymin) return false;
    x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
    y1 = ymin;
  } else if (y1 > ymax) {
    if (y2 >= ymax) return false;
    x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
    y1 = ymax;
  }
  if (y2 < ymin) {
    x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
    y2 = ymin;
  } else if (y2 > ymax) {
    x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
    y2 = ymax;
  }
  // 26.6 fixed point, truncated as the painter converts.
  int p1 = static_cast<int>(x1 * 64.0), q1 = static_cast<int>(y1 * 64.0);
  int p2 = static_cast<int>(x2 * 64.0), q2 = static_cast<int>(y2 * 64.0);
  s.flat = std::abs(p2 - p1) >= std::abs(q2 - q1);
  if (s.flat) {
    // A flat line steps along x: the steep case with the axes swapped.
    std::swap(p1, q1);
    std::swap(p2, q2);
    if (q1 == q2) return false;
  }
  if (q1 > q2) {
    std::swap(p1, p2);
    std::swap(q1, q2);
  }
  // Round caps stretch the line by half a pixel at both ends; each row
  // takes the pixel at its middle.
  const int inc = FixedDivide(p2 - p1, q2 - q1);
  q1 -= 32;
  q2 += 32;
  s.first = (q1 + 32) >> 6;
  s.last = ((q2 + 32) >> 6) - 1;
  if (s.first > s.last) return false;
  s.fixed = static_cast<int64_t>(p1) * 1024 - (inc >> 1) +
            ((static_cast<int64_t>(s.first * 64 + (inc > 0 ? 32 : 0) - q1) * inc) >> 6);
  s.step = inc;
  s.shift = 16;
  return true;
}

// Cuts the steps to the rows of the clip; false when none is left.
bool ClipSteps(TLineSteps& s, const QRect& clip) {
  const int lo = s.flat ? clip.left() : clip.top(), hi = s.flat ? clip.right() : clip.bottom();
  if (s.first < lo) {
    s.fixed += static_cast<int64_t>(lo - s.first) * s.step;
    s.first = lo;
  }
  s.last = std::min(s.last, hi);
  return s.first <= s.last;
}

// Calls plot(row, across) for the steps from row `from` to `to` (within
// first..last) whose pixel lies within lo..hi across.
template <typename Plot>
[[gnu::always_inline]] inline void WalkSteps(const TLineSteps& s, int from, int to, int lo, int hi, Plot plot) {
  int64_t fixed = s.fixed + static_cast<int64_t>(from - s.first) * s.step;
  const int64_t step = s.step;
  const int shift = s.shift, base = s.base;
  if (s.negate) {
    for (int row = from; row <= to; ++row, fixed += step) {
      const int across = base - static_cast<int>(fixed >> shift);
      if (across >= lo && across <= hi) plot(row, across);
    }
  } else {
    for (int row = from; row <= to; ++row, fixed += step) {
      const int across = base + static_cast<int>(fixed >> shift);
      if (across >= lo && across <= hi) plot(row, across);
    }
  }
}

// Sets the mask bits of the steps from row `from` to `to`, of the pixels
// within 0..across-1: WalkSteps with the shift and sign fixed, one row of
// the mask after the other.
template <int kShift, bool kNegate>
void MaskSteps(const TLineSteps& s, int from, int to, int across, uint64_t* mask, qsizetype stride) {
  int64_t fixed = s.fixed + static_cast<int64_t>(from - s.first) * s.step;
  const int64_t step = s.step;
  const int base = s.base;
  uint64_t* row = mask + static_cast<qsizetype>(from) * stride;
  for (int r = from; r <= to; ++r, fixed += step, row += stride) {
    const int x = kNegate ? base - static_cast<int>(fixed >> kShift) : base + static_cast<int>(fixed >> kShift);
    if (static_cast<unsigned>(x) < static_cast<unsigned>(across)) row[x >> 6] |= uint64_t{1} << (x & 63);
  }
}

// Transposes a 64 x 64 bit matrix in place: bit i of word k becomes bit k of
// word i.
void Transpose64(uint64_t a[64]) {
  uint64_t m = 0x00000000FFFFFFFFu;
  for (int j = 32; j != 0; j >>= 1, m ^= m << j) {
    for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
      const uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
      a[k | j] ^= t;
      a[k] ^= t << j;
    }
  }
}

// Held lines are painted directly below this share of the clip's pixels: a
// few lines are cheaper without the masks' passes over the clip.
constexpr int64_t kMaskShare = 16;
// At most this many lines wait before they go into the masks.
constexpr std::size_t kHeldLines = std::size_t{1} << 16;
// The rows of a mask walked at a time: a band of the mask that stays in the
// processor's cache while every line crossing it sets its pixels there.
constexpr int kMaskBand = 256;

}  // namespace

void TSpanRaster::PainterLine(QPoint a, QPoint b) {
  TLineSteps s;
  if (!PainterLineSteps(a, b, bounds_, s) || !ClipSteps(s, clip_)) return;
  const int lo = s.flat ? clip_.top() : clip_.left(), hi = s.flat ? clip_.bottom() : clip_.right();
  const uint32_t opaque = 0xFF000000u | rgb_, rgb = rgb_;
  const TSpanMode mode = mode_;
  uchar* const bits = bits_;
  const qsizetype stride = stride_;
  const bool flat = s.flat;
  WalkSteps(s, s.first, s.last, lo, hi, [=](int row, int across) {
    const int x = flat ? row : across, y = flat ? across : row;
    uint32_t* px = reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(y) * stride) + x;
    switch (mode) {
      case TSpanMode::Copy: *px = opaque; break;
      case TSpanMode::Merge: *px |= opaque; break;
      case TSpanMode::MaskNotPen: *px = (*px & ~rgb) | 0xFF000000u; break;
    }
  });
}

void TSpanRaster::Hold(QPoint a, QPoint b, bool painterRule) {
  // Lines beside the clip paint nothing (the painter's reach a pixel beyond
  // their ends at most).
  if (std::max(a.x(), b.x()) < clip_.left() - 1 || std::min(a.x(), b.x()) > clip_.right() + 1 ||
      std::max(a.y(), b.y()) < clip_.top() - 1 || std::min(a.y(), b.y()) > clip_.bottom() + 1)
    return;
  const int64_t steps = std::max(std::abs(int64_t{b.x()} - a.x()), std::abs(int64_t{b.y()} - a.y())) + 1;
  if (!painterRule && steps > kMaxSteppedHairLine) {
    HairLine(a, b);  // the same colour and nothing else in between: now is as good as later
    return;
  }
  held_.push_back({a, b, painterRule});
  // Steps along the longer axis, at most those through the clip.
  heldPixels_ += std::min<int64_t>(steps, int64_t{clip_.width()} + clip_.height());
  if (held_.size() < kHeldLines) return;
  if (masked_ || heldPixels_ * kMaskShare >= int64_t{clip_.width()} * clip_.height())
    MaskHeld();
  else
    PaintHeldDirectly();
}

void TSpanRaster::PaintHeldDirectly() {
  for (const THeldLine& l : held_) l.painterRule ? PainterLine(l.a, l.b) : HairLine(l.a, l.b);
  held_.clear();
  heldPixels_ = 0;
}

void TSpanRaster::MaskHeld() {
  if (clip_.isEmpty()) {
    held_.clear();
    heldPixels_ = 0;
    return;
  }
  const int width = clip_.width(), height = clip_.height();
  if (rows_.empty()) {
    // Without the memory for the masks the lines are painted one by one.
    // Nothing is allocated after this, so that painting held lines (also
    // when a canvas ends) cannot fail.
    try {
      rowsStride_ = (width + 63) / 64;
      columnsStride_ = (height + 63) / 64;
      rows_.assign(static_cast<std::size_t>(rowsStride_) * static_cast<std::size_t>(height), 0);
      columns_.assign(static_cast<std::size_t>(columnsStride_) * static_cast<std::size_t>(width), 0);
      steps_.reserve(kHeldLines);
      active_.reserve(kHeldLines);
    } catch (const std::bad_alloc&) {
      rows_ = {};
      columns_ = {};
      PaintHeldDirectly();
      return;
    }
  }
  // Steep lines go into the mask of rows, flat ones into the mask of
  // columns (x across), so that every step of a line is a new row of its
  // mask; each mask is walked in bands, and a line sets the pixels of the
  // bands it crosses.
  steps_.clear();
  for (const THeldLine& l : held_) {
    TLineSteps s;
    if (l.painterRule) {
      if (!PainterLineSteps(l.a, l.b, bounds_, s)) continue;
    } else {
      s = HairLineSteps(l.a, l.b);
    }
    // Rows and columns of the masks count from the clip's corner.
    s.first -= s.flat ? clip_.left() : clip_.top();
    s.last -= s.flat ? clip_.left() : clip_.top();
    if (l.painterRule)
      s.fixed -= int64_t{s.flat ? clip_.top() : clip_.left()} * 65536;
    else
      s.base -= s.flat ? clip_.top() : clip_.left();
    if (ClipSteps(s, QRect(0, 0, width, height))) steps_.push_back(s);
  }
  held_.clear();
  heldPixels_ = 0;
  masked_ = true;
  std::sort(steps_.begin(), steps_.end(), [](const TLineSteps& p, const TLineSteps& q) {
    return p.flat != q.flat ? q.flat : p.first < q.first;
  });
  std::size_t next = 0;
  for (const bool flat : {false, true}) {
    uint64_t* const mask = flat ? columns_.data() : rows_.data();
    const qsizetype stride = flat ? columnsStride_ : rowsStride_;
    const int rows = flat ? width : height, across = flat ? height : width;
    std::vector<std::size_t>& active = active_;
    active.clear();
    for (int band = 0; band < rows; band += kMaskBand) {
      const int bandLast = std::min(rows, band + kMaskBand) - 1;
      while (next < steps_.size() && steps_[next].flat == flat && steps_[next].first <= bandLast)
        active.push_back(next++);
      std::size_t kept = 0;
      for (const std::size_t i : active) {
        const TLineSteps& s = steps_[i];
        const int from = std::max(s.first, band), to = std::min(s.last, bandLast);
        if (s.shift == 16)
          MaskSteps<16, false>(s, from, to, across, mask, stride);
        else if (s.negate)
          MaskSteps<32, true>(s, from, to, across, mask, stride);
        else
          MaskSteps<32, false>(s, from, to, across, mask, stride);
        if (s.last > bandLast) active[kept++] = i;
      }
      active.resize(kept);
    }
  }
}

void TSpanRaster::PaintHeld() {
  if (!masked_ && heldPixels_ * kMaskShare < int64_t{clip_.width()} * clip_.height()) {
    PaintHeldDirectly();
    return;
  }
  MaskHeld();
  if (!masked_) return;  // painted directly after all
  masked_ = false;
  const int width = clip_.width(), height = clip_.height();
  // The mask of columns joins the mask of rows a 64 x 64 block at a time.
  uint64_t block[64];
  for (int x0 = 0; x0 < width; x0 += 64) {
    const int columns = std::min(64, width - x0);
    for (qsizetype word = 0; word < columnsStride_; ++word) {
      uint64_t any = 0;
      for (int c = 0; c < 64; ++c) {
        block[c] = c < columns ? columns_[static_cast<std::size_t>((x0 + c) * columnsStride_ + word)] : 0;
        any |= block[c];
      }
      if (any == 0) continue;
      for (int c = 0; c < columns; ++c) columns_[static_cast<std::size_t>((x0 + c) * columnsStride_ + word)] = 0;
      Transpose64(block);
      const int y0 = static_cast<int>(word) * 64;
      for (int r = 0; r < 64 && y0 + r < height; ++r)
        rows_[static_cast<std::size_t>((y0 + r) * rowsStride_ + x0 / 64)] |= block[r];
    }
  }
  // Each run of set bits is one span; the mask is left empty for the next lines.
  const int left = clip_.left();
  for (int row = 0; row < height; ++row) {
    uint64_t* words = rows_.data() + static_cast<qsizetype>(row) * rowsStride_;
    uint32_t* const line =
        reinterpret_cast<uint32_t*>(bits_ + static_cast<qsizetype>(clip_.top() + row) * stride_) + left;
    for (qsizetype w = 0; w < rowsStride_; ++w) {
      uint64_t bits = words[w];
      if (bits == 0) continue;
      words[w] = 0;
      uint32_t* const base = line + w * 64;
      while (bits != 0) {
        const int start = std::countr_zero(bits);
        const int length = std::countr_one(bits >> start);
        PaintRun(base + start, base + start + length, rgb_, mode_);
        bits = start + length >= 64 ? 0 : bits & (~uint64_t{0} << (start + length));
      }
    }
  }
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
