#pragma once
// Groups of the selection: building and splitting them, the units the
// whole-selection commands move together, and selecting by name.

#include <cstddef>
#include <string>
#include <vector>

#include "core/element_list.h"
#include "edit/edit_transaction.h"

namespace corvane {

// The selected elements as units, in the list order of their first member:
// an ungrouped element alone, a grouped one with every selected element of
// the same outermost group. Members are in list order.
std::vector<std::vector<std::size_t>> SelectedUnits(const ElementList& list);

// How the selection stands to groups, for the enable rules.
struct TSelectionGroups {
  std::size_t Selected = 0;
  // The selection is one unit: a single element, or elements that all share
  // an outermost group id.
  bool OneUnit = false;
  bool AnyGrouped = false;  // a selected element has a group id
};
TSelectionGroups DescribeSelectionGroups(const ElementList& list);

// Appends a new group id (one past the largest outermost id of the list) to
// every selected element, unless the selection already is one unit (a single
// element, or elements all sharing an outermost id). Returns whether a group
// was made.
bool BuildGroup(TEditTransaction& change);

// Removes the outermost group id of every selected element that has one;
// inner groups remain. Returns whether any element had one.
bool SplitGroup(TEditTransaction& change);

// Selects exactly the elements named `name` (case-sensitive) and deselects
// every other; groups are not extended. Returns whether any flag changed.
bool SelectByName(ElementList& list, const std::string& name);

}  // namespace corvane
