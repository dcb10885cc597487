#pragma once
// From the labelled grid to the track's corners.

#include <vector>

#include "core/float_point.h"
#include "route/route_grid.h"

namespace corvane {

// Traces from the target cell back to the start cell, each step to the
// neighbour with the smallest value >= 0 (tried left, up-left, up, up-right,
// right, down-right, down, down-left; the first kept on ties). The corners are
// B's centre, the centre of every cell where the direction changes (the first
// one kept from lying behind B's centre), the start cell's centre (kept from
// lying beyond A's centre in the direction of the last step) and A's centre.
// Empty when the trace runs into a cell without a labelled neighbour.
std::vector<TFloatPoint> TraceTrack(const TRouteGrid& grid, TCell start, TCell target, TFloatPoint aCentre,
                                    TFloatPoint bCentre);

}  // namespace corvane
