#pragma once
// TSpanRaster: the canvas's fast path on 32-bit images. It fills discs,
// round-capped line segments and polygons (alternate filling) row by row
// straight into the pixels, with the raster modes whose result does not
// depend on how often a pixel is painted (copy, merge, mask-not-pen).
//
// Coverage rule: a pixel is painted when its centre lies inside the figure;
// centres are taken a tiny fraction of a pixel right of and below the middle,
// so that figures meeting exactly at pixel centres never share or lose a
// pixel (a line 3 pixels wide covers exactly 3 rows).
//
// One-pixel lines come in two pixel rules: HairLine, a Bresenham line between
// pixel centres, and PainterLine, the pixels QPainter's raster engine gives a
// one-pixel pen with round caps on the same image. Lines of one colour may be
// held back (Hold) and painted together (PaintHeld): many long lines then go
// through one-bit masks of the clip (one for steep lines, one turned by 90
// degrees for flat ones), filled a band at a time that stays in the
// processor's caches, and the picture is written once, row by row.

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

enum class TSpanMode : uint8_t { Copy, Merge, MaskNotPen };

class TSpanRaster {
 public:
  // The image must be a detached RGB32 or premultiplied ARGB32 image; nothing
  // outside `clip` (limited to the image) is painted.
  TSpanRaster(QImage& image, const QRect& clip);

  // 0x00RRGGBB and the mode the next figures are painted with.
  void SetColour(uint32_t rgb, TSpanMode mode) {
    rgb_ = rgb & 0x00FFFFFFu;
    mode_ = mode;
  }
  TSpanMode Mode() const { return mode_; }

  // The ellipse of centre (cx, cy) and radii rx, ry (device pixels).
  void FillEllipse(double cx, double cy, double rx, double ry);
  // The ellipse filled with `inner` and a ring one pixel wide along its edge
  // in the current colour; without `fillInner` only the ring.
  void FillEllipseRing(double cx, double cy, double rx, double ry, bool fillInner, uint32_t inner);
  // Every point within halfWidth of the segment a-b (a disc when a == b).
  void FillCapsule(QPointF a, QPointF b, double halfWidth);
  // Every pixel of the rectangle.
  void FillRect(const QRect& r);
  // Alternate (even-odd) filling of a closed polygon.
  void FillPolygon(std::span<const QPoint> polygon);
  void FillPolygon(std::span<const QPointF> polygon);
  // A line one pixel wide from a to b, both end pixels included.
  void HairLine(QPoint a, QPoint b);
  // The pixels QPainter paints for drawLine(a, b) on this image with an
  // aliased pen one pixel wide with round caps (its cosmetic line), within
  // the clip: the ends are cut at the image's edges widened by one pixel
  // above and left and two below and right, turned into 26.6 fixed point and
  // stretched by half a pixel, and each row (column, for flat lines) takes
  // the pixel where the line crosses its middle, stepped in 16.16 fixed point.
  // The pixel a for a == b.
  void PainterLine(QPoint a, QPoint b);

  // Holds a one-pixel line (HairLine, or PainterLine with `painterRule`) for
  // PaintHeld. Every line held until then must be meant for the current
  // colour and mode, and nothing else may be painted in between: the lines
  // are painted in another order than they came, some of them (a HairLine
  // of more than 32768 steps, or a few lines when many wait) at once. The
  // masks are allocated when first needed; without the memory the lines are
  // painted one by one, so that PaintHeld never fails.
  void Hold(QPoint a, QPoint b, bool painterRule);
  // Paints the held lines in the current colour and mode and lets them go.
  void PaintHeld();

  // A one-pixel line as steps along its longer axis: on each row `first` to
  // `last` of that axis (columns when `flat`) one pixel, at
  // base + (fixed >> shift) across it (minus when `negate`), `fixed`
  // growing by `step` from one row to the next.
  struct TLineSteps {
    bool flat = false;
    int first = 0, last = -1;
    int64_t fixed = 0, step = 0;
    int base = 0;
    int shift = 0;
    bool negate = false;
  };

 private:
  // Paints row y from pixel x0 to x1 (inclusive) within the clip.
  [[gnu::always_inline]] void Span(int y, int x0, int x1);
  [[gnu::always_inline]] void SpanColour(int y, int x0, int x1, uint32_t rgb);
  void FillAxisCapsule(QPointF a, QPointF b, double halfWidth);
  // Paints rows y0..y1, each from pixel x0 to x1 (inclusive), within the clip.
  void FillBlock(int y0, int y1, int x0, int x1);
  template <typename Point>
  void FillAnyPolygon(std::span<const Point> polygon);
  template <bool kChecked, typename Paint>
  void Bresenham(QPoint a, QPoint b, Paint paint);
  // Every pixel of a one-pixel line within the clip, end pixels included.
  template <typename Paint>
  void Line(QPoint a, QPoint b, Paint paint);
  // The pixel range of centres within [a, b] on a row.
  [[gnu::always_inline]] static bool PixelRange(double a, double b, int& x0, int& x1);
  [[gnu::always_inline]] int FirstRow(double top) const;
  [[gnu::always_inline]] int LastRow(double bottom) const;

  uchar* bits_;
  qsizetype stride_;
  QRect clip_;
  struct TEdge {
    double y0, y1;  // upper and lower end, y0 < y1
    double x0;      // x at y0
    double slope;   // change of x per unit of y
  };
  std::vector<TEdge> edges_;       // scratch of FillPolygon
  std::vector<double> crossings_;
  QRect bounds_;  // the whole image
  struct THeldLine {
    QPoint a, b;
    bool painterRule;
  };
  // Lines held since they last went into the masks, and their pixel count
  // (one a step along the longer axis).
  std::vector<THeldLine> held_;
  int64_t heldPixels_ = 0;
  // One bit a pixel of the clip: rows_ has a row of 64-bit words for each
  // row, columns_ one for each column (bit y - top of row x - left).
  std::vector<uint64_t> rows_, columns_;
  qsizetype rowsStride_ = 0, columnsStride_ = 0;  // words a row
  bool masked_ = false;  // the masks hold pixels
  std::vector<TLineSteps> steps_;  // scratch of MaskHeld
  std::vector<std::size_t> active_;
  void MaskHeld();
  void PaintHeldDirectly();
  uint32_t rgb_ = 0;
  TSpanMode mode_ = TSpanMode::Copy;
};

}  // namespace corvane
