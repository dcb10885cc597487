/*
 * Finds whether a point hits a board element at a given zoom, and which node of a track, zone or
 * arc lies under it. HitTest rounds the point, grows it into a small square whose half-size
 * shrinks as the zoom grows, and asks the element's region whether it touches that square. NodeAt
 * tests each stored vertex against a square tolerance. When asked for virtual nodes, it then tests
 * the segment midpoints from SegmentMidpoint, numbered from kVirtualNodeBase; arcs offer their
 * start and stop ends.
 */
#include "geom/hit_test.h"

#include <algorithm>
#include <cmath>

#include "core/element_fields.h"
#include "core/units.h"
#include "geom/element_points.h"
#include "geom/element_region.h"
#include "geom/points.h"

namespace corvane {

namespace {

// p lies in [rnd(v - t), rnd(v + t)) in both coordinates.
bool NodeHit(TIntPoint p, TFloatPoint v, double t) {
  // The lower bound is included and the upper bound excluded: for v = 10 and t = 3, x hits from 7
  // up to 12.
  return p.x >= Rnd(v.x - t) && p.x < Rnd(v.x + t) && p.y >= Rnd(v.y - t) && p.y < Rnd(v.y + t);
}

bool ValidZoom(double zoom) { return zoom > 0 && std::isfinite(zoom); }

}  // namespace

bool HitTest(const TObjekt& e, TFloatPoint p, double zoom) {
  // The margin is about 2 screen units in world units: at zoom 0.5 it is rnd(4) = 4, at zoom 10
  // rnd(0.2) = 0 is raised to 1, and an invalid zoom also gives 1.
  const int32_t c = std::max<int32_t>(1, ValidZoom(zoom) ? Rnd(2 / zoom) : 1);
  const TIntPoint q = RoundPoint(p);
  return ElementRegion(e).TouchesRect(GrowRect({q.x, q.y, q.x, q.y}, c));
}

TFloatPoint SegmentMidpoint(const TObjekt& e, int i) {
  const std::vector<TFloatPoint>& pts = e.Punkte;
  if (pts.empty()) return {e.X, e.Y};
  if (i < 0 || static_cast<std::size_t>(i) >= pts.size()) return pts.front();
  const std::size_t next = static_cast<std::size_t>(i) + 1;
  if (next < pts.size()) return Interpolate(pts[i], pts[next], 0.5, 0.5);
  // Past the last point, a zone closes back to point 0, while an open track just gives its last
  // point.
  return e.Typ == otFlaeche ? Interpolate(pts[i], pts.front(), 0.5, 0.5) : pts[i];
}

int NodeAt(const TObjekt& e, TFloatPoint p, double zoom, bool virtualNodes) {
  if (!ValidZoom(zoom)) return -1;
  const TIntPoint q = RoundPoint(p);
  if (e.Typ == otLeiterbahn || e.Typ == otFlaeche) {
    // The tolerance is a little under half the line width, but never below rnd(3 / zoom), so thin
    // lines stay pickable when zoomed out.
    double t = LineWidth(e) / 2.4;
    if (t * zoom < 3) t = Rnd(3 / zoom);
    const std::vector<TFloatPoint>& pts = e.Punkte;
    int hit = -1;
    for (std::size_t i = 0; i < pts.size(); ++i)
      if (NodeHit(q, pts[i], t)) hit = static_cast<int>(i);
    // Midpoints are only tried when no real vertex matched and there is at least one segment.
    if (hit >= 0 || !virtualNodes || pts.size() < 2) return hit;
    const std::size_t segments = e.Typ == otFlaeche ? pts.size() : pts.size() - 1;
    for (std::size_t i = 0; i < segments; ++i)
      if (NodeHit(q, SegmentMidpoint(e, static_cast<int>(i)), t)) hit = kVirtualNodeBase + static_cast<int>(i);
    return hit;
  }
  if (e.Typ == otKreis) {
    // The tolerance is half the ring width, at least rnd(3 / zoom), around points on the middle
    // radius.
    const double t = std::max(Rnd((static_cast<double>(RingOuterRadius(e)) - RingInnerRadius(e)) / 2), Rnd(3 / zoom));
    const double mid = MidRadius(e);
    const TFloatPoint centre{e.X, e.Y};
    int hit = -1;
    if (NodeHit(q, PointOnCircle(centre, NormaliseDegrees(ArcStart(e)), mid), t)) hit = 0;
    // Stop is tested after start, so when both ends lie under the point the stop end (1) is
    // returned.
    if (NodeHit(q, PointOnCircle(centre, NormaliseDegrees(ArcStop(e)), mid), t)) hit = 1;
    return hit;
  }
  return -1;
}

}  // namespace corvane
