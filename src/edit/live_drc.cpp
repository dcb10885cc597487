/*
 * Keeps the violations from the last check of changed elements while on and returns the areas of
 * markers that must be repainted. EditCommitted replaces the old violations with a fresh check of
 * the touched elements still on the board, and turning it off clears them.
 */
#include "edit/live_drc.h"

#include <algorithm>
#include <utility>

#include "geom/element_index.h"
#include "render/drc_markers.h"

namespace corvane {

namespace {

std::vector<TIntRect> Areas(const std::vector<TDrcViolation>& violations) {
  std::vector<TIntRect> areas;
  areas.reserve(violations.size());
  for (const TDrcViolation& v : violations) areas.push_back(DrcMarkerBounds(v.Marker, v.Outlines));
  return areas;
}

}  // namespace

std::vector<TIntRect> TLiveDrc::SetOn(bool on) {
  on_ = on;
  // Turning on repaints nothing; turning off returns the areas of the markers it removes.
  return on ? std::vector<TIntRect>{} : Clear();
}

std::vector<TIntRect> TLiveDrc::Clear() {
  std::vector<TIntRect> areas = Areas(violations_);
  violations_.clear();
  return areas;
}

std::vector<TIntRect> TLiveDrc::EditCommitted(TPlatine& board, const TLayerState& state,
                                              const std::vector<ObjRef>& touched, TElementIndex* index) {
  if (!on_) return {};
  // The old marker areas are always returned, even when no new check runs.
  std::vector<TIntRect> areas = Clear();
  std::vector<ObjRef> present = touched;
  std::sort(present.begin(), present.end());
  // Duplicate references are removed, then those no longer on the board, such as deleted elements.
  present.erase(std::unique(present.begin(), present.end()), present.end());
  std::erase_if(present, [&](ObjRef ref) { return !board.Elemente.Contains(ref); });
  // When every touched element is gone, no check runs and only the old markers are removed.
  if (present.empty()) return areas;
  violations_ = CheckChangedElements(board, state, rules_, present, index);
  const std::vector<TIntRect> now = Areas(violations_);
  areas.insert(areas.end(), now.begin(), now.end());
  return areas;
}

}  // namespace corvane
