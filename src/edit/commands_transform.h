#pragma once
// Rotating and mirroring the selection as a whole: every selected element
// turns or flips about the centre of the selection's bounding box.

#include <optional>

#include "core/element_list.h"
#include "edit/edit_transaction.h"
#include "geom/int_point.h"

namespace corvane {

// The union of the region boxes (without spokes) of the selected elements,
// as SelectionBounds gives it, without building the regions of elements that
// cannot widen it; none when no selected element has a region.
std::optional<TIntRect> SelectedRegionBox(const ElementList& list);

// The centre of the union of the region boxes (without spokes) of the
// selected elements, each coordinate rounded to a whole world unit; none
// when no selected element has a region.
std::optional<TIntPoint> SelectionPivot(const ElementList& list);

// Turns every selected element clockwise on screen by `degrees` about the
// pivot. Returns whether anything was turned.
bool RotateSelection(TEditTransaction& change, double degrees);

enum class TMirrorAxis {
  Horizontal,  // left-right, about the vertical line through the pivot
  Vertical,    // top-bottom, about the horizontal line through the pivot
};

// Mirrors every selected element about the pivot's line; layers stay.
bool MirrorSelection(TEditTransaction& change, TMirrorAxis axis);

}  // namespace corvane
