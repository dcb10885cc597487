/*
 * Records QPainter drawing as enhanced-metafile bytes through TEmfRecords. begin creates the
 * record writer for the picture's pixel and physical frame and sets the map mode, background mode,
 * fill mode and null stock pen and brush. Each draw call maps its points through the painter's
 * transform to rounded device pixels. ApplyPen and ApplyBrush then create and select a new object
 * only when it differs from the selected one, and delete the previous one. Paths are split into
 * subpaths, so that fills and closed outlines go into path brackets while open outlines are
 * stroked as separate figures. end releases the objects and finishes the bytes that Bytes returns
 * afterwards; the device reports its size and a fixed 96 dpi through metric.
 */
#include "print/emf_paint_device.h"

#include <QBrush>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "print/emf_records.h"

namespace corvane {

namespace {

// Device coordinates are kept within a range every reader handles.
int Coordinate(double v) {
  // NaN fails both comparisons and so maps to the lower limit; values beyond ±4,000,000 are
  // clamped.
  constexpr double kLimit = 4.0e6;
  if (!(v > -kLimit)) return -static_cast<int>(kLimit);
  if (!(v < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::lround(v));
}

QPoint Round(const QPointF& p) { return {Coordinate(p.x()), Coordinate(p.y())}; }

// Red goes in the low byte and blue in the third; alpha is dropped. Pure red (255, 0, 0) gives
// 0x0000FF.
uint32_t ColorRef(const QColor& c) {
  const QColor rgb = c.toRgb();
  return static_cast<uint32_t>(rgb.red()) | (static_cast<uint32_t>(rgb.green()) << 8) |
         (static_cast<uint32_t>(rgb.blue()) << 16);
}

// Called only for styles IsHatch accepts, so the default branch stands for DiagCrossPattern.
uint32_t Hatch(Qt::BrushStyle s) {
  switch (s) {
    case Qt::HorPattern: return kHsHorizontal;
    case Qt::VerPattern: return kHsVertical;
    case Qt::CrossPattern: return kHsCross;
    case Qt::BDiagPattern: return kHsBDiagonal;
    case Qt::FDiagPattern: return kHsFDiagonal;
    default: return kHsDiagCross;
  }
}

bool IsHatch(Qt::BrushStyle s) {
  return s == Qt::HorPattern || s == Qt::VerPattern || s == Qt::CrossPattern || s == Qt::BDiagPattern ||
         s == Qt::FDiagPattern || s == Qt::DiagCrossPattern;
}

// A pen or brush as written, to skip objects equal to the selected one.
struct TObjectKey {
  // 1 is a one-pixel pen or any brush, 2 a geometric pen. A brush keeps its hatch index in
  // `width`.
  uint32_t kind = 0;  // 0: none (stock null object)
  uint32_t style = 0;
  int32_t width = 0;
  uint32_t colour = 0;
  friend bool operator==(const TObjectKey&, const TObjectKey&) = default;
};

}  // namespace

// The features passed to QPaintEngine leave transforms, paths and pixmap transforms to this
// engine, so primitives arrive untransformed and are mapped through transform_. Text is not
// overridden, so it reaches drawPath as outlines.
class TEmfPaintEngine : public QPaintEngine {
 public:
  TEmfPaintEngine(QSize pixels, QSize frame, std::u16string description)
      : QPaintEngine(PrimitiveTransform | PixmapTransform | PatternBrush | PainterPaths | Antialiasing |
                     ConstantOpacity | AlphaBlend | PaintOutsidePaintEvent),
        pixels_(pixels),
        frame_(frame),
        description_(std::move(description)) {}

  bool begin(QPaintDevice*) override {
    // A fresh record writer is created on each begin. pixels_ gives the bounds, and frame_ the
    // physical size in 0.01 mm.
    records_.emplace(TEmfFrame{QRect(QPoint(0, 0), pixels_), QRect(QPoint(0, 0), frame_)}, description_);
    records_->SetMapMode(kMapModeText);
    // In transparent mode the gaps of a hatch brush are left unfilled.
    records_->SetBkMode(kBkModeTransparent);  // hatch gaps stay as they are
    records_->SetPolyFillMode(kFillAlternate);
    fillMode_ = kFillAlternate;
    penKey_ = brushKey_ = TObjectKey{};
    // 0 stands for a stock object; the keys of kind 0 match the null stock objects selected just
    // below.
    pen_ = brush_ = 0;
    // A new device context starts with a black pen and white brush selected.
    records_->SelectObject(kNullPen);
    records_->SelectObject(kNullBrush);
    clip_.reset();
    setActive(true);
    return true;
  }

  bool end() override {
    // end without an active begin does nothing and reports failure.
    if (!records_) return false;
    records_->SelectObject(kNullPen);
    records_->SelectObject(kNullBrush);
    // The pen and brush are deselected before deletion, so a selected object is never deleted.
    if (pen_ != 0) records_->DeleteObject(pen_);
    if (brush_ != 0) records_->DeleteObject(brush_);
    pen_ = brush_ = 0;
    // Finish patches the header totals. Resetting records_ afterwards makes later draw calls
    // return at once.
    bytes_ = records_->Finish();
    records_.reset();
    setActive(false);
    return true;
  }

  QByteArray Bytes() const { return bytes_; }

  Type type() const override { return QPaintEngine::User; }

  // Pen and brush are only stored here; they become records at the next draw call. The clip is
  // recomputed on a transform change as well, because it is kept in device coordinates.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) qpen_ = state.pen();
    if (dirty & DirtyBrush) qbrush_ = state.brush();
    if (dirty & DirtyTransform) transform_ = state.transform();
    if (dirty & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled | DirtyTransform)) UpdateClip();
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    // Fewer than two points draws nothing.
    if (count < 2 || !records_) return;
    std::vector<QPoint> device;
    device.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) device.push_back(Round(transform_.map(points[i])));
    if (mode == PolylineMode) {
      // An outline uses only the pen, so the brush selection is left as it is.
      if (!ApplyPen()) return;
      records_->Polyline(device);
      return;
    }
    // Both are applied even when one draws nothing, so the selected objects match the painter
    // state.
    const bool pen = ApplyPen(), brush = ApplyBrush();
    if (!pen && !brush) return;
    // OddEvenMode and ConvexMode both use the alternate rule.
    SetFillMode(mode == WindingMode ? kFillWinding : kFillAlternate);
    records_->Polygon(device);
  }

  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    // Integer points are converted and drawn by the float overload; a negative count copies
    // nothing.
    std::vector<QPointF> f(points, points + std::max(0, count));
    drawPolygon(f.data(), count, mode);
  }

  void drawEllipse(const QRectF& r) override {
    if (!records_) return;
    // Up to pure scaling the ellipse stays axis-aligned. Rotation or shear turns it into a path.
    if (transform_.type() > QTransform::TxScale) {
      QPainterPath path;
      path.addEllipse(r);
      drawPath(path);
      return;
    }
    const bool pen = ApplyPen(), brush = ApplyBrush();
    if (!pen && !brush) return;
    const QRectF d = transform_.mapRect(r);
    const QPoint a = Round(d.topLeft()), b = Round(d.bottomRight());
    // Ellipse writes left + width as the right edge, so a = (10, 10) and b = (30, 20) give the box
    // 10, 10 to 30, 20.
    records_->Ellipse(QRect(a, QSize(b.x() - a.x(), b.y() - a.y())));
  }

  void drawPath(const QPainterPath& path) override {
    if (!records_ || path.isEmpty()) return;
    const bool pen = ApplyPen(), brush = ApplyBrush();
    if (!pen && !brush) return;
    SetFillMode(path.fillRule() == Qt::WindingFill ? kFillWinding : kFillAlternate);
    const std::vector<TSubpath> subpaths = Subpaths(transform_.map(path));
    const bool anyOpen = std::any_of(subpaths.begin(), subpaths.end(), [](const TSubpath& p) { return !p.closed; });
    // penWidth_ comes from the ApplyPen call above. The bounds grow by half the pen width, rounded
    // up, plus one pixel: a width of 5 grows them by 4 on each side.
    const int grow = static_cast<int>(std::ceil(penWidth_ / 2.0)) + 1;
    const QRect bounds = transform_.map(path).boundingRect().toAlignedRect().adjusted(-grow, -grow, grow, grow);
    // Filling closes every figure; stroking in a path bracket closes open
    // figures for some readers, so open ones are stroked as figures of their own.
    if (brush) {
      // All subpaths are filled. When every subpath is closed, the pen strokes them in the same
      // record; otherwise, with a pen, the code goes on to stroke them below.
      WritePath(subpaths, false);
      if (pen && !anyOpen)
        records_->StrokeAndFillPath(bounds);
      else
        records_->FillPath(bounds);
      if (!pen || !anyOpen) return;
    }
    // Closed subpaths are stroked together in one bracket that closes each of them.
    if (std::any_of(subpaths.begin(), subpaths.end(), [](const TSubpath& p) { return p.closed; })) {
      WritePath(subpaths, true);
      records_->StrokePath(bounds);
    }
    // Open subpaths are drawn outside any bracket: a polyline when there are no curves, otherwise
    // one Bézier run.
    for (const TSubpath& p : subpaths) {
      if (p.closed || p.points.size() < 2) continue;
      if (!p.curves) {
        records_->Polyline(p.points);
        continue;
      }
      // Lines become curves with their control points on them.
      std::vector<QPoint> curve{p.points[0]};
      for (const TSegment& seg : p.segments) {
        if (seg.curve) {
          // A curve segment contributes its two control points and its end point.
          curve.insert(curve.end(), p.points.begin() + seg.first, p.points.begin() + seg.first + 3);
        } else {
          const QPoint from = curve.back(), to = p.points[seg.first];
          // A line becomes a cubic with controls at its thirds: from (0, 0) to (9, 3) gives (3,
          // 1), (6, 2), (9, 3).
          curve.push_back(from + (to - from) / 3);
          curve.push_back(from + (to - from) * 2 / 3);
          curve.push_back(to);
        }
      }
      records_->PolyBezier(curve);
    }
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
    if (!records_ || image.isNull()) return;
    // The source rectangle is clamped to the image; nothing is drawn when none of it remains.
    const QRect source = sr.toAlignedRect().intersected(image.rect());
    if (source.isEmpty()) return;
    const QImage part = source == image.rect() ? image : image.copy(source);
    // Only the bounding rectangle of the mapped target is used, so under rotation the image is
    // drawn unrotated over that rectangle.
    const QRectF d = transform_.mapRect(r);
    const QPoint a = Round(d.topLeft()), b = Round(d.bottomRight());
    // A target that rounds to zero width or height is skipped.
    if (b.x() <= a.x() || b.y() <= a.y()) return;
    records_->StretchImage(QRect(a, QSize(b.x() - a.x(), b.y() - a.y())), part);
  }

  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    // Pixmaps are converted and drawn as images.
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
  }

 private:
  // One segment of a subpath: a line to points[first], or a curve through
  // points[first .. first + 2].
  struct TSegment {
    // Index into the subpath's points.
    std::size_t first;
    bool curve;
  };
  struct TSubpath {
    std::vector<QPoint> points;  // the start point, then the segments' points
    std::vector<TSegment> segments;
    bool curves = false;
    bool closed = false;  // ends where it starts
  };

  // A MoveTo starts a new subpath. A path that starts without one begins a subpath at its first
  // element's point, which then also serves as that element's segment point. A CurveToElement
  // holds the first control point and opens a curve segment; the two data elements after it only
  // add points. So a curve's `first` indexes control, control, end.
  static std::vector<TSubpath> Subpaths(const QPainterPath& path) {
    std::vector<TSubpath> out;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
      const QPainterPath::Element& e = path.elementAt(i);
      const QPoint p = Round(QPointF(e.x, e.y));
      if (e.type == QPainterPath::MoveToElement || out.empty()) {
        out.push_back({});
        out.back().points.push_back(p);
        if (e.type == QPainterPath::MoveToElement) continue;
      }
      TSubpath& sp = out.back();
      if (e.type == QPainterPath::LineToElement) {
        sp.segments.push_back({sp.points.size(), false});
      } else if (e.type == QPainterPath::CurveToElement) {
        sp.segments.push_back({sp.points.size(), true});
        sp.curves = true;
      }
      sp.points.push_back(p);
    }
    for (TSubpath& sp : out) {
      // A curve needs its three points; a cut-off one is dropped.
      while (!sp.segments.empty() && sp.segments.back().curve && sp.segments.back().first + 3 > sp.points.size()) {
        sp.points.resize(sp.segments.back().first);
        sp.segments.pop_back();
      }
      // A start point and one line back to it (two points) is not counted as closed.
      sp.closed = sp.points.size() > 2 && sp.points.back() == sp.points.front();
    }
    return out;
  }

  // A path bracket of the subpaths (only the closed ones with closedOnly).
  void WritePath(const std::vector<TSubpath>& subpaths, bool closedOnly) {
    records_->BeginPath();
    for (const TSubpath& sp : subpaths) {
      if ((closedOnly && !sp.closed) || sp.points.empty()) continue;
      records_->MoveTo(sp.points[0]);
      std::size_t i = 0;
      while (i < sp.segments.size()) {
        // A run of segments of one kind becomes one record.
        const bool curve = sp.segments[i].curve;
        std::vector<QPoint> run;
        for (; i < sp.segments.size() && sp.segments[i].curve == curve; ++i) {
          const std::size_t first = sp.segments[i].first;
          run.insert(run.end(), sp.points.begin() + first, sp.points.begin() + first + (curve ? 3 : 1));
        }
        if (curve)
          records_->PolyBezierTo(run);
        else
          records_->PolyLineTo(run);
      }
      if (sp.closed) records_->CloseFigure();
    }
    records_->EndPath();
  }

  // Selects the pen for the next figure; false when it draws nothing.
  bool ApplyPen() {
    TObjectKey key;
    penWidth_ = 0;
    if (qpen_.style() != Qt::NoPen && qpen_.color().alpha() != 0) {
      double w = qpen_.widthF();
      if (!qpen_.isCosmetic()) w *= std::sqrt(std::fabs(transform_.determinant()));
      // 1.5 pixels or less becomes a one-pixel pen: 1.2 gives kind 1, width 0, written with width
      // 1.
      key.kind = w > 1.5 ? 2 : 1;  // a geometric pen or a one-pixel one
      key.width = key.kind == 2 ? Coordinate(w) : 0;
      key.colour = ColorRef(qpen_.color());
      switch (qpen_.style()) {
        case Qt::DotLine: key.style = kPsDot; break;
        case Qt::DashLine: key.style = kPsDash; break;
        case Qt::DashDotLine: key.style = kPsDashDot; break;
        case Qt::DashDotDotLine: key.style = kPsDashDotDot; break;
        // Solid and custom dash patterns are both written solid.
        default: key.style = kPsSolid; break;
      }
      if (key.kind == 2) {
        key.style |= qpen_.capStyle() == Qt::FlatCap     ? kPsEndCapFlat
                     : qpen_.capStyle() == Qt::SquareCap ? kPsEndCapSquare
                                                         : kPsEndCapRound;
        key.style |= qpen_.joinStyle() == Qt::BevelJoin                                        ? kPsJoinBevel
                     : qpen_.joinStyle() == Qt::MiterJoin || qpen_.joinStyle() == Qt::SvgMiterJoin ? kPsJoinMiter
                                                                                                   : kPsJoinRound;
      }
      // drawPath uses this width to grow its bounds; a one-pixel pen counts as 1.
      penWidth_ = std::max(1, key.width);
    }
    // The new pen is created and selected before the old one is deleted, so the new handle differs
    // from the old and the deleted pen is never selected.
    if (!(key == penKey_)) {
      uint32_t created = 0;
      if (key.kind == 1) created = records_->CreatePen(key.style, 1, key.colour);
      if (key.kind == 2) created = records_->ExtCreatePen(key.style, key.width, key.colour);
      records_->SelectObject(key.kind == 0 ? kNullPen : created);
      if (pen_ != 0) records_->DeleteObject(pen_);
      pen_ = created;
      penKey_ = key;
    }
    // An invisible pen selects the null stock pen and reports false.
    return key.kind != 0;
  }

  // Selects the brush for the next figure; false when it fills nothing.
  bool ApplyBrush() {
    TObjectKey key;
    const Qt::BrushStyle s = qbrush_.style();
    if (s != Qt::NoBrush && qbrush_.color().alpha() != 0) {
      key.kind = 1;
      key.colour = ColorRef(qbrush_.color());
      // Gradient, texture and dense pattern brushes are written as solid brushes of the brush
      // colour. The hatch index lives in `width` so that it takes part in the comparison.
      key.style = IsHatch(s) ? kBsHatched : kBsSolid;
      key.width = static_cast<int32_t>(IsHatch(s) ? Hatch(s) : 0);
    }
    if (!(key == brushKey_)) {
      uint32_t created = 0;
      if (key.kind == 1) created = records_->CreateBrush(key.style, key.colour, static_cast<uint32_t>(key.width));
      records_->SelectObject(key.kind == 0 ? kNullBrush : created);
      if (brush_ != 0) records_->DeleteObject(brush_);
      brush_ = created;
      brushKey_ = key;
    }
    return key.kind != 0;
  }

  // Repeated equal fill modes write no record.
  void SetFillMode(uint32_t mode) {
    if (mode == fillMode_) return;
    records_->SetPolyFillMode(mode);
    fillMode_ = mode;
  }

  // The painter's clip as one device rectangle (its bounding rectangle).
  void UpdateClip() {
    if (!records_) return;
    std::optional<QRect> clip;
    if (QPainter* p = painter(); p != nullptr && p->hasClipping())
      clip = p->transform().mapRect(p->clipBoundingRect()).toAlignedRect().intersected(QRect(QPoint(0, 0), pixels_));
    if (clip == clip_) return;
    // An empty clip rectangle clips everything away.
    if (clip && clip->isEmpty())
      records_->SelectClipRect(QRect(-2, -2, 1, 1));
    else
      records_->SelectClipRect(clip.value_or(QRect()));
    clip_ = clip;
  }

  QSize pixels_;
  QSize frame_;
  std::u16string description_;
  std::optional<TEmfRecords> records_;
  QByteArray bytes_;
  QPen qpen_;
  QBrush qbrush_;
  QTransform transform_;
  std::optional<QRect> clip_;  // none: no clipping
  TObjectKey penKey_, brushKey_;
  uint32_t pen_ = 0, brush_ = 0;  // created objects selected now (0: a stock one)
  // Device width of the last applied pen, 0 when it drew nothing.
  int penWidth_ = 0;
  uint32_t fillMode_ = kFillAlternate;
};

// Both sizes are raised to at least 1 × 1, so metric and the header never report zero.
TEmfPaintDevice::TEmfPaintDevice(QSize pixels, QSize frameHundredthsMm, const std::u16string& description)
    : pixels_(pixels.expandedTo(QSize(1, 1))),
      frame_(frameHundredthsMm.expandedTo(QSize(1, 1))),
      engine_(std::make_unique<TEmfPaintEngine>(pixels_, frame_, description)) {}

TEmfPaintDevice::~TEmfPaintDevice() = default;

QPaintEngine* TEmfPaintDevice::paintEngine() const { return engine_.get(); }

QByteArray TEmfPaintDevice::Bytes() const { return engine_->Bytes(); }

int TEmfPaintDevice::metric(PaintDeviceMetric metric) const {
  // The resolution is fixed; the physical size comes from the frame, not from this value.
  constexpr int kDpi = 96;
  switch (metric) {
    case PdmWidth: return pixels_.width();
    case PdmHeight: return pixels_.height();
    // Hundredths are truncated to millimetres, at least 1: 2550 gives 25.
    case PdmWidthMM: return std::max(1, frame_.width() / 100);
    case PdmHeightMM: return std::max(1, frame_.height() / 100);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return kDpi;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

}  // namespace corvane
