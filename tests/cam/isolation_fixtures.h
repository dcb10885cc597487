/*
 * Builds small test elements and options with defaults, and measures the outlines the isolation
 * computation returns: their bounding box, and their signed area, whose sign tells which way an
 * outline runs.
 */
#pragma once
// Boards and measures for the isolation milling tests.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "cam/isolation_outlines.h"
#include "core/layers.h"
#include "drill_fixtures.h"
#include "geom/element_create.h"
#include "geom/int_point.h"

namespace corvane {

// Lets gtest print points as (x, y) in failure messages instead of as raw bytes.
inline void PrintTo(const TIntPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

inline TObjekt RoundPad(float x, float y, double outer, double drill = 20, uint8_t layer = lyC1) {
  return CreatePad({x, y}, layer, psCircular, drill, outer);
}

inline TObjekt Track(std::vector<TFloatPoint> points, int32_t width, uint8_t layer = lyC1) {
  TObjekt t = CreateTrack(width, layer);
  t.Punkte = std::move(points);
  return t;
}

inline TObjekt Zone(std::vector<TFloatPoint> points, int32_t width, uint8_t layer = lyC1) {
  TObjekt z = CreateZone(width, layer);
  z.Punkte = std::move(points);
  return z;
}

inline TObjekt Ring(float x, float y, double outer, double inner, int start = 0, int stop = 0,
                    uint8_t layer = lyC1) {
  TObjekt c = CreateCircle({x, y}, outer, inner, layer, psCircular);
  c.Wert2 = start;
  c.Wert1 = stop;
  return c;
}

inline TIsolationOptions IsoOptions(int layer = lyC1, int32_t width = 0) {
  TIsolationOptions o;
  o.Layer = layer;
  o.MillingWidth = width;
  return o;
}

// Normalised box of an outline (top is the smaller y).
inline TIntRect OutlineBox(const TIsolationOutline& o) {
  // Starts from the first point so no side begins at a made-up extreme; each coordinate is cut
  // toward zero, so -1100.7 counts as -1100.
  TIntRect r{static_cast<int32_t>(o.at(0).x), static_cast<int32_t>(o.at(0).y), static_cast<int32_t>(o.at(0).x),
             static_cast<int32_t>(o.at(0).y)};
  for (TFloatPoint p : o) {
    r.left = std::min(r.left, static_cast<int32_t>(p.x));
    r.right = std::max(r.right, static_cast<int32_t>(p.x));
    r.top = std::min(r.top, static_cast<int32_t>(p.y));
    r.bottom = std::max(r.bottom, static_cast<int32_t>(p.y));
  }
  return r;
}

// Signed area (positive counter-clockwise in the Y-up frame).
template <typename Points>
double SignedArea(const Points& o) {
  // Shoelace sum over the closed ring, the last point joined back to the first: the unit square
  // (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1, and an empty list gives 0.
  double a = 0;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const auto& p = o[i];
    const auto& q = o[(i + 1) % o.size()];
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return a / 2;
}

}  // namespace corvane
