#include "core/grouping.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/element_ops.h"

namespace corvane {

bool GroupSelection(ElementList& list) {
  int selected = 0;
  bool shared = true;
  int32_t firstId = 0;
  for (const TObjekt& e : list) {
    if (!e.Markiert) continue;
    if (selected == 0)
      firstId = e.LastGroupId();
    else if (e.LastGroupId() != firstId)
      shared = false;
    ++selected;
  }
  // Elements that all have no group (id 0) count as not sharing a group.
  if (selected < 2 || (shared && firstId != 0)) return false;
  const int32_t id = NewGroupId(list);
  for (TObjekt& e : list)
    if (e.Markiert) AddGroupId(e, id);
  return true;
}

void UngroupSelection(ElementList& list) {
  for (TObjekt& e : list)
    if (e.Markiert && !e.Gruppen.empty()) e.Gruppen.pop_back();
}

// Grouping the selection of old group g as the literal rule does it, for
// every element i in list order, costs a pass over the list per element. The
// result is worked out directly instead:
//  - the first element with an old group is grouped by the rule itself, as
//    the selection may also hold elements that were selected before;
//  - every later old group g is grouped once, at its first element, with all
//    its elements (none lies before it): one new id when there are at least
//    two and they do not already share an outermost id other than 0;
//  - at the later elements of a group the rule finds a selection that shares
//    the id just given (or shared one already) and does nothing;
//  - no other element changes meanwhile, so the next new id is one past the
//    largest outermost id, counted up as ids are given.
// Every element but the last loses its old group number; the selection is
// cleared once anything was grouped.
void ConvertVersion1Groups(ElementList& list) {
  const std::size_t n = list.size();
  if (n < 2) return;
  std::size_t first = 0;
  while (first + 1 < n && list[first].AltGruppe == 0) ++first;
  if (first + 1 >= n) return;

  TObjekt& lead = list[first];
  for (std::size_t j = first; j < n; ++j)
    if (j == first || list[j].AltGruppe == lead.AltGruppe) list[j].Markiert = 1;
  GroupSelection(list);
  for (TObjekt& x : list) x.Markiert = 0;
  const int16_t done = lead.AltGruppe;
  lead.AltGruppe = 0;

  // The elements of every other old group, by group and then list position.
  std::vector<std::pair<int16_t, uint32_t>> members;
  for (std::size_t j = first + 1; j < n; ++j)
    if (list[j].AltGruppe != 0 && list[j].AltGruppe != done)
      members.emplace_back(list[j].AltGruppe, static_cast<uint32_t>(j));
  std::sort(members.begin(), members.end());
  // Groups in the order of their first element.
  std::vector<std::pair<uint32_t, uint32_t>> groups;  // first element, start in members
  for (std::size_t k = 0; k < members.size(); ++k)
    if (k == 0 || members[k].first != members[k - 1].first) groups.emplace_back(members[k].second, k);
  std::sort(groups.begin(), groups.end());

  int32_t largest = NewGroupId(list) - 1;
  for (const auto& [start, from] : groups) {
    if (start + 1 >= n) continue;  // the last element is not visited
    std::size_t to = from;
    while (to < members.size() && members[to].first == members[from].first) ++to;
    if (to - from < 2) continue;
    const int32_t id = list[start].LastGroupId();
    bool shared = id != 0;
    for (std::size_t k = from; shared && k < to; ++k) shared = list[members[k].second].LastGroupId() == id;
    if (shared) continue;
    ++largest;
    for (std::size_t k = from; k < to; ++k) AddGroupId(list[members[k].second], largest);
  }
  for (std::size_t j = first + 1; j + 1 < n; ++j) list[j].AltGruppe = 0;
}

}  // namespace corvane
