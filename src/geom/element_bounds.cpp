/*
 * Computes integer bounding boxes of board elements. ElementBounds picks a rule by element type
 * (circle, pad, track or zone, stroke text, font text), and most rules grow the box by the
 * element's clearance. Pads add thermal spoke boxes when ThermalApplies holds or spokes are
 * forced. SelectionBounds unions the regions of the selected elements, and ListBounds unions
 * ElementBounds over a whole list; both return nullopt when nothing contributes.
 */
#include "geom/element_bounds.h"

#include <algorithm>
#include <cmath>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_points.h"
#include "geom/element_region.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"
#include "geom/spoke_mask.h"

namespace corvane {

namespace {

// A box from world edges (any order), each rounded.
TIntRect BoxOf(double x0, double y0, double x1, double y1) {
  return NormaliseRect({Rnd(x0), Rnd(y0), Rnd(x1), Rnd(y1)});
}

// A growth of zero is replaced by 20 units.
int32_t OrTwenty(int32_t g) { return g == 0 ? 20 : g; }

TIntRect CircleBounds(const TObjekt& e) {
  const double cx = e.X, cy = e.Y, outer = RingOuterRadius(e), inner = RingInnerRadius(e);
  double left = cx - outer, right = cx + outer, upper = cy + outer, lower = cy - outer;
  const int start = NormaliseDegrees(ArcStart(e)), stop = NormaliseDegrees(ArcStop(e));
  // After normalising, equal start and stop angles mean a full ring, which keeps the square box.
  if (start != stop) {
    // Tighten every side the arc does not reach.
    const TFloatPoint s = PointOnCircle({e.X, e.Y}, start, outer), t = PointOnCircle({e.X, e.Y}, stop, outer);
    // Example: start 0 and stop 90 give h = 90. Since 90 < 90 fails, upper keeps its full extent,
    // while left, lower and right are set from the arc's end points plus l.
    const int h = NormaliseDegrees(stop - start);
    // l is the rounded ring width. It pads the end points because they were taken on the outer
    // radius.
    const double l = Rnd(outer - inner);
    if (h < NormaliseDegrees(90 - start)) upper = std::max(s.y, t.y) + l;
    if (h < NormaliseDegrees(180 - start)) left = std::min(s.x, t.x) - l;
    if (h < NormaliseDegrees(270 - start)) lower = std::min(s.y, t.y) - l;
    if (h < 360 - start) right = std::max(s.x, t.x) + l;
  }
  const TIntRect ring = GrowRect(BoxOf(left, upper, right, lower), e.Freistanz);
  // The centre cross of a selected circle.
  const double c = inner / 5;
  return UnionRect(ring, BoxOf(cx - c, cy - c, cx + c, cy + c));
}

// The boxes of the spoke capsules, for spokes that reach beyond the usual
// growth (wide spokes, rotated pads, large clearances).
TIntRect WithSpokes(const TObjekt& e, TIntRect box) {
  const bool pad = e.Typ == otLoetauge;
  const TIntPoint c = RoundPoint(ElementCentre(e));
  // Half the spoke width, at least 1, widens each spoke's box.
  const int32_t hw = std::max<int32_t>(1, (pad ? PadSpokeWidth(e) : SmdSpokeWidth(e)) / 2);
  // Spokes are numbered 1 to 8, and each one counts only when its bit is set in the mask.
  for (int spoke = 1; spoke <= 8; ++spoke) {
    if (!SpokeSet(SpokeMask(e), spoke)) continue;
    const TIntPoint end = RoundPoint(pad ? PadSpokeEnd(e, spoke) : SmdSpokeEnd(e, spoke));
    box = UnionRect(box, GrowRect(NormaliseRect({end.x, end.y, c.x, c.y}), hw));
  }
  return box;
}

TIntRect PadBounds(const TObjekt& e, bool spokes) {
  const double r = PadOuterRadius(e), q = e.Freistanz;
  TIntRect box;
  // A circular through pad gets a square of outer radius plus clearance. A rounded through pad
  // grows its points by 1.5 times the clearance plus the radius, and every other pad grows its
  // points by 1.5 times the clearance alone.
  if (e.Typ == otLoetauge && e.Form == psCircular)
    box = BoxOf(e.X - r - q, e.Y - r - q, e.X + r + q, e.Y + r + q);
  else if (e.Typ == otLoetauge && (e.Form == psRoundedH || e.Form == psRoundedV))
    box = GrowRect(PointBounds(e), OrTwenty(Rnd(1.5 * q + r)));
  else
    box = GrowRect(PointBounds(e), OrTwenty(Rnd(1.5 * q)));
  if (!spokes) return box;
  // Before the spokes are added, the box grows by r / 1.5 for a through pad, or by a third of the
  // smaller SMD side.
  const int32_t g = e.Typ == otLoetauge ? Rnd(r / 1.5) : Rnd(std::min(SmdWidth(e), SmdHeight(e)) / 3.0);
  return WithSpokes(e, GrowRect(box, g));
}

}  // namespace

TIntRect PointBounds(const TObjekt& e) {
  // Fewer than two points give a default rect.
  if (e.Punkte.size() < 2) return {};
  const TIntPoint first = RoundPoint(e.Punkte[0]);
  TIntRect r{first.x, first.y, first.x, first.y};
  for (TFloatPoint fp : e.Punkte) {
    const TIntPoint p = RoundPoint(fp);
    r.left = std::min(r.left, p.x);
    r.right = std::max(r.right, p.x);
    r.top = std::min(r.top, p.y);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

TIntRect ElementBounds(const TObjekt& e, const TLayerState& state, bool forceSpokes) {
  switch (e.Typ) {
    case otKreis:
      return CircleBounds(e);
    case otLoetauge:
    case otSmdPad: {
      // Spokes count when thermals apply in the layer state, or when they are forced and the
      // element's ThermalOn is 1.
      const bool spokes = ThermalApplies(e, state) || (forceSpokes && ThermalOn(e) == 1);
      return PadBounds(e, spokes);
    }
    case otLeiterbahn:
    case otFlaeche:
      // The growth is half the line width (20 when that is zero) plus the clearance, widened to
      // int64 before the sum. Example: width 30 and clearance 10 grow the box by 25.
      return GrowRect(PointBounds(e), static_cast<int64_t>(OrTwenty(LineWidth(e) / 2)) + e.Freistanz);
    case otText: {
      // A text without strokes is the point box at its anchor; otherwise its box is the union of
      // its strokes' boxes.
      if (e.Striche.empty()) return BoxOf(e.X, e.Y, e.X, e.Y);
      TIntRect r = ElementBounds(e.Striche.front(), state);
      for (const TObjekt& s : e.Striche) r = UnionRect(r, ElementBounds(s, state));
      return r;
    }
    case otFontText:
      // A font text's box spans from its anchor to its second point, grown by the clearance.
      return GrowRect(BoxOf(e.X, e.Y, SecondPointX(e), SecondPointY(e)), e.Freistanz);
    default:
      // Any other type gives a default rect.
      return {};
  }
}

std::optional<TIntRect> SelectionBounds(const ElementList& list) {
  std::optional<TIntRect> out;
  for (const TObjekt& e : list) {
    if (!e.Markiert) continue;
    const Area region = ElementRegion(e);
    // Elements whose region is empty add nothing to the result.
    if (region.IsEmpty()) continue;
    out = out ? UnionRect(*out, region.Bounds()) : region.Bounds();
  }
  return out;
}

std::optional<TIntRect> ListBounds(const ElementList& list, const TLayerState& state) {
  std::optional<TIntRect> out;
  for (const TObjekt& e : list) {
    const TIntRect b = ElementBounds(e, state);
    out = out ? UnionRect(*out, b) : b;
  }
  return out;
}

}  // namespace corvane
