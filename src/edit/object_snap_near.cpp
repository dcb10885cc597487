#include "edit/object_snap_near.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/element_fields.h"
#include "edit/snapping.h"

namespace corvane {

namespace {

bool Near(TFloatPoint a, TFloatPoint b) {
  return std::fabs(a.x - b.x) < kSnapDistance && std::fabs(a.y - b.y) < kSnapDistance;
}

// Every element with a point near p has bounds that meet this rectangle (one
// unit more for the rounding to whole units).
TIntRect NearBox(TFloatPoint p) {
  const double r = kSnapDistance + 1;
  return {static_cast<int32_t>(std::floor(p.x - r)), static_cast<int32_t>(std::floor(p.y - r)),
          static_cast<int32_t>(std::ceil(p.x + r)), static_cast<int32_t>(std::ceil(p.y + r))};
}

bool Outsider(const TObjekt& e) {
  if (e.Typ == otKreis) return ArcStop(e) != ArcStart(e);
  return (e.Typ == otLeiterbahn || e.Typ == otFlaeche) && e.Punkte.size() == 1;
}

// The list positions of the elements that may have a point near p, in list
// order: those whose bounds meet the box around p, and the outsiders.
std::vector<long> Candidates(TElementIndex& index, TSnapOutsiders& outsiders, const ElementList& list,
                             TFloatPoint p) {
  std::vector<long> at;
  for (const TObjekt* e : index.Query(list, NearBox(p))) at.push_back(list.IndexOf(e->Id()));
  // An arc's ends lie in its bounds, its centre need not; a single corner has no bounds.
  for (const long i : outsiders.Of(list)) {
    const TObjekt& e = list[static_cast<std::size_t>(i)];
    if (Near(p, e.Typ == otKreis ? TFloatPoint{e.X, e.Y} : e.Punkte.front())) at.push_back(i);
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

}  // namespace

const std::vector<long>& TSnapOutsiders::Of(const ElementList& list) {
  if (list_ == &list && revision_ == list.Revision()) return at_;
  list_ = &list;
  revision_ = list.Revision();
  at_.clear();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Outsider(list[i])) at_.push_back(static_cast<long>(i));
  return at_;
}

bool ObjectSnapNear(TElementIndex& index, TSnapOutsiders& outsiders, const ElementList& list,
                    const TLayerState& layers, TFloatPoint& point, long exclude, bool skipSelected) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return ObjectSnap(list, layers, point, exclude, skipSelected);
  bool moved = false;
  long scanned = -1;  // the list position the scan has passed
  std::vector<TFloatPoint> points;
  for (;;) {
    // The candidates near the point as it is now; those the scan has passed
    // already saw the point as it was then.
    bool again = false;
    for (const long i : Candidates(index, outsiders, list, point)) {
      if (i <= scanned) continue;
      scanned = i;
      if (i < 0 || static_cast<std::size_t>(i) >= list.size()) continue;
      const TObjekt& e = list[static_cast<std::size_t>(i)];
      if (i == exclude || (skipSelected && e.Markiert) || !layers.Visible(e.Layer)) continue;
      points.clear();
      SnapPoints(e, points);
      for (const TFloatPoint& p : points) {
        if (!Near(point, p)) continue;
        point = p;
        moved = true;
        // A corner lets later elements take the point again; anything else ends the scan.
        if (e.Typ != otLeiterbahn && e.Typ != otFlaeche) return true;
        again = true;
        break;
      }
      if (again) break;
    }
    if (!again) return moved;
  }
}

}  // namespace corvane
