/*
 * Turns an element into an Area in world units or, given a mapping, in device pixels.
 * RegionBuilder turns rectangles, capsules, ellipses, rings, sectors, chord segments and bands
 * into integer polygons, choosing the vertex count of each curve for the target's scale. The Add
 * functions break pads, tracks, zones and circles into those shapes. Build dispatches on the
 * element kind and recurses into the strokes of a text. The two ElementRegion overloads differ
 * only in whether spokes may be added.
 */
#include "geom/element_region.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/capsule.h"
#include "geom/curve_polygons.h"
#include "geom/element_points.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"
#include "geom/spoke_mask.h"

namespace corvane {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;

// Adds shapes given in world coordinates to an area in world units or device
// pixels. Straight outlines are rounded to whole world units first and then
// mapped point by point; curve vertices are computed exactly and rounded once
// in the target, with a vertex count chosen for the target's units.
class RegionBuilder {
 public:
  // Without a mapping the scale is 1, so arc vertex counts suit world units and Target only
  // rounds.
  RegionBuilder(const TDeviceMapping* mapping, Area& out)
      : map_(mapping), scale_(mapping ? mapping->zoom : 1.0), out_(out) {}

  void Polygon(std::span<const TFloatPoint> pts) {
    buffer_.clear();
    // Each point is rounded by RoundEven in world units before it is mapped.
    for (TFloatPoint p : pts) buffer_.push_back(Target(RoundEven(p.x), RoundEven(p.y)));
    out_.AddPolygon(buffer_);
  }

  void Rectangle(double x0, double y0, double x1, double y1) {
    const double l = RoundEven(x0), r = RoundEven(x1), t = RoundEven(y0), b = RoundEven(y1);
    buffer_ = {Target(l, t), Target(r, t), Target(r, b), Target(l, b)};
    out_.AddPolygon(buffer_);
  }

  void Capsule(TFloatPoint a, TFloatPoint b, int32_t width) {
    // CapsuleOutline gets the scale so that its vertex count suits the target; without a mapping
    // its integer world points are added as they are.
    const TCapsule c = CapsuleOutline(a, b, width, scale_);
    if (!map_) {
      out_.AddPolygon(c);
      return;
    }
    buffer_.clear();
    for (TIntPoint p : c) buffer_.push_back(Target(p.x, p.y));
    out_.AddPolygon(buffer_);
  }

  void Ellipse(double cx, double cy, double rx, double ry) {
    // The negated comparisons also reject NaN radii, so such an ellipse adds nothing.
    if (!(rx > 0) || !(ry > 0)) return;
    buffer_.clear();
    // A full turn leaves out the end point, which would repeat the start.
    ArcPoints(cx, cy, rx, ry, 0, 360, false, buffer_);
    out_.AddPolygon(buffer_);
  }

  void Disc(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }

  void Reserve(std::size_t points, std::size_t pieces) { out_.Reserve(points, pieces); }

  void Ring(double cx, double cy, double outer, double inner) {
    // Outer and inner circles go to the area together as one set of two paths.
    std::vector<std::vector<TIntPoint>> paths(2);
    ArcPoints(cx, cy, outer, outer, 0, 360, false, paths[0]);
    ArcPoints(cx, cy, inner, inner, 0, 360, false, paths[1]);
    out_.AddPolygonSet(paths);
  }

  // The ring between the radii from startDeg counter-clockwise over spanDeg;
  // an inner radius of 0 gives a pie.
  void Sector(double cx, double cy, double outer, double inner, double startDeg, double spanDeg) {
    buffer_.clear();
    // The outer arc runs from start to end, and the inner arc is appended reversed so that the
    // outline returns along the inner edge. For example, start 0 and span 90 give outer points at
    // 0 through 90, then inner points at 90 back to 0.
    ArcPoints(cx, cy, outer, outer, startDeg, spanDeg, true, buffer_);
    if (inner > 0) {
      std::vector<TIntPoint> back;
      ArcPoints(cx, cy, inner, inner, startDeg, spanDeg, true, back);
      buffer_.insert(buffer_.end(), back.rbegin(), back.rend());
    } else {
      // With no inner radius, the centre closes the outline into a pie.
      buffer_.push_back(Target(cx, cy));
    }
    out_.AddPolygon(buffer_);
  }

  // The segment between an arc and its chord.
  void ChordSegment(double cx, double cy, double r, double startDeg, double spanDeg) {
    buffer_.clear();
    // The arc keeps its end point; closing the polygon adds the chord from the end back to the
    // start.
    ArcPoints(cx, cy, r, r, startDeg, spanDeg, true, buffer_);
    out_.AddPolygon(buffer_);
  }

  // The straight band of half-width hw along a -> b (no caps).
  void Band(TFloatPoint a, TFloatPoint b, double hw) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A zero length, or a width that is not positive or is NaN, adds nothing.
    if (!(len > 0) || !(hw > 0)) return;
    // The unit normal is scaled by hw. For example, a (0,0), b (10,0) and hw 2 give the normal
    // (0,2) and the corners (0,2), (10,2), (10,-2) and (0,-2).
    const double nx = -dy / len * hw, ny = dx / len * hw;
    buffer_ = {Target(a.x + nx, a.y + ny), Target(b.x + nx, b.y + ny), Target(b.x - nx, b.y - ny),
               Target(a.x - nx, a.y - ny)};
    out_.AddPolygon(buffer_);
  }

 private:
  TIntPoint Target(double wx, double wy) const {
    // Without a mapping, the world point is rounded with Rnd.
    return map_ ? map_->ToDevice(wx, wy) : TIntPoint{Rnd(wx), Rnd(wy)};
  }

  // Points of an elliptic arc; withEnd adds the end point of a partial arc.
  void ArcPoints(double cx, double cy, double rx, double ry, double startDeg, double spanDeg, bool withEnd,
                 std::vector<TIntPoint>& out) const {
    // The edge count depends on the larger radius scaled by the zoom, and on the span.
    const int edges = ArcEdgeCount(std::max(rx, ry) * scale_, spanDeg);
    const int count = withEnd ? edges + 1 : edges;
    for (int i = 0; i < count; ++i) {
      // Vertex i lies at startDeg + spanDeg*i/edges. With withEnd, i reaches edges and lands on
      // the end angle; for example, start 0, span 90 and 4 edges give 0, 22.5, 45, 67.5 and 90.
      const double a = (startDeg + spanDeg * i / edges) * kDegToRad;
      out.push_back(Target(cx + rx * std::cos(a), cy + ry * std::sin(a)));
    }
  }

  const TDeviceMapping* map_;
  double scale_;
  Area& out_;
  std::vector<TIntPoint> buffer_;
};

void AddSpokes(const TObjekt& e, RegionBuilder& b) {
  const bool pad = e.Typ == otLoetauge;
  const TFloatPoint centre = ElementCentre(e);
  // Build calls this only for otLoetauge and otSmdPad; every kind other than otLoetauge takes the
  // SMD width and spoke ends.
  const int32_t width = pad ? PadSpokeWidth(e) : SmdSpokeWidth(e);
  // Spokes are numbered 1 to 8, and each spoke set in the mask becomes a capsule from its end to
  // the centre.
  for (int spoke = 1; spoke <= 8; ++spoke) {
    if (!SpokeSet(SpokeMask(e), spoke)) continue;
    b.Capsule(pad ? PadSpokeEnd(e, spoke) : SmdSpokeEnd(e, spoke), centre, width);
  }
}

void AddPad(const TObjekt& e, RegionBuilder& b) {
  const double r = PadOuterRadius(e);
  switch (e.Form) {
    case psCircular: {
      // The disc inside the bounding square rounded to whole units.
      const double l = RoundEven(e.X - r), rt = RoundEven(e.X + r);
      const double bt = RoundEven(e.Y - r), tp = RoundEven(e.Y + r);
      // Centre and radii come from the rounded edges, so the centre can shift: X 10.3 with r 2
      // gives edges 8 and 12, centre 10 and radius 2.
      b.Ellipse((l + rt) / 2, (bt + tp) / 2, (rt - l) / 2, (tp - bt) / 2);
      break;
    }
    case psRoundedH:
    case psRoundedV:
      // The capsule's width is the outer diameter, and fewer than two points give no outline.
      if (e.Punkte.size() >= 2) b.Capsule(e.Punkte[0], e.Punkte[1], Rnd(2 * r));
      break;
    case psOctagon:
    case psSquare:
    case psOctagonH:
    case psRectangleH:
    case psOctagonV:
    case psRectangleV:
      b.Polygon(e.Punkte);
      break;
    default:
      break;  // an unknown shape has no outline
  }
}

void AddSegments(const TObjekt& e, RegionBuilder& b, bool closed) {
  const std::vector<TFloatPoint>& p = e.Punkte;
  if (p.size() < 2) return;
  // A closed outline gets one more capsule, from the last point back to the first. The reservation
  // counts the fixed point count of one capsule outline for each capsule.
  const std::size_t capsules = closed ? p.size() : p.size() - 1;
  b.Reserve(capsules * std::tuple_size_v<TCapsule>, capsules);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) b.Capsule(p[i], p[i + 1], LineWidth(e));
  if (closed) b.Capsule(p.back(), p.front(), LineWidth(e));
}

void AddCircle(const TObjekt& e, RegionBuilder& b) {
  const double outer = RingOuterRadius(e);
  // A negative inner radius counts as 0.
  const double inner = std::max(0.0, static_cast<double>(RingInnerRadius(e)));
  if (!(outer > 0)) return;
  const int start = NormaliseDegrees(ArcStart(e)), stop = NormaliseDegrees(ArcStop(e));
  const bool filled = e.Fuellung != 0;
  // Equal start and stop angles mean a full circle. Filled, or with no inner radius, it becomes a
  // disc; it becomes a ring only when inner is below outer, and otherwise adds nothing.
  if (start == stop) {
    if (filled || inner <= 0)
      b.Disc(e.X, e.Y, outer);
    else if (inner < outer)
      b.Ring(e.X, e.Y, outer, inner);
    return;
  }
  const double span = NormaliseDegrees(stop - start);
  // The arc is a thick pen: mid is its centre line and capRadius its half-width, with round caps
  // at both ends. For example, outer 10 and inner 6 give mid 8 and caps of radius 2. Clamping
  // inner to outer keeps capRadius from going negative.
  const double in = std::min(inner, outer);
  const double mid = outer - (outer - in) / 2;
  const double capRadius = (outer - in) / 2;
  const TFloatPoint centre{e.X, e.Y};
  const TFloatPoint s = PointOnCircle(centre, start, mid), t = PointOnCircle(centre, stop, mid);
  // A zero pen width draws neither the ring part nor the caps.
  if (capRadius > 0) {
    b.Sector(e.X, e.Y, outer, in, start, span);
    b.Disc(s.x, s.y, capRadius);
    b.Disc(t.x, t.y, capRadius);
  }
  if (filled) {
    // The drawn chord figure: its interior and the pen along the chord.
    b.ChordSegment(e.X, e.Y, mid, start, span);
    b.Band(s, t, capRadius);
  }
}

void Build(const TObjekt& e, RegionBuilder& b, bool spokes) {
  switch (e.Typ) {
    case otLoetauge:
      AddPad(e, b);
      if (spokes) AddSpokes(e, b);
      break;
    case otSmdPad:
      // Only the first four points form the SMD outline; without corners only the spokes are
      // added.
      if (HasSmdCorners(e)) b.Polygon(std::span(e.Punkte).first(4));
      if (spokes) AddSpokes(e, b);
      break;
    case otLeiterbahn:
      AddSegments(e, b, false);
      break;
    case otFlaeche:
      AddSegments(e, b, true);
      // The border is drawn as capsules, and from three points on the interior is added as a
      // polygon as well.
      if (e.Punkte.size() > 2) b.Polygon(e.Punkte);
      break;
    case otKreis:
      AddCircle(e, b);
      break;
    case otText:
      // Strokes are built as elements of their own, without spokes, so each stroke's kind decides
      // its shape.
      for (const TObjekt& stroke : e.Striche) Build(stroke, b, false);
      break;
    case otFontText:
      // The font text is covered by the rectangle from its position to its second point.
      b.Rectangle(e.X, e.Y, SecondPointX(e), SecondPointY(e));
      break;
    default:
      break;
  }
}

}  // namespace

Area ElementRegion(const TObjekt& e, const TDeviceMapping* mapping, bool withSpokes, const TLayerState& state,
                   bool forceSpokes) {
  Area out;
  RegionBuilder builder(mapping, out);
  // Spokes are added only when they are asked for, on a pad or SMD pad whose ThermalOn is exactly
  // 1, and only when forced or when ThermalApplies holds for the given layer state.
  const bool spokes = withSpokes && IsAnyPad(e) && ThermalOn(e) == 1 && (forceSpokes || ThermalApplies(e, state));
  Build(e, builder, spokes);
  return out;
}

// This is the outline without spokes, which depends on no layer state.
Area ElementRegion(const TObjekt& e, const TDeviceMapping* mapping) {
  Area out;
  RegionBuilder builder(mapping, out);
  Build(e, builder, false);
  return out;
}

}  // namespace corvane
