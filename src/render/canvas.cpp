#include "render/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygon>
#include <QString>
#include <QTransform>


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/units.h"
#include "io/cp1252.h"

namespace corvane {

namespace {

bool TargetHasRasterOps(QPainter& painter) {
  QPaintDevice* device = painter.device();
  QPaintEngine* engine = painter.paintEngine();
  if (device == nullptr || engine == nullptr || !engine->hasFeature(QPaintEngine::RasterOpModes)) return false;
  if (device->devType() != QInternal::Image) return false;
  const QImage::Format f = static_cast<QImage*>(device)->format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

QPainter::CompositionMode Composition(TPenMode m) {
  switch (m) {
    case TPenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case TPenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    case TPenMode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case TPenMode::Copy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// What a raster mode makes of colour c over the backdrop.
TRgb Emulated(TPenMode m, TRgb c, TRgb backdrop) {
  switch (m) {
    case TPenMode::Xor: return c ^ backdrop;
    case TPenMode::NotXor: return ~(c ^ backdrop);
    case TPenMode::Merge: return c | backdrop;
    case TPenMode::MaskNotPen: return backdrop & ~c;
    case TPenMode::Copy: break;
  }
  return c;
}

constexpr double kRoundShift = 6755399441055744.0;

// A stored coordinate rounded to whole world units as Rnd does (NaN gives 0,
// the int32 range saturates), without its library calls.
int32_t WorldUnits(double v) {
  // Branch-free: NaN becomes 0, the bounds are whole numbers and stay as they are.
  v = v == v ? v : 0.0;
  v = v > -2147483648.0 ? v : -2147483648.0;
  v = v < 2147483647.0 ? v : 2147483647.0;
  return static_cast<int32_t>((v + kRoundShift) - kRoundShift);
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

TCanvas::TCanvas(QPainter& painter) : painter_(painter), rasterOps_(TargetHasRasterOps(painter)) {
  if (rasterOps_) image_ = static_cast<QImage*>(painter.device());
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
  ClearClip();
}

TCanvas::~TCanvas() { PaintHeldLines(); }

// --- mapping ---

void TCanvas::SetMapping(const TDeviceMapping& m) {
  mapping_ = m;
  clipWorld_ = ToWorldRect(clipDevice_);
}

QRect TCanvas::ToDeviceRect(const TIntRect& box) const {
  const QPoint a = ToDevice({box.left, box.top});
  const QPoint b = ToDevice({box.right, box.bottom});
  const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
  const int t = std::min(a.y(), b.y()), bo = std::max(a.y(), b.y());
  return QRect(QPoint(l, t), QPoint(r - 1, bo - 1));  // QRect's right/bottom are inclusive
}

TIntRect TCanvas::ToWorldRect(const QRect& device) const {
  const double x0 = mapping_.WorldX(device.left()), x1 = mapping_.WorldX(device.left() + device.width());
  const double y0 = mapping_.WorldY(device.top()), y1 = mapping_.WorldY(device.top() + device.height());
  auto lo = [](double a, double b) { return Rnd(std::floor(std::min(a, b))) - 1; };
  auto hi = [](double a, double b) { return Rnd(std::ceil(std::max(a, b))) + 1; };
  return {lo(x0, x1), lo(y0, y1), hi(x0, x1), hi(y0, y1)};
}


// --- clip ---

void TCanvas::SetClipDevice(const QRect& device) {
  PaintHeldLines();
  const QPaintDevice* dev = painter_.device();
  const QRect whole = dev ? QRect(0, 0, dev->width(), dev->height()) : device;
  clipDevice_ = device.intersected(whole);
  painter_.setClipRect(clipDevice_);
  raster_.reset();
  clipWorld_ = ToWorldRect(clipDevice_);
}

void TCanvas::SetClipWorld(const TIntRect& world) {
  SetClipDevice(ToDeviceRect(world));
  clipWorld_ = NormaliseRect(world);
}

void TCanvas::ClearClip() {
  PaintHeldLines();
  const QPaintDevice* dev = painter_.device();
  clipDevice_ = dev ? QRect(0, 0, dev->width(), dev->height()) : QRect();
  painter_.setClipping(false);
  raster_.reset();
  clipWorld_ = ToWorldRect(clipDevice_);
}

// --- state ---

QColor TCanvas::DeviceColour(TRgb c) const {
  const TRgb shown = rasterOps_ ? c : Emulated(mode_, c, backdrop_);
  return QColor(shown.r, shown.g, shown.b);
}

void TCanvas::Prepare(bool usePen, bool useBrush) {
  PaintHeldLines();
  const bool penOn = usePen && PenVisible();
  const bool brushOn = useBrush && BrushVisible();
  const bool modeChanged = !applied_ || appliedMode_ != mode_;
  if (modeChanged) {
    painter_.setCompositionMode(rasterOps_ ? Composition(mode_) : QPainter::CompositionMode_SourceOver);
    appliedMode_ = mode_;
  }
  // On targets without raster operations the colours depend on the mode.
  const bool recolour = modeChanged && !rasterOps_;
  if (!applied_ || recolour || penOn != appliedPenOn_ || (penOn && !(pen_ == appliedPen_))) {
    if (!penOn) {
      painter_.setPen(Qt::NoPen);
    } else {
      const int w = DeviceWidth(pen_.width);
      QPen pen(DeviceColour(pen_.colour), pen_.style == TPenStyle::Dot ? 1 : w,
               pen_.style == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      painter_.setPen(pen);
    }
    appliedPen_ = pen_;
    appliedPenOn_ = penOn;
  }
  if (!applied_ || recolour || brushOn != appliedBrushOn_ || (brushOn && !(brush_ == appliedBrush_))) {
    if (!brushOn)
      painter_.setBrush(Qt::NoBrush);
    else
      painter_.setBrush(QBrush(DeviceColour(brush_.colour),
                               brush_.style == TBrushStyle::DiagonalHatch ? Qt::DiagCrossPattern : Qt::SolidPattern));
    appliedBrush_ = brush_;
    appliedBrushOn_ = brushOn;
  }
  applied_ = true;
}

TSpanRaster* TCanvas::Raster() {
  if (image_ == nullptr) return nullptr;
  if (!raster_) {
    // Writing the pixels directly is safe only while no other image shares
    // them; the painter's own engine keeps writing to them as they were at
    // this point too.
    if (!image_->isDetached()) return nullptr;
    raster_.emplace(*image_, clipDevice_);
  }
  return &*raster_;
}

TSpanRaster* TCanvas::AnyFastPath() {
  if (image_ == nullptr) return nullptr;
  if (pen_.style == TPenStyle::Dot || brush_.style == TBrushStyle::DiagonalHatch) return nullptr;
  TSpanMode mode;
  switch (mode_) {
    case TPenMode::Copy: mode = TSpanMode::Copy; break;
    case TPenMode::Merge: mode = TSpanMode::Merge; break;
    case TPenMode::MaskNotPen: mode = TSpanMode::MaskNotPen; break;
    default: return nullptr;
  }
  TSpanRaster* raster = Raster();
  if (raster != nullptr) raster->SetColour(pen_.colour.Rgb32(), mode);
  return raster;
}

void TCanvas::HeldLine(TIntPoint a, TIntPoint b) {
  // Held only where the pixels can be the same as LineTo's: the span painter
  // on the image, in copy mode, one pixel wide, without a dotted pen, and
  // the painter (for the long lines LineTo leaves to it) without a transform.
  TSpanRaster* raster = mode_ == TPenMode::Copy && pen_.style != TPenStyle::Dot && PenVisible() &&
                                DeviceWidth(pen_.width) <= 1 && image_ != nullptr &&
                                painter_.deviceTransform().isIdentity()
                            ? Raster()
                            : nullptr;
  if (raster == nullptr) {
    MoveTo(a);
    LineTo(b);
    return;
  }
  const uint32_t rgb = pen_.colour.Rgb32();
  if (holding_ && rgb != heldRgb_) ReleaseHeld();  // the earlier colour first
  const QPoint from = ToDevice(a), to = ToDevice(b);
  raster->SetColour(rgb, TSpanMode::Copy);
  // LineTo's pixels: the span painter's line, or the painter's for long lines.
  raster->Hold(from, to, !ShortLine(from, to));
  holding_ = true;
  heldRgb_ = rgb;
  current_ = b;
}

void TCanvas::ReleaseHeld() {
  holding_ = false;
  raster_->SetColour(heldRgb_, TSpanMode::Copy);
  raster_->PaintHeld();
}

void TCanvas::FastPolygonOutline(TSpanRaster& raster) {
  const int w = DeviceWidth(pen_.width);
  const std::size_t n = scratch_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (w > 1)
      raster.FillCapsule(scratch_[i], scratch_[(i + 1) % n], w / 2.0);
    else
      raster.HairLine(scratch_[i], scratch_[(i + 1) % n]);
  }
}

bool TCanvas::ScratchShort() const {
  for (std::size_t i = 0; i + 1 < scratch_.size(); ++i)
    if (!ShortLine(scratch_[i], scratch_[i + 1])) return false;
  return scratch_.size() < 2 || ShortLine(scratch_.back(), scratch_.front());
}

QRectF TCanvas::InsideFrameBox(const QRect& box) const {
  // The pen runs along the box's edge, or inside it for the inside-frame style.
  const double w = DeviceWidth(pen_.width);
  const double inset = pen_.style == TPenStyle::InsideFrame && w > 1 ? w / 2.0 : 0.5;
  const QRectF r(box.left() + inset, box.top() + inset, box.width() - 2 * inset, box.height() - 2 * inset);
  return r.width() > 0 && r.height() > 0 ? r : QRectF(box.center(), QSizeF(0, 0));
}

void TCanvas::DrawClosed(const QPainterPath& fill, bool outline) {
  const bool brushOn = BrushVisible();
  const bool penOn = outline && PenVisible();
  if (ModeToggles() && brushOn && penOn) {
    // Fill and outline overlap; in a toggling mode each pixel must change once.
    QPainterPathStroker stroker;
    stroker.setWidth(DeviceWidth(pen_.width));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath both = fill.united(stroker.createStroke(fill));
    both.setFillRule(Qt::WindingFill);
    Prepare(false, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(DeviceColour(brush_.colour));
    painter_.drawPath(both);
    applied_ = false;
    return;
  }
  Prepare(penOn, brushOn);
  painter_.drawPath(fill);
}

// --- drawing ---

void TCanvas::LineTo(TIntPoint p) {
  if (PenVisible()) {
    const QPoint a = ToDevice(current_), b = ToDevice(p);
    const int w = DeviceWidth(pen_.width);
    TSpanRaster* raster = (w > 1 || ShortLine(a, b)) ? FastPath() : nullptr;
    if (raster != nullptr && w > 1) {
      raster->FillCapsule(a, b, w / 2.0);
    } else if (raster != nullptr) {
      raster->HairLine(a, b);
    } else {
      Prepare(true, false);
      painter_.drawLine(a, b);
    }
  }
  current_ = p;
}

template <typename Point>
void TCanvas::FillScratch(std::span<const Point> points) {
  scratch_.resize(points.size());
  QPoint* out = scratch_.data();
  for (const Point& p : points) *out++ = ToDevice(TIntPoint{WorldUnits(p.x), WorldUnits(p.y)});
}

// Stored points are the most frequent input: both coordinates of a point go
// through rounding to world units, the mapping and rounding to pixels side by
// side, with the same operations in the same order as WorldUnits, DeviceX,
// DeviceY and DeviceCoordinate, so the pixels are the same.
template <>
void TCanvas::FillScratch(std::span<const TFloatPoint> points) {
  scratch_.resize(points.size());
  QPoint* out = scratch_.data();
#if defined(__SSE2__)
  static_assert(sizeof(TFloatPoint) == 8 && sizeof(QPoint) == 8);
  const TDeviceMapping& m = mapping_;
  const __m128d worldLow = _mm_set1_pd(-2147483648.0), worldHigh = _mm_set1_pd(2147483647.0);
  const __m128d deviceLow = _mm_set1_pd(-4.0e6), deviceHigh = _mm_set1_pd(4.0e6);
  const __m128d shift = _mm_set1_pd(kRoundShift);
  // Lane 0 is x, lane 1 is y: device = origin + (offset + sign * world) * scale,
  // where only the mirrored x has offset W and sign -1 (W - x).
  const __m128d offset = _mm_set_pd(0.0, m.mirrored ? static_cast<double>(m.boardWidth) : 0.0);
  const __m128d sign = _mm_set_pd(1.0, m.mirrored ? -1.0 : 1.0);
  const __m128d scale = _mm_set_pd(-m.zoom, m.zoom);
  const __m128d origin = _mm_set_pd(m.top, m.left);
  for (const TFloatPoint& p : points) {
    __m128d v = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p))));
    v = _mm_and_pd(v, _mm_cmpord_pd(v, v));  // NaN gives 0
    v = _mm_min_pd(_mm_max_pd(v, worldLow), worldHigh);
    v = _mm_sub_pd(_mm_add_pd(v, shift), shift);
    __m128d d = _mm_add_pd(origin, _mm_mul_pd(_mm_add_pd(offset, _mm_mul_pd(sign, v)), scale));
    d = _mm_min_pd(_mm_max_pd(d, deviceLow), deviceHigh);  // max gives the bound for NaN
    // The conversion rounds in the current mode, as DeviceCoordinate does.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out++), _mm_cvtpd_epi32(d));
  }
#else
  for (const TFloatPoint& p : points) *out++ = ToDevice(TIntPoint{WorldUnits(p.x), WorldUnits(p.y)});
#endif
}

void TCanvas::DrawScratchPolyline() {
  if (scratch_.size() < 2 || !PenVisible()) return;
  if (TSpanRaster* raster = ScratchShort() ? FastPath() : nullptr) {
    const int w = DeviceWidth(pen_.width);
    for (std::size_t i = 0; i + 1 < scratch_.size(); ++i) {
      if (w > 1)
        raster->FillCapsule(scratch_[i], scratch_[i + 1], w / 2.0);
      else
        raster->HairLine(scratch_[i], scratch_[i + 1]);
    }
    return;
  }
  Prepare(true, false);
  if (scratch_.size() == 2)
    painter_.drawLine(scratch_[0], scratch_[1]);
  else
    painter_.drawPolyline(scratch_.data(), static_cast<int>(scratch_.size()));
}

void TCanvas::DrawScratchPolygon() {
  if (scratch_.size() < 2) return;
  if (!PenVisible() || DeviceWidth(pen_.width) > 1 || ScratchShort()) {
    if (TSpanRaster* raster = FastPath()) {
      if (BrushVisible()) {
        raster->SetColour(brush_.colour.Rgb32(), raster->Mode());
        raster->FillPolygon(scratch_);
        raster->SetColour(pen_.colour.Rgb32(), raster->Mode());
      }
      if (PenVisible()) FastPolygonOutline(*raster);
      return;
    }
  }
  if (ModeToggles() && BrushVisible() && PenVisible()) {
    QPainterPath path;
    path.addPolygon(QPolygon(scratch_.begin(), scratch_.end()));
    path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
    DrawClosed(path, true);
    return;
  }
  Prepare(true, true);
  painter_.drawPolygon(scratch_.data(), static_cast<int>(scratch_.size()), Qt::OddEvenFill);
}

void TCanvas::Polyline(std::span<const TIntPoint> points) {
  FillScratch(points);
  DrawScratchPolyline();
}

void TCanvas::Polyline(std::span<const TFloatPoint> points) {
  FillScratch(points);
  DrawScratchPolyline();
}

void TCanvas::Polygon(std::span<const TIntPoint> points) {
  FillScratch(points);
  DrawScratchPolygon();
}

void TCanvas::Polygon(std::span<const TFloatPoint> points) {
  FillScratch(points);
  DrawScratchPolygon();
}

void TCanvas::Ellipse(const TIntRect& box) {
  const QRect r = ToDeviceRect(box);
  const bool brushOn = BrushVisible(), penOn = PenVisible();
  if (!brushOn && !penOn) return;
  const bool thinPen = penOn && DeviceWidth(pen_.width) <= 1 && pen_.style != TPenStyle::Dot;
  const bool disc = brushOn && (!penOn || (thinPen && brush_.colour == pen_.colour));
  // On images the painter draws nothing for an empty box with an outline, nor
  // for a disc whose box has no width (tiny drill holes at low zoom).
  if ((r.width() <= 0 || (r.isEmpty() && !disc)) && FastPath() != nullptr) return;
  if ((disc || thinPen) && !r.isEmpty()) {
    if (TSpanRaster* raster = FastPath()) {
      const int shrink = penOn ? 0 : 1;
      const double rx = (r.width() - shrink) / 2.0, ry = (r.height() - shrink) / 2.0;
      const double cx = r.left() + rx, cy = r.top() + ry;
      if (disc) {
        raster->SetColour(brush_.colour.Rgb32(), raster->Mode());
        raster->FillEllipse(cx, cy, std::max(rx, 0.5), std::max(ry, 0.5));
      } else {
        raster->FillEllipseRing(cx, cy, rx, ry, brushOn, brush_.colour.Rgb32());
      }
      return;
    }
  }
  if (disc) {
    // A disc: the one-pixel outline of the brush's colour lies on the disc's
    // edge; without an outline the disc is one pixel smaller.
    Prepare(false, true);
    const int shrink = penOn ? 0 : 1;
    painter_.drawEllipse(QRect(r.left(), r.top(), std::max(1, r.width() - shrink), std::max(1, r.height() - shrink)));
    return;
  }
  if (thinPen && !brushOn) {
    Prepare(true, false);
    painter_.drawEllipse(QRect(r.left(), r.top(), std::max(0, r.width() - 1), std::max(0, r.height() - 1)));
    return;
  }
  QPainterPath path;
  path.addEllipse(InsideFrameBox(r));
  DrawClosed(path, penOn);
}

namespace {

// Start angle and counter-clockwise span (degrees, as displayed) of an arc.
struct TArcAngles {
  double start;
  double span;
};

TArcAngles ArcAngles(const TIntRect& box, TIntPoint s, TIntPoint e, bool mirrored) {
  const double cx = (static_cast<double>(box.left) + box.right) / 2;
  const double cy = (static_cast<double>(box.top) + box.bottom) / 2;
  const double a0 = Degrees(std::atan2(s.y - cy, s.x - cx));
  const double a1 = Degrees(std::atan2(e.y - cy, e.x - cx));
  double span = std::fmod(a1 - a0 + 720.0, 360.0);
  if (s == e || span == 0.0) span = 360.0;
  // Mirroring x turns the world's counter-clockwise into clockwise on screen.
  if (mirrored) return {180.0 - a0, -span};
  return {a0, span};
}

}  // namespace

// Device points along an arc of the frame from `start` by `span` degrees (as
// displayed, counter-clockwise positive), close enough that no chord strays
// more than a quarter pixel from the curve.
static QPolygonF ArcPoints(const QRectF& frame, double start, double span) {
  const double rx = frame.width() / 2, ry = frame.height() / 2;
  const double r = std::max(rx, ry);
  const double step = r > 0.25 ? 2 * std::acos(1 - 0.25 / r) : std::numbers::pi / 2;
  const double radians = std::fabs(span) * std::numbers::pi / 180;
  const int n = std::clamp(static_cast<int>(std::ceil(radians / step)), 1, 4096);
  QPolygonF points(n + 1);
  const QPointF c = frame.center();
  for (int i = 0; i <= n; ++i) {
    const double a = (start + span * i / n) * std::numbers::pi / 180;
    points[i] = QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
  }
  return points;
}

namespace {

// Device points of the arc of the ellipse (centre c, radii rx, ry) from
// `start` by `span` degrees, unrounded and unclamped, no chord straying more
// than a quarter pixel from the curve.
std::vector<QPointF> FineArcPoints(QPointF c, double rx, double ry, double start, double span) {
  const double r = std::max(rx, ry);
  const double step = r > 0.25 ? 2 * std::acos(1 - 0.25 / r) : std::numbers::pi / 2;
  const double radians = std::fabs(span) * std::numbers::pi / 180;
  // Beyond a radius of about 10^10 pixels the chords stray further.
  const int n = std::clamp(static_cast<int>(std::ceil(radians / step)), 1, 1 << 20);
  std::vector<QPointF> points(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const double a = (start + span * i / n) * std::numbers::pi / 180;
    points[static_cast<std::size_t>(i)] = QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
  }
  return points;
}

// The part of segment p-q inside rectangle r (Liang-Barsky); false when none.
bool ClipSegment(QPointF& p, QPointF& q, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = q.x() - p.x(), dy = q.y() - p.y();
  const double edges[4][2] = {{-dx, p.x() - r.left()}, {dx, r.right() - p.x()},
                              {-dy, p.y() - r.top()},  {dy, r.bottom() - p.y()}};
  for (const auto& [den, num] : edges) {
    if (den == 0) {
      if (num < 0) return false;
      continue;
    }
    const double t = num / den;
    if (den < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF a = p;
  p = QPointF(a.x() + t0 * dx, a.y() + t0 * dy);
  q = QPointF(a.x() + t1 * dx, a.y() + t1 * dy);
  return true;
}

}  // namespace

bool TCanvas::HugeArc(const TIntRect& box, TIntPoint start, TIntPoint end, bool chord) {
  // The box in device pixels, rounded as ToDevice rounds but not clamped.
  const double x0 = std::nearbyint(mapping_.DeviceX(box.left)), x1 = std::nearbyint(mapping_.DeviceX(box.right));
  const double y0 = std::nearbyint(mapping_.DeviceY(box.top)), y1 = std::nearbyint(mapping_.DeviceY(box.bottom));
  constexpr double kKept = 4.0e6;  // what DeviceCoordinate keeps
  if (std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)}) <= kKept) return false;
  if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return false;
  TSpanRaster* raster = FastPath();
  if (chord && raster == nullptr) return false;  // a filled chord needs the span painter

  const TArcAngles a = ArcAngles(NormaliseRect(box), start, end, mapping_.mirrored);
  const int w = DeviceWidth(pen_.width);
  const double inset = pen_.style == TPenStyle::InsideFrame && w > 1 ? w / 2.0 : 0.5;
  const double left = std::min(x0, x1) + inset, right = std::max(x0, x1) - inset;
  const double top = std::min(y0, y1) + inset, bottom = std::max(y0, y1) - inset;
  const QPointF centre((left + right) / 2, (top + bottom) / 2);
  const double rx = std::max(0.0, (right - left) / 2), ry = std::max(0.0, (bottom - top) / 2);
  std::vector<QPointF> points = FineArcPoints(centre, rx, ry, a.start, a.span);
  if (chord) points.push_back(points.front());  // the chord closes the outline

  if (chord && BrushVisible()) {
    raster->SetColour(brush_.colour.Rgb32(), raster->Mode());
    raster->FillPolygon(std::span<const QPointF>(points.data(), points.size() - 1));
    raster->SetColour(pen_.colour.Rgb32(), raster->Mode());
  }
  if (!PenVisible()) return true;
  // Only the pieces of the outline that reach into the clip are drawn.
  const double reach = w / 2.0 + 2;
  const QRectF near = QRectF(clipDevice_).adjusted(-reach, -reach, reach, reach);
  if (raster == nullptr) Prepare(true, false);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    QPointF p = points[i], q = points[i + 1];
    if (!ClipSegment(p, q, near)) continue;
    if (raster != nullptr && w > 1) {
      raster->FillCapsule(points[i], points[i + 1], w / 2.0);
    } else if (raster != nullptr) {
      raster->HairLine(p.toPoint(), q.toPoint());
    } else {
      painter_.drawLine(p, q);
    }
  }
  return true;
}

void TCanvas::Arc(const TIntRect& box, TIntPoint start, TIntPoint end) {
  if (!PenVisible()) return;
  if (HugeArc(box, start, end, false)) return;
  const TArcAngles a = ArcAngles(NormaliseRect(box), start, end, mapping_.mirrored);
  const QRect r = ToDeviceRect(box);
  const QRectF frame = InsideFrameBox(r);
  if (TSpanRaster* raster = r.width() <= kMaxHairLine && r.height() <= kMaxHairLine ? FastPath() : nullptr) {
    const QPolygonF points = ArcPoints(frame, a.start, a.span);
    const int w = DeviceWidth(pen_.width);
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
      if (w > 1)
        raster->FillCapsule(points[i], points[i + 1], w / 2.0);
      else
        raster->HairLine(points[i].toPoint(), points[i + 1].toPoint());
    }
    return;
  }
  Prepare(true, false);
  QPainterPath path;
  path.arcMoveTo(frame, a.start);
  path.arcTo(frame, a.start, a.span);
  painter_.drawPath(path);
}

void TCanvas::Chord(const TIntRect& box, TIntPoint start, TIntPoint end) {
  if (HugeArc(box, start, end, true)) return;
  const TArcAngles a = ArcAngles(NormaliseRect(box), start, end, mapping_.mirrored);
  const QRect r = ToDeviceRect(box);
  const QRectF frame = InsideFrameBox(r);
  if (TSpanRaster* raster = r.width() <= kMaxHairLine && r.height() <= kMaxHairLine ? FastPath() : nullptr) {
    const QPolygonF points = ArcPoints(frame, a.start, a.span);
    if (BrushVisible()) {
      raster->SetColour(brush_.colour.Rgb32(), raster->Mode());
      raster->FillPolygon(std::span<const QPointF>(points.constData(), static_cast<std::size_t>(points.size())));
      raster->SetColour(pen_.colour.Rgb32(), raster->Mode());
    }
    if (PenVisible()) {
      const int w = DeviceWidth(pen_.width);
      const qsizetype n = points.size();
      for (qsizetype i = 0; i < n; ++i) {
        const QPointF& p = points[i];
        const QPointF& q = points[i + 1 < n ? i + 1 : 0];  // the last one is the chord
        if (w > 1)
          raster->FillCapsule(p, q, w / 2.0);
        else
          raster->HairLine(p.toPoint(), q.toPoint());
      }
    }
    return;
  }
  QPainterPath path;
  path.arcMoveTo(frame, a.start);
  path.arcTo(frame, a.start, a.span);
  path.closeSubpath();
  DrawClosed(path, true);
}

void TCanvas::FillRect(const TIntRect& box, TRgb colour) { DeviceFillRect(ToDeviceRect(box), colour); }

void TCanvas::DeviceFillRect(const QRect& r, TRgb colour) {
  PaintHeldLines();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(r, QColor(colour.r, colour.g, colour.b));
  applied_ = false;
}

void TCanvas::DeviceLine(QPoint a, QPoint b) {
  if (!PenVisible()) return;
  // A device line keeps the pen's colour, mode and style but is one pixel wide.
  const int32_t width = pen_.width;
  pen_.width = 0;
  Prepare(true, false);
  painter_.drawLine(a, b);
  pen_.width = width;
}

void TCanvas::Text(TIntPoint p, std::string_view text, const TCanvasFont& font) {
  if (text.empty()) return;
  QString s;
  s.reserve(static_cast<qsizetype>(text.size()));
  for (char ch : text) s.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(ch)))));

  QFont f(QString::fromStdString(font.Face));
  f.setStyleStrategy(QFont::NoAntialias);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight, 1, 1000)));
  const double pixels = std::fabs(static_cast<double>(font.Height)) * mapping_.zoom;
  const int px = std::clamp(Rnd(pixels), 1, 100000);
  f.setPixelSize(px);
  if (font.Height > 0) {
    // A positive height is the whole cell; scale the em so that the cell fits.
    const QFontMetrics fm(f);
    if (fm.height() > 0) f.setPixelSize(std::max(1, Rnd(px * static_cast<double>(px) / fm.height())));
  }
  const QFontMetrics fm(f);
  Prepare(false, false);
  painter_.setFont(f);
  painter_.setPen(DeviceColour(pen_.colour));
  const QPoint at = ToDevice(p);
  const QTransform saved = painter_.transform();
  QTransform t;
  t.translate(at.x(), at.y());
  t.rotate(-font.Angle / 10.0);
  painter_.setTransform(t * saved);  // within a transform the caller set (anisotropic prints)
  painter_.drawText(QPointF(0, fm.ascent()), s);
  painter_.setTransform(saved);
  applied_ = false;
}

void TCanvas::StretchMonoBitmap(const QImage& bits, const TIntRect& box, TRgb bg, TRgb fg) {
  if (bits.isNull()) return;
  QImage mono;
  if (bits.format() == QImage::Format_Mono || bits.format() == QImage::Format_MonoLSB) {
    mono = bits.copy();
  } else {
    // Light pixels are the 1 bits.
    mono = QImage(bits.size(), QImage::Format_Mono);
    if (mono.isNull()) return;
    const QImage rgb = bits.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < rgb.width(); ++x) mono.setPixel(x, y, qGray(line[x]) >= 128 ? 1 : 0);
    }
  }
  if (mono.isNull()) return;
  mono.setColorTable({DeviceColour(bg).rgb(), DeviceColour(fg).rgb()});
  Prepare(false, false);
  painter_.drawImage(ToDeviceRect(box), mono);
}

}  // namespace corvane
