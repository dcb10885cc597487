#pragma once
// The element polygons of the isolation milling ("Create segments"): arcs and
// thick segments as integer point lists, and the turn-sum rule that makes
// every polygon run clockwise.

#include <cstdint>
#include <vector>

#include "geom/int_point.h"

namespace corvane {

using TIsolationPolygon = std::vector<TIntPoint>;

// Coordinates are clamped to +-2^29 world units, so that damaged elements
// cannot overflow the later integer arithmetic.
inline constexpr int32_t kIsolationCoordinateLimit = 1 << 29;
// No arc gets more points than this, whatever sizes a damaged file holds
// (5 m radii stay below it).
inline constexpr int kIsolationMaxArcPoints = 20000;

// rnd() clamped to the coordinate limit (NaN gives 0).
int32_t IsolationRnd(double v);

// Appends n points around the centre, from start to end, on a circle of
// diameter d: with a0, a1 the angles of centre->start and centre->end (Y-up,
// [0, 2pi)), a1 = a0 + 2pi when they are equal; the span |a0 - a1| is taken
// the other way round when it runs against the direction (counter-clockwise:
// a0 > a1, clockwise: a0 < a1) unless it is within 0.02 of 2pi. Point k
// (k = 1..n) lies at the angle a0 +- k * span / n, so the end comes last and
// the start is not repeated. n is clamped to 1..kIsolationMaxArcPoints.
void ArcPoints(TIntPoint centre, TIntPoint start, TIntPoint end, int32_t d, int n, bool clockwise,
               TIsolationPolygon& out);

// The thick segment a->b of width d with round ends: the right side's point
// at b, d div 30 + 3 arc points counter-clockwise round b, the left side's
// point at a, as many arc points round a. A width <= 0 gives no polygon
// (it would enclose nothing).
TIsolationPolygon CapsulePolygon(TIntPoint a, TIntPoint b, int32_t d);

// pi - ((dir(a->b) - dir(b->c)) mod 2pi), in [0, 2pi), dir the Y-up angle:
// a left turn by t gives pi + t, a right turn pi - t.
double TurnValue(TIntPoint a, TIntPoint b, TIntPoint c);

// Reverses the polygon, then reverses it back when its turn values add up
// to more than their complements (it then turned left, counter-clockwise):
// afterwards it runs clockwise.
void OrientClockwise(TIsolationPolygon& polygon);

}  // namespace corvane
