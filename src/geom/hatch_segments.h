#pragma once
// The hatch lines of a hatched zone: a square grid of vertical and horizontal
// lines at the multiples of the spacing, cut to the zone's polygon. Shared by
// the screen and the manufacturing output; plain C++.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/objekt.h"
#include "geom/int_point.h"

namespace corvane {

// Hatch spacings below this are raised to it.
inline constexpr int32_t kMinHatchSpacing = 10;

// Bounds on the hatch of one zone, in each direction: at most this many
// lines, and at most this many crossings of a line with an edge of the
// outline (each pair of crossings is one segment). A zone that would exceed
// them is hatched at the smallest multiple of its spacing that keeps within
// both. No real board comes near: a zone 1 m wide at the smallest spacing
// has 10,000 lines, and 250,000 crossings are 25 edges met by every one of
// them. The bounds keep the work (and the Gerber file) of hostile zones
// small: 100 m boards, outlines of millions of corners.
inline constexpr int64_t kMaxHatchLines = 20'000;
inline constexpr int64_t kMaxHatchCrossings = 250'000;

struct THatchSegment {
  TIntPoint a;
  TIntPoint b;
  friend bool operator==(const THatchSegment&, const THatchSegment&) = default;
};

// The spacing of a zone's hatch: 2 x line width with automatic spacing
// (Schalter2), else the zone's pitch Wert3; at least kMinHatchSpacing.
int32_t HatchSpacing(const TObjekt& zone);

// The pitch a zone's hatch lines are laid at for `spacing`: the spacing
// (at least kMinHatchSpacing), widened to a multiple of it as the bounds above require.
int32_t HatchPitch(const TObjekt& zone, int32_t spacing);

// The segments inside the zone's polygon (closing edge included) on the lines
// x = k*s, then y = k*s (s = HatchPitch(zone, spacing)), each set ordered by line and along it. Vertices are
// rounded, and a vertex lying on a line is moved 2 units right (vertical
// lines) or up (horizontal lines), so no line passes through a vertex. The
// lines run over the zone's ElementBounds; with `limit` only the lines inside
// it are made (the segments themselves are not cut).
std::vector<THatchSegment> HatchSegments(const TObjekt& zone, int32_t spacing,
                                         const std::optional<TIntRect>& limit = std::nullopt);

}  // namespace corvane
