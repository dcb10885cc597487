/*
 * Point pulls for drawing and moving. ObjectSnap replaces a point with a nearby characteristic
 * point of another element. AngleLock runs LockTo against each present neighbour and merges the
 * two results, using Intersect when one lock is diagonal and the other straight. SnapPoints and
 * ArcEndsAtMidRadius supply the points each element offers. No state is kept between calls.
 */
#include "edit/snapping.h"

#include <cmath>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_points.h"
#include "geom/points.h"

namespace corvane {

namespace {

// A square test, strict in both axes: 49 units off in x and y is near, 50 in either is not.
bool Near(TFloatPoint a, TFloatPoint b) {
  return std::fabs(a.x - b.x) < kSnapDistance && std::fabs(a.y - b.y) < kSnapDistance;
}

// A full circle has equal start and stop angles, so only its centre snaps.
bool IsArc(const TObjekt& e) { return ArcStop(e) != ArcStart(e); }

enum class TLockKind { None, Vertical, Horizontal, Diagonal };

struct TLock {
  TFloatPoint Point;
  TLockKind Kind = TLockKind::None;
};

// The single-neighbour rule: the last rule that applies decides the kind.
TLock LockTo(TFloatPoint p, TFloatPoint n) {
  TLock r{p, TLockKind::None};
  const double dx = static_cast<double>(p.x) - n.x, dy = static_cast<double>(p.y) - n.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Within 100 units of the neighbour the point is left as it is, with Kind None.
  if (d < 100) return r;
  if (std::fabs(dx) < 50) {
    r.Point.x = n.x;
    r.Kind = TLockKind::Vertical;
  }
  // Both straight tests cannot hold at once: |dx| and |dy| under 50 give d under about 71, which
  // already returned above.
  if (std::fabs(dy) < 50) {
    r.Point.y = n.y;
    r.Kind = TLockKind::Horizontal;
  }
  // The diagonal test overrides a vertical or horizontal lock. The point moves to distance d along
  // the 45 degree line in its own quadrant. Example: n (0,0), p (300,260): |300-260| = 40, d ≈
  // 396.9, a ≈ 280.6, result (280.6,280.6).
  if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 100) {
    const double a = 0.707 * d;
    r.Point = {static_cast<float>(n.x + (dx < 0 ? -a : a)), static_cast<float>(n.y + (dy < 0 ? -a : a))};
    r.Kind = TLockKind::Diagonal;
  }
  return r;
}

// Where the vertical (or horizontal) line of one result meets the 45 degree
// line through the diagonal result of the other neighbour.
TFloatPoint Intersect(const TLock& straight, const TLock& diagonal, TFloatPoint neighbour) {
  const double dx = static_cast<double>(diagonal.Point.x) - neighbour.x;
  const double dy = static_cast<double>(diagonal.Point.y) - neighbour.y;
  // Rising when the point lies from the neighbour in x and y with the same sign.
  const double slope = (dx < 0) == (dy < 0) ? 1.0 : -1.0;
  if (straight.Kind == TLockKind::Vertical) {
    const double x = straight.Point.x;
    return {static_cast<float>(x), static_cast<float>(neighbour.y + slope * (x - neighbour.x))};
  }
  const double y = straight.Point.y;
  // Dividing by a slope of ±1 equals multiplying by it, so the horizontal case mirrors the
  // vertical one.
  return {static_cast<float>(neighbour.x + (y - neighbour.y) / slope), static_cast<float>(y)};
}

}  // namespace

std::pair<TFloatPoint, TFloatPoint> ArcEndsAtMidRadius(const TObjekt& c) {
  const TFloatPoint centre{c.X, c.Y};
  const double mid = MidRadius(c);
  // The angles are normalised before the end points are placed on the circle of the mid radius.
  return {PointOnCircle(centre, NormaliseDegrees(ArcStart(c)), mid), PointOnCircle(centre, NormaliseDegrees(ArcStop(c)), mid)};
}

void SnapPoints(const TObjekt& e, std::vector<TFloatPoint>& out) {
  switch (e.Typ) {
    case otLeiterbahn:
    // Appends to `out` without clearing it. Element types not listed add nothing.
    case otFlaeche: out.insert(out.end(), e.Punkte.begin(), e.Punkte.end()); break;
    case otKreis:
      out.push_back({e.X, e.Y});
      if (IsArc(e)) {
        const auto [start, end] = ArcEndsAtMidRadius(e);
        out.push_back(start);
        out.push_back(end);
      }
      break;
    case otLoetauge:
    case otSmdPad: out.push_back({e.X, e.Y}); break;
    default: break;
  }
}

bool ObjectSnap(const ElementList& list, const TLayerState& layers, TFloatPoint& point, long exclude,
                bool skipSelected) {
  bool moved = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& e = list[i];
    // The index is compared as long, so an `exclude` of -1 never matches.
    if (static_cast<long>(i) == exclude || (skipSelected && e.Markiert) || !layers.Visible(e.Layer)) continue;
    switch (e.Typ) {
      case otLeiterbahn:
      case otFlaeche:
        for (const TFloatPoint& corner : e.Punkte) {
          if (!Near(point, corner)) continue;
          point = corner;
          moved = true;
          // This leaves only the corner loop: the first near corner of this element wins, and the
          // scan goes on with the moved point.
          break;
        }
        break;
      case otKreis: {
        std::vector<TFloatPoint> candidates;
        SnapPoints(e, candidates);
        for (const TFloatPoint& c : candidates) {
          if (!Near(point, c)) continue;
          point = c;
          return true;
        }
        break;
      }
      case otLoetauge:
      case otSmdPad:
        if (Near(point, {e.X, e.Y})) {
          point = {e.X, e.Y};
          return true;
        }
        break;
      default: break;
    }
  }
  // True when some track or zone corner took the point and no circle or pad ended the scan.
  return moved;
}

TFloatPoint AngleLock(TFloatPoint p, std::optional<TFloatPoint> previous, std::optional<TFloatPoint> next) {
  // A neighbour with a negative x counts as absent.
  if (previous && previous->x < 0) previous.reset();
  if (next && next->x < 0) next.reset();
  if (!previous && !next) return p;
  // With a single neighbour, its lock alone decides.
  if (!previous || !next) return LockTo(p, previous ? *previous : *next).Point;
  const TLock a = LockTo(p, *previous), b = LockTo(p, *next);
  // A neighbour that locks nothing, for example one closer than 100 units, leaves the other's
  // result.
  if (a.Kind == TLockKind::None) return b.Point;
  if (b.Kind == TLockKind::None) return a.Point;
  // Two vertical locks keep p.y and take the previous neighbour's x; two horizontal locks keep
  // p.x. Two diagonal locks leave p unchanged.
  if (a.Kind == b.Kind) {
    switch (a.Kind) {
      case TLockKind::Vertical: return {a.Point.x, p.y};
      case TLockKind::Horizontal: return {p.x, a.Point.y};
      default: return p;
    }
  }
  // The diagonal line runs through the previous neighbour and meets the straight line of the next
  // one.
  if (a.Kind == TLockKind::Diagonal) return Intersect(b, a, *previous);
  if (b.Kind == TLockKind::Diagonal) return Intersect(a, b, *next);
  // One vertical, one horizontal.
  TFloatPoint r = p;
  // One vertical and one horizontal lock: x comes from the vertical one and y from the horizontal
  // one.
  for (const TLock* l : {&a, &b}) {
    if (l->Kind == TLockKind::Vertical) r.x = l->Point.x;
    if (l->Kind == TLockKind::Horizontal) r.y = l->Point.y;
  }
  return r;
}

TFloatPoint GridStepDisplacement(TFloatPoint anchor, TFloatPoint p, double grid, bool exact) {
  const double dx = static_cast<double>(p.x) - anchor.x, dy = static_cast<double>(p.y) - anchor.y;
  // `!(grid > 0)` also catches a NaN grid, so zero, negative or NaN grids give the raw
  // displacement.
  if (exact || !(grid > 0)) return {static_cast<float>(dx), static_cast<float>(dy)};
  // Example: grid 25, dx 37 gives 37/25 = 1.48, rounded to 1 step, so 25.
  return {static_cast<float>(grid * Rnd(dx / grid)), static_cast<float>(grid * Rnd(dy / grid))};
}

}  // namespace corvane
