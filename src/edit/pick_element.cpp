/*
 * Finds the element under a world point. Candidates come from the spatial index near the point, or
 * are all elements without one, and are scanned from the end of the list. Unless copperOnly, a hit
 * on a selected element or a node of a selected ungrouped track, zone or circle comes first. Then
 * layers are searched in an order set by the active layer, with Replaces choosing among the hits.
 */
#include "edit/pick_element.h"

#include <cmath>
#include <vector>

#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_bounds.h"
#include "geom/hit_test.h"

namespace corvane {

namespace {

bool Contains(const TIntRect& r, int32_t x, int32_t y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

bool IsNodeKind(const TObjekt& e) { return e.Typ == otFlaeche || e.Typ == otKreis || e.Typ == otLeiterbahn; }

// Candidate positions in list order: every element whose indexed bounds come
// near the point, or every element without an index.
std::vector<std::size_t> Candidates(const TPickContext& c, int32_t x, int32_t y) {
  std::vector<std::size_t> result;
  if (!c.Index) {
    result.reserve(c.List.size());
    for (std::size_t i = 0; i < c.List.size(); ++i) result.push_back(i);
    return result;
  }
  // Node hits reach a few pixels beyond an element's points.
  const int32_t reach = 2 + static_cast<int32_t>(std::ceil(4.0 / (c.Zoom > 0 ? c.Zoom : 1.0)));
  const TIntRect near{x - reach, y - reach, x + reach, y + reach};
  for (const TObjekt* e : c.Index->Query(c.List, near)) {
    const long i = c.List.IndexOf(e->Id());
    // Ids the list no longer holds are dropped.
    if (i >= 0) result.push_back(static_cast<std::size_t>(i));
  }
  return result;
}

// Replacement rules between two candidates of the layer search.
bool Replaces(const TObjekt& later, const TObjekt& current) {
  // A later non-through pad replaces a non-pad, an element without Sperrflaeche replaces one with
  // it, and a through pad replaces anything else.
  if (IsAnyPad(later) && !IsAnyPad(current) && !IsThroughPad(later)) return true;
  if (current.Sperrflaeche && !later.Sperrflaeche) return true;
  return IsThroughPad(later) && !IsThroughPad(current);
}

}  // namespace

std::array<uint8_t, kLayerCount> PickLayerOrder(int activeLayer) {
  switch (activeLayer) {
    case lyC1:
    // lyO comes first, then print, then copper with the active side's layers ahead of the other
    // side.
    case lyS1: return {lyO, lyS1, lyS2, lyC1, lyC2, lyI2, lyI1};
    case lyI1: return {lyO, lyS2, lyS1, lyI1, lyI2, lyC2, lyC1};
    case lyI2: return {lyO, lyS2, lyS1, lyI2, lyI1, lyC2, lyC1};
    default: return {lyO, lyS2, lyS1, lyC2, lyC1, lyI2, lyI1};
  }
}

int NodeOfSelected(const TObjekt& e, TFloatPoint world, double zoom, bool virtualNodes, const TLayerState& layers) {
  // Gives -1 unless the element is selected, ungrouped, visible and a track, zone or circle.
  if (!e.Markiert || !e.Gruppen.empty() || !IsNodeKind(e) || !ElementVisible(e, layers)) return -1;
  return NodeAt(e, world, zoom, virtualNodes);
}

long PickElement(const TPickContext& c, TFloatPoint world, bool copperOnly) {
  // Rounded to whole units, so the bounds check and HitTest use the same point.
  const int32_t x = Rnd(world.x), y = Rnd(world.y);
  const TFloatPoint p{static_cast<float>(x), static_cast<float>(y)};
  const std::vector<std::size_t> candidates = Candidates(c, x, y);
  auto inBounds = [&](const TObjekt& e) { return Contains(ElementBounds(e, c.Layers), x, y); };

  if (!copperOnly) {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      const TObjekt& e = c.List[*it];
      if (e.Markiert && !e.Sperrflaeche && inBounds(e) && HitTest(e, p, c.Zoom)) return static_cast<long>(*it);
    }
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
      if (NodeOfSelected(c.List[*it], p, c.Zoom, c.VirtualNodes, c.Layers) >= 0) return static_cast<long>(*it);
  }

  long result = -1;
  for (uint8_t layer : PickLayerOrder(c.Layers.AktiverLayer)) {
    if (copperOnly && !IsCopperLayer(layer)) continue;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      const TObjekt& e = c.List[*it];
      if (!OnLayer(e, layer) || !ElementVisible(e, c.Layers)) continue;
      if (copperOnly && e.Sperrflaeche) continue;
      if (!inBounds(e) || !HitTest(e, p, c.Zoom)) continue;
      // The first hit found, the last in list order, stays unless a further hit Replaces it.
      if (result < 0 || Replaces(e, c.List[static_cast<std::size_t>(result)])) result = static_cast<long>(*it);
    }
    // A zone hit does not end the search: later layers are still searched, and their hits may
    // replace it through Replaces.
    if (result >= 0 && c.List[static_cast<std::size_t>(result)].Typ != otFlaeche) break;
  }
  return result;
}

}  // namespace corvane
