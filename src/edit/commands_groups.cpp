/*
 * Groups the selection into units and edits its grouping, judged by each element's outermost group
 * id (LastGroupId), where 0 counts as ungrouped. SelectedUnits and DescribeSelectionGroups only
 * read the list. BuildGroup pushes one fresh id onto every selected element, and SplitGroup pops
 * the last id of each one. Both editing commands read through change.List() and write only through
 * change.Modify.
 */
#include "edit/commands_groups.h"

#include <unordered_map>

#include "core/element_ops.h"

namespace corvane {

std::vector<std::vector<std::size_t>> SelectedUnits(const ElementList& list) {
  std::vector<std::vector<std::size_t>> units;
  // Maps each outermost id to the index of its unit. A unit is opened at its first selected
  // member, so units come in the list order of their first member.
  std::unordered_map<int32_t, std::size_t> unitOfGroup;  // outermost id -> index in units
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& e = list[i];
    if (!e.Markiert) continue;
    const int32_t group = e.LastGroupId();
    if (group == 0) {
      units.push_back({i});
      continue;
    }
    // Example: selected indices 0 (group 5), 1 (ungrouped) and 2 (group 5) give {{0, 2}, {1}}.
    const auto [at, added] = unitOfGroup.try_emplace(group, units.size());
    if (added) units.emplace_back();
    units[at->second].push_back(i);
  }
  return units;
}

TSelectionGroups DescribeSelectionGroups(const ElementList& list) {
  TSelectionGroups d;
  int32_t firstGroup = 0;
  bool shared = true;  // all selected share one outermost id other than 0
  for (const TObjekt& e : list) {
    if (!e.Markiert) continue;
    if (d.Selected == 0) firstGroup = e.LastGroupId();
    // A single ungrouped element, or two different outermost ids, makes shared false for good.
    if (e.LastGroupId() == 0 || e.LastGroupId() != firstGroup) shared = false;
    if (!e.Gruppen.empty()) d.AnyGrouped = true;
    ++d.Selected;
  }
  // A lone selected element is one unit even when ungrouped. Nothing selected is not one unit.
  d.OneUnit = d.Selected == 1 || (d.Selected > 1 && shared);
  return d;
}

bool BuildGroup(TEditTransaction& change) {
  const ElementList& list = change.List();
  const TSelectionGroups d = DescribeSelectionGroups(list);
  // Grouping what is already one unit would only nest an extra id with no effect on the units.
  if (d.Selected < 2 || d.OneUnit) return false;
  const int32_t id = NewGroupId(list);
  for (std::size_t i = 0; i < change.List().size(); ++i)
    if (change.List()[i].Markiert) AddGroupId(change.Modify(i), id);
  return true;
}

bool SplitGroup(TEditTransaction& change) {
  bool any = false;
  for (std::size_t i = 0; i < change.List().size(); ++i) {
    const TObjekt& e = change.List()[i];
    if (!e.Markiert || e.Gruppen.empty()) continue;
    change.Modify(i).Gruppen.pop_back();
    any = true;
  }
  return any;
}

bool SelectByName(ElementList& list, const std::string& name) {
  bool changed = false;
  for (TObjekt& e : list) {
    // Flags become exactly 0 or 1, so a flag holding another nonzero value also counts as a
    // change.
    const uint8_t flag = e.Name == name ? 1 : 0;
    changed = changed || e.Markiert != flag;
    e.Markiert = flag;
  }
  return changed;
}

}  // namespace corvane
