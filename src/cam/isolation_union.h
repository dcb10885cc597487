#pragma once
// Steps 2 to 4 of the isolation milling: the exact boundary of the union of
// the element polygons, traced on the x100 grid.

#include <vector>

#include "cam/isolation_outlines.h"
#include "cam/isolation_polygons.h"

namespace corvane {

// The boundary of the union (non-zero rule) of the polygons, each closed
// contour one outline in world units: computed on the x100 grid, divided by
// 100 and rounded (ties to even); repeated consecutive points are dropped and
// outlines left with fewer than 3 points are dropped. Touching corners give
// separate simple outlines. Outer contours run counter-clockwise and holes
// clockwise (Y-up), so the copper always lies to the left.
//
// Order: each outline starts at its lowest point (the leftmost of the
// lowest), and the outlines are sorted by that point (y, then x), then by
// point count, then by their points; the result does not depend on the
// order of the polygons.
//
// Reports the steps Vectors (polygons handed over), VectorList (the union)
// and Outlines (contours converted) when progress is given.
std::vector<TIsolationPolygon> UnionOutlines(const std::vector<TIsolationPolygon>& polygons,
                                             TIsolationProgress* progress);

// Brings outlines into the order above (used by UnionOutlines).
void SortOutlines(std::vector<TIsolationPolygon>& outlines);

}  // namespace corvane
