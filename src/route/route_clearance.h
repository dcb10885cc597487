#pragma once
// The clearance check of a traced track, shifting blocked segments sideways.

#include <cstdint>
#include <vector>

#include "core/float_point.h"
#include "core/layers.h"
#include "route/route_obstacles.h"

namespace corvane {

struct TClearanceParams {
  int32_t Width = 0;      // w
  int32_t Clearance = 0;  // c
  int32_t TrackClearance = 0;
  int Layer = 0;
};

// Checks every segment but the first (the one leaving B's centre) with a test
// track of width w + 2c against the obstacles. A blocked last segment fails;
// another blocked segment is tried shifted sideways by c div 2 times 1..10,
// then times -1..-10, and takes the free negative shift if there is one, else
// the free positive one; the shift moves the shared corners of diagonal
// neighbours along. Returns false when a blocked segment cannot be freed.
bool CheckClearance(std::vector<TFloatPoint>& corners, const TClearanceParams& params,
                    const TObstacleArea& obstacles, const TLayerState& state);

}  // namespace corvane
