#pragma once
// Which rubber-band connection the pointer is over, in device pixels: the
// autorouter's hover (Autoroute mode, and Track and Zone modes before a
// track or zone is started).

#include <optional>
#include <utility>

#include "core/element_list.h"
#include "geom/int_point.h"
#include "render/board_view.h"

namespace corvane {

// The pointer's tolerance in pixels: round(zoom * 60), limited to 3..10.
int RubberBandTolerance(double zoom);

// The list indices of the two pads of the first rubber band (pads in list
// order, each pad's connections in list order) near the surface pixel p.
// Near means: inside the box spanned by the two pad centres grown by the
// tolerance on every side, and the line is horizontal or vertical, or its y
// at p's x or its x at p's y lies within the tolerance of p.
std::optional<std::pair<long, long>> RubberBandAt(const ElementList& list, const TBoardView& view, TIntPoint p);

}  // namespace corvane
