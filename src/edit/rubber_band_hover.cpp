/*
 * Finds the rubber band under the pointer: each pad's centre and each connected partner's centre
 * are projected to device pixels, and the pointer is tested against the segment between them with
 * a tolerance that grows with the zoom. Pads are walked in list order, and the first hit wins.
 */
#include "edit/rubber_band_hover.h"

#include <algorithm>
#include <cstdlib>

#include "core/units.h"
#include "geom/element_points.h"

namespace corvane {

// Example: zoom 0.1 gives round(6) = 6 pixels; zoom 1 gives 60, which is clamped to 10.
int RubberBandTolerance(double zoom) { return std::clamp(Rnd(zoom * 60.0), 3, 10); }

namespace {

bool NearLine(TIntPoint a, TIntPoint b, TIntPoint p, int t) {
  if (p.x < std::min(a.x, b.x) - t || p.x > std::max(a.x, b.x) + t) return false;
  if (p.y < std::min(a.y, b.y) - t || p.y > std::max(a.y, b.y) + t) return false;
  // An axis-parallel line needs only the box test. Returning here also keeps dx and dy from being
  // zero in the divisions below.
  if (a.x == b.x || a.y == b.y) return true;
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const int64_t yAtX = a.y + static_cast<int64_t>(Rnd(dy / dx * (p.x - a.x)));
  if (std::llabs(yAtX - p.y) <= t) return true;
  const int64_t xAtY = static_cast<int64_t>(Rnd(dx / dy * (p.y - a.y))) + a.x;
  return std::llabs(xAtY - p.x) <= t;
}

}  // namespace

std::optional<std::pair<long, long>> RubberBandAt(const ElementList& list, const TBoardView& view, TIntPoint p) {
  const int t = RubberBandTolerance(view.Zoom());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& pad = list[i];
    if (!IsAnyPad(pad) || pad.Luftlinien.empty()) continue;
    const TIntPoint a = view.WorldToDevice(ElementCentre(pad));
    for (ObjRef partner : pad.Luftlinien) {
      const long j = list.IndexOf(partner);
      if (j < 0) continue;
      const TIntPoint b = view.WorldToDevice(ElementCentre(list[static_cast<std::size_t>(j)]));
      if (NearLine(a, b, p, t)) return std::make_pair(static_cast<long>(i), j);
    }
  }
  return std::nullopt;
}

}  // namespace corvane
