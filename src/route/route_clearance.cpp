/*
 * Checks a routed polyline against the obstacles and pushes blocked inner segments sideways until
 * they are free. CheckClearance tests each segment as a track widened by the clearance on both
 * sides. For a blocked segment, Shifted and MoveShared work out where its two corners go, so that
 * both neighbouring segments still meet it. The corners are changed in place in the caller's list.
 */
#include "route/route_clearance.h"

#include <optional>

#include "geom/element_create.h"

namespace corvane {

namespace {

enum class TSlope { Horizontal, Vertical, Rising, Falling };

TSlope SlopeOf(TFloatPoint p, TFloatPoint q) {
  const double dx = static_cast<double>(q.x) - p.x, dy = static_cast<double>(q.y) - p.y;
  // A zero-length segment counts as horizontal.
  if (dy == 0) return TSlope::Horizontal;
  if (dx == 0) return TSlope::Vertical;
  return (dx > 0) == (dy > 0) ? TSlope::Rising : TSlope::Falling;
}

// Moves of the two corners of segment k -> k + 1 for a shift by a.
struct TShift {
  TFloatPoint first;
  TFloatPoint second;
};

// Moves a corner shared with a neighbouring segment of the given slope.
void MoveShared(TFloatPoint& corner, TSlope self, TSlope neighbour, float a) {
  // Only the listed pairs move the corner. A neighbour with the same slope, or any other pair,
  // leaves the corner where it is.
  switch (self) {
    case TSlope::Horizontal:
      if (neighbour == TSlope::Rising) corner.x += a;
      if (neighbour == TSlope::Falling) corner.x -= a;
      break;
    case TSlope::Vertical:
      if (neighbour == TSlope::Rising) corner.y += a;
      if (neighbour == TSlope::Falling) corner.y -= a;
      break;
    case TSlope::Rising:
      if (neighbour == TSlope::Horizontal) corner.x -= a;
      if (neighbour == TSlope::Vertical) corner.y += a;
      break;
    case TSlope::Falling:
      if (neighbour == TSlope::Horizontal) corner.x += a;
      if (neighbour == TSlope::Vertical) corner.y += a;
      break;
  }
}

// Needs k >= 1 and k + 2 < c.size(), since it reads both neighbouring segments. A rising or
// falling segment is not moved itself; only its corners move, through MoveShared.
TShift Shifted(const std::vector<TFloatPoint>& c, std::size_t k, float a) {
  const TSlope self = SlopeOf(c[k], c[k + 1]);
  TShift s{c[k], c[k + 1]};
  if (self == TSlope::Horizontal) {
    s.first.y += a;
    s.second.y += a;
  } else if (self == TSlope::Vertical) {
    s.first.x += a;
    s.second.x += a;
  }
  MoveShared(s.first, self, SlopeOf(c[k - 1], c[k]), a);
  MoveShared(s.second, self, SlopeOf(c[k + 1], c[k + 2]), a);
  return s;
}

}  // namespace

bool CheckClearance(std::vector<TFloatPoint>& corners, const TClearanceParams& params,
                    const TObstacleArea& obstacles, const TLayerState& state) {
  // Widening by 2 * Clearance lets a plain intersection test cover the clearance on both sides.
  TObjekt test = CreateTrack(params.Width + 2 * params.Clearance, static_cast<uint8_t>(params.Layer));
  test.Freistanz = params.TrackClearance;
  auto blocked = [&](TFloatPoint p, TFloatPoint q) {
    test.Punkte = {p, q};
    return obstacles.Intersects(RouteRegion(test, state));
  };
  const int32_t d = params.Clearance / 2;
  // The first segment, 0 -> 1, is never checked or moved.
  for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
    if (!blocked(corners[k], corners[k + 1])) continue;
    // A blocked last segment has no following segment to join a shift to, so it fails.
    if (k + 2 == corners.size()) return false;
    auto firstFree = [&](int sign) -> std::optional<TShift> {
      // With Clearance 20, d is 10, so offsets of 10, 20, up to 100 are tried.
      for (int m = 1; m <= 10; ++m) {
        const TShift s = Shifted(corners, k, static_cast<float>(sign * m * d));
        if (!blocked(s.first, s.second)) return s;
      }
      return std::nullopt;
    };
    const std::optional<TShift> positive = firstFree(1);
    // Both directions are searched, but a free negative shift wins.
    std::optional<TShift> chosen = firstFree(-1);
    if (!chosen) chosen = positive;
    // On false, earlier segments may already have been shifted.
    if (!chosen) return false;
    corners[k] = chosen->first;
    corners[k + 1] = chosen->second;
  }
  return true;
}

}  // namespace corvane
