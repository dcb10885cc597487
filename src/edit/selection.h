#pragma once
// Selecting with the group rule: selecting or deselecting an element of a
// group applies to every element of its outermost group, unless Alt asks for
// the single element.

#include <cstddef>
#include <vector>

#include "core/element_list.h"
#include "core/layers.h"
#include "geom/int_point.h"

namespace corvane {

// Sets Markiert of the element (and, unless `single`, of its outermost group).
void SetSelected(ElementList& list, std::size_t index, bool selected, bool single);

// Deselects every element; returns whether any was selected.
bool DeselectAll(ElementList& list);

// Selects the given elements and the outermost groups they belong to.
void SelectWithGroups(ElementList& list, const std::vector<std::size_t>& indices);

// Every element for which ElementVisible holds (with the group rule).
void SelectAllVisible(ElementList& list, const TLayerState& layers);

// The elements for which ElementVisible holds whose region touches the
// frame (world corners in any order).
std::vector<std::size_t> ElementsTouchingFrame(const ElementList& list, const TLayerState& layers,
                                               const TIntRect& frame);

bool AnySelected(const ElementList& list);
std::size_t SelectedCount(const ElementList& list);
std::vector<std::size_t> SelectedIndices(const ElementList& list);

}  // namespace corvane
