#pragma once
// The markers of design-rule violations over the layout.
//
// A marker is drawn through the canvas's world mapping with a white
// one-pixel pen and a white diagonally hatched brush: its outline polygons
// (a track's segments) when it has some, else its rectangle. The hatch
// pattern is anchored at the drawing surface's top-left corner modulo 8
// pixels, so that markers drawn in pieces by partial repaints, or on a
// scrolled view, join without a seam. The canvas's pen, brush and mode are
// left as they were.
//
// Used by the DRC result panel (the selected violations) and by the check
// while drawing (the live violations): both draw from the board scene's
// DrcMarkers seam, which runs last in the element list on every repaint.

#include <QRect>
#include <vector>

#include "geom/device_mapping.h"
#include "geom/int_point.h"
#include "render/canvas.h"

namespace corvane {

// A polygon of a marker in world units (17 points for a track segment).
using TDrcMarkerOutline = std::vector<TIntPoint>;

// Draws one marker; `marker` in world units, corners in any order.
void DrawDrcMarker(TCanvas& canvas, const TIntRect& marker, const std::vector<TDrcMarkerOutline>& outlines);

// The world rectangle a marker covers (its rectangle and every outline point),
// normalised: what to repaint when it is no longer shown.
TIntRect DrcMarkerBounds(const TIntRect& marker, const std::vector<TDrcMarkerOutline>& outlines);

// The device pixels a marker covers under a mapping, grown by one pixel on
// every side.
QRect DrcMarkerDeviceRect(const TDeviceMapping& mapping, const TIntRect& marker,
                          const std::vector<TDrcMarkerOutline>& outlines);

}  // namespace corvane
