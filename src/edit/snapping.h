#pragma once
// Pulling points onto their neighbours while Shift is held: ObjectSnap moves
// a point onto a nearby corner, centre or arc end of another element,
// AngleLock keeps a corner vertical, horizontal or at 45 degrees to its
// neighbouring corners. Also the grid-step rule for displacements.

#include <cstddef>
#include <optional>

#include "core/element_list.h"
#include "core/float_point.h"
#include "core/layers.h"

namespace corvane {

// Near means closer than this in both axes (world units, 0.5 mm).
inline constexpr float kSnapDistance = 50;

// Moves `point` onto a characteristic point of an element nearby: a corner of
// a track or zone (the scan goes on with the moved point, so a later element
// may take it again), a circle's centre or an arc's end at mid radius, a pad's
// or SMD pad's centre (either ends the scan). Elements are scanned in list
// order, skipping `exclude` (-1 for none), elements on hidden layers and, with
// skipSelected, selected ones. Returns whether the point moved.
bool ObjectSnap(const ElementList& list, const TLayerState& layers, TFloatPoint& point, long exclude,
                bool skipSelected);

// The characteristic points of an element that a moved selection may snap
// with: corners, circle centres and arc ends at mid radius, pad centres.
void SnapPoints(const TObjekt& e, std::vector<TFloatPoint>& out);

// The end points of an arc at mid radius (start, end).
std::pair<TFloatPoint, TFloatPoint> ArcEndsAtMidRadius(const TObjekt& circle);

// Constrains `p` against its previous and next corner (either may be absent):
// vertical, horizontal or 45 degrees when close to it. A neighbour closer
// than 100 units has no effect.
TFloatPoint AngleLock(TFloatPoint p, std::optional<TFloatPoint> previous, std::optional<TFloatPoint> next);

// The displacement from `anchor` to `p`, each component a whole number of
// grid steps (ties to even) unless `exact`.
TFloatPoint GridStepDisplacement(TFloatPoint anchor, TFloatPoint p, double grid, bool exact);

}  // namespace corvane
