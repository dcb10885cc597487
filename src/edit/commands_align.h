#pragma once
// Aligning the selection by units: each unit (an ungrouped element, or the
// selected elements of one outermost group) moves as a whole so that its box
// meets an edge or the centre line of the whole selection's box.

#include <optional>
#include <string>

#include "edit/edit_transaction.h"

namespace corvane {

enum class TAlign { Top, Bottom, Left, Right, HorizontalCentre, VerticalCentre };

// Boxes are the region boxes without spokes; the top is the largest y. The
// centre alignments move by the rounded difference of the centres. Returns
// whether anything moved.
bool AlignSelection(TEditTransaction& change, TAlign align);

}  // namespace corvane
