/*
 * Keeps the Markiert flag of list elements. A select or deselect spreads to every element that
 * shares the group id LastGroupId returns, where 0 means no group. Frame selection tests
 * visibility, then the bounds, then the exact region; the counting helpers only read Markiert.
 */
#include "edit/selection.h"

#include <algorithm>
#include <unordered_set>

#include "core/element_ops.h"
#include "geom/area.h"
#include "geom/element_bounds.h"
#include "geom/element_region.h"

namespace corvane {

void SetSelected(ElementList& list, std::size_t index, bool selected, bool single) {
  const uint8_t value = selected ? 1 : 0;
  const int32_t group = list[index].LastGroupId();
  // Group 0 means the element stands alone, so only it changes; otherwise the whole list is
  // scanned for the same group id.
  if (single || group == 0) {
    list[index].Markiert = value;
    return;
  }
  for (TObjekt& e : list)
    if (e.LastGroupId() == group) e.Markiert = value;
}

bool DeselectAll(ElementList& list) {
  bool any = false;
  for (TObjekt& e : list) {
    // `any` is taken before clearing, so the result tells whether anything was selected before the
    // call.
    any = any || e.Markiert;
    e.Markiert = 0;
  }
  return any;
}

void SelectWithGroups(ElementList& list, const std::vector<std::size_t>& indices) {
  std::unordered_set<int32_t> groups;
  for (std::size_t i : indices) {
    list[i].Markiert = 1;
    if (const int32_t g = list[i].LastGroupId()) groups.insert(g);
  }
  // When no element in `indices` belongs to a group, the extra pass over the whole list is
  // skipped.
  if (groups.empty()) return;
  for (TObjekt& e : list)
    if (e.LastGroupId() != 0 && groups.count(e.LastGroupId())) e.Markiert = 1;
}

void SelectAllVisible(ElementList& list, const TLayerState& layers) {
  std::vector<std::size_t> visible;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (ElementVisible(list[i], layers)) visible.push_back(i);
  SelectWithGroups(list, visible);
}

std::vector<std::size_t> ElementsTouchingFrame(const ElementList& list, const TLayerState& layers,
                                               const TIntRect& frame) {
  // Normalising lets the caller pass the drag's corners in any order; for example, corners (10,20)
  // and (0,5) give the rectangle spanning x 0..10 and y 5..20.
  const TIntRect f = NormaliseRect(frame);
  std::vector<std::size_t> touched;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& e = list[i];
    if (!ElementVisible(e, layers)) continue;
    // The bounds hold the region: a frame that misses them misses it.
    if (!RectsMeet(ElementBounds(e, layers), f)) continue;
    if (ElementRegion(e).TouchesRect(f)) touched.push_back(i);
  }
  return touched;
}

bool AnySelected(const ElementList& list) {
  return std::any_of(list.begin(), list.end(), [](const TObjekt& e) { return e.Markiert != 0; });
}

std::size_t SelectedCount(const ElementList& list) {
  return static_cast<std::size_t>(
      std::count_if(list.begin(), list.end(), [](const TObjekt& e) { return e.Markiert != 0; }));
}

std::vector<std::size_t> SelectedIndices(const ElementList& list) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Markiert) r.push_back(i);
  return r;
}

}  // namespace corvane
