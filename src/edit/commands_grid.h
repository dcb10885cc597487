#pragma once
// Snapping the selection to the grid by units: each unit moves as a whole so
// that its reference point lies on the grid; its shape is kept.

#include <functional>
#include <optional>

#include "core/float_point.h"
#include "core/objekt.h"
#include "edit/edit_transaction.h"

namespace corvane {

// The point of an ungrouped element that goes onto the grid: the centre of a
// pad, SMD pad or circle, the first corner of a track or zone, the position
// of a text with strokes or of a font text. None for a text without strokes
// and for a track or zone without corners.
std::optional<TFloatPoint> GridReference(const TObjekt& e);

using TGridSnap = std::function<TFloatPoint(TFloatPoint)>;

// Ungrouped elements move by the distance of their reference to its snapped
// point. A unit of a group moves by the snapped distance of the centre of its
// first pad or SMD pad; without one by that of its first member's first
// corner (track or zone) or position (others), rounded to whole world units.
// Returns whether anything moved.
bool SnapSelectionToGrid(TEditTransaction& change, const TGridSnap& snap);

}  // namespace corvane
