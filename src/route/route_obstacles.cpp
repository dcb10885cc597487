/*
 * Gathers a route's obstacle regions in the working space, cuts the two connected regions out of
 * them, and indexes what is left by square buckets over the parts' boxes. BuildObstacles adds each
 * region, subtracts ra and rb, then calls Finish. TouchesRect and Intersects both go through
 * AnyNear, which uses a stamp array, mutable across const queries, so each part is tested at most
 * once per query.
 */
#include "route/route_obstacles.h"

#include <algorithm>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/element_points.h"
#include "geom/element_region.h"
#include "geom/pad_geometry.h"

namespace corvane {

TDeviceMapping RouteWorkingMapping() {
  TDeviceMapping m;
  m.zoom = 0.2;
  return m;
}

Area RouteRegion(const TObjekt& e, const TLayerState& state) {
  const TDeviceMapping mapping = RouteWorkingMapping();
  if (IsPad(e) && IsRoundShape(e.Form)) {
    TObjekt octagon = e;
    // The octagon is built on a copy with the next shape code; the element itself is left
    // unchanged.
    RebuildPadPoints(octagon, e.Form + 1);
    return ElementRegion(octagon, &mapping, true, state);
  }
  return ElementRegion(e, &mapping, true, state);
}

void TObstacleArea::Add(Area part) {
  // Empty parts are never stored.
  if (!part.IsEmpty()) parts_.push_back(std::move(part));
}

void TObstacleArea::Subtract(const Area& cut) {
  if (cut.IsEmpty()) return;
  std::vector<Area> kept;
  kept.reserve(parts_.size());
  for (Area& part : parts_) {
    // The cheap box test comes first; parts the cut does not meet are kept unchanged.
    if (!RectsMeet(part.Bounds(), cut.Bounds()) || !part.Intersects(cut)) {
      kept.push_back(std::move(part));
      continue;
    }
    Area rest = Difference(part, cut);
    // A part wholly covered by the cut is dropped.
    if (!rest.IsEmpty()) kept.push_back(std::move(rest));
  }
  parts_ = std::move(kept);
}

void TObstacleArea::Finish() {
  buckets_.clear();
  if (parts_.empty()) return;
  // The box starts from a real part's bounds, so the default rectangle never enters the union.
  box_ = parts_.front().Bounds();
  for (const Area& part : parts_) box_ = UnionRect(box_, part.Bounds());
  // Inclusive width and height in 64 bits, so wide coordinate spans cannot overflow.
  const int64_t w = int64_t{box_.right} - box_.left + 1, h = int64_t{box_.bottom} - box_.top + 1;
  // About as many buckets as parts, none smaller than 16 units.
  bucket_ = 16;
  while (w / bucket_ * (h / bucket_) > static_cast<int64_t>(parts_.size()) * 2 + 64) bucket_ *= 2;
  // The +1 gives the last offset (w - 1) a column. Example with 10 parts (limit 84) and a 1000 by
  // 1000 box: bucket 16 gives 62*62, 32 gives 31*31 and 64 gives 15*15, all too many; bucket 128
  // gives 7*7 = 49 and stops, leaving 8 columns and 8 rows.
  columns_ = static_cast<int>(w / bucket_ + 1);
  rows_ = static_cast<int>(h / bucket_ + 1);
  buckets_.assign(static_cast<std::size_t>(columns_) * rows_, {});
  // A part goes into every bucket its box overlaps, so one part can sit in several buckets.
  for (uint32_t k = 0; k < parts_.size(); ++k) {
    const TIntRect b = parts_[k].Bounds();
    const int c0 = static_cast<int>((int64_t{b.left} - box_.left) / bucket_);
    const int c1 = static_cast<int>((int64_t{b.right} - box_.left) / bucket_);
    const int r0 = static_cast<int>((int64_t{b.top} - box_.top) / bucket_);
    const int r1 = static_cast<int>((int64_t{b.bottom} - box_.top) / bucket_);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) buckets_[static_cast<std::size_t>(r) * columns_ + c].push_back(k);
  }
  // Stamps start at 0, and AnyNear raises the stamp before use, so no part starts out as seen.
  seen_.assign(parts_.size(), 0);
  stamp_ = 0;
}

template <typename Pred>
bool TObstacleArea::AnyNear(const TIntRect& query, Pred pred) const {
  // Before Finish there are no buckets, so every query answers false.
  if (parts_.empty() || buckets_.empty()) return false;
  // Normalised, so a query with swapped corners still works.
  const TIntRect q = NormaliseRect(query);
  if (!RectsMeet(q, box_)) return false;
  // Clamped, so a query reaching past the box uses the edge buckets; the box test above has
  // already ensured they meet.
  auto column = [&](int32_t x) {
    return static_cast<int>(std::clamp<int64_t>((int64_t{x} - box_.left) / bucket_, 0, columns_ - 1));
  };
  auto row = [&](int32_t y) {
    return static_cast<int>(std::clamp<int64_t>((int64_t{y} - box_.top) / bucket_, 0, rows_ - 1));
  };
  // When the stamp wraps to 0, all marks are cleared and counting restarts at 1, so stale marks
  // cannot make a part be skipped.
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  for (int r = row(q.top), r1 = row(q.bottom); r <= r1; ++r)
    for (int c = column(q.left), c1 = column(q.right); c <= c1; ++c)
      for (uint32_t k : buckets_[static_cast<std::size_t>(r) * columns_ + c]) {
        // Skips a part already met in another bucket during this query.
        if (seen_[k] == stamp_) continue;
        seen_[k] = stamp_;
        // The part's box must meet the query before the exact test runs.
        if (RectsMeet(parts_[k].Bounds(), q) && pred(parts_[k])) return true;
      }
  return false;
}

bool TObstacleArea::TouchesRect(const TIntRect& r) const {
  return AnyNear(r, [&](const Area& part) { return part.TouchesRect(r); });
}

bool TObstacleArea::Intersects(const Area& a) const {
  if (a.IsEmpty()) return false;
  return AnyNear(a.Bounds(), [&](const Area& part) { return part.Intersects(a); });
}

TObstacleArea BuildObstacles(const ElementList& list, int activeLayer, const TLayerState& state, ObjRef a,
                             ObjRef b, const Area& ra, const Area& rb) {
  const TDeviceMapping mapping = RouteWorkingMapping();
  TObstacleArea o;
  for (const TObjekt& e : list) {
    // Off-layer elements that are not pads, and a and b themselves, add nothing.
    if (OnLayer(e, activeLayer) && !e.Sperrflaeche) {
      o.Add(RouteRegion(e, state));
      continue;
    }
    if (!IsPad(e) || e.Id() == a || e.Id() == b) continue;
    // Drill holes block every layer.
    const TFloatPoint c = ElementCentre(e);
    const double r = PadDrillRadius(e);
    const TIntPoint p = mapping.ToDevice(c.x - r, c.y + r), q = mapping.ToDevice(c.x + r, c.y - r);
    // A square is added only when it has positive width and height in device space, so a zero
    // drill radius adds none.
    if (p.x < q.x && p.y < q.y) o.Add(Area::FromRect({p.x, p.y, q.x, q.y}));
  }
  // The cuts come after every part has been added, then the index is built last, as Finish
  // requires.
  o.Subtract(ra);
  o.Subtract(rb);
  o.Finish();
  return o;
}

Area ConnectedRegion(const ElementList& list, const std::vector<ObjRef>& connected, int activeLayer,
                     const TLayerState& state) {
  Area region;
  for (ObjRef ref : connected) {
    const TObjekt* e = list.Find(ref);
    // References not in the list, and elements off the active layer, are skipped; with none left
    // the region stays empty.
    if (e && OnLayer(*e, activeLayer)) region.Unite(RouteRegion(*e, state));
  }
  return region;
}

}  // namespace corvane
