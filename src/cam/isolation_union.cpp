/*
 * Computes the union of element polygons with Clipper on a grid scaled by 100, then converts the
 * resulting contours back to world units in a fixed order. UnionOutlines scales each polygon up
 * and adds it as a subject path. It runs one non-zero union and reports progress over three steps.
 * Each resulting path goes through ToWorld, which rounds and drops repeated points, and the
 * survivors go through SortOutlines, which rotates each outline to its lowest point and then sorts
 * the list.
 */
#include "cam/isolation_union.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "core/units.h"

namespace corvane {

namespace {

constexpr int64_t kGrid = 100;

// Back from the grid: 250 gives 2.5, which rounds to 2 (ties to even), and 351 gives 3.51, which
// rounds to 4.
int32_t FromGrid(ClipperLib::cInt v) {
  return static_cast<int32_t>(RoundEven(static_cast<double>(v) / static_cast<double>(kGrid)));
}

// The contour in world units without repeated consecutive points (the last
// point is compared with the first as well).
TIsolationPolygon ToWorld(const ClipperLib::Path& path) {
  TIsolationPolygon out;
  out.reserve(path.size());
  for (const ClipperLib::IntPoint& p : path) {
    const TIntPoint q{FromGrid(p.X), FromGrid(p.Y)};
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  while (out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out;
}

// Orders by y first, then x: (5,0) comes before (1,2), and (1,2) comes before (5,2).
bool Lower(TIntPoint a, TIntPoint b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }

}  // namespace

void SortOutlines(std::vector<TIsolationPolygon>& outlines) {
  for (TIsolationPolygon& o : outlines) {
    if (o.empty()) continue;
    const auto lowest = std::min_element(o.begin(), o.end(), Lower);
    // Rotating keeps the cyclic order of the points, so the outline's direction (counter-clockwise
    // or clockwise) is unchanged.
    std::rotate(o.begin(), lowest, o.end());
  }
  std::stable_sort(outlines.begin(), outlines.end(), [](const TIsolationPolygon& a, const TIsolationPolygon& b) {
    // Empty outlines sort before non-empty ones, and two empty outlines count as equal.
    if (a.empty() || b.empty()) return a.size() < b.size();
    if (Lower(a.front(), b.front())) return true;
    if (Lower(b.front(), a.front())) return false;
    if (a.size() != b.size()) return a.size() < b.size();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), Lower);
  });
}

std::vector<TIsolationPolygon> UnionOutlines(const std::vector<TIsolationPolygon>& polygons,
                                             TIsolationProgress* progress) {
  ClipperLib::Clipper clipper;
  // Strictly simple output is what splits contours that touch at a corner into separate outlines.
  clipper.StrictlySimple(true);
  ClipperLib::Paths solution;
  try {
    if (progress) progress->Step(TIsolationStep::Vectors, static_cast<int64_t>(polygons.size()));
    ClipperLib::Path path;
    int64_t done = 0;
    for (const TIsolationPolygon& polygon : polygons) {
      path.clear();
      for (TIntPoint p : polygon) path.push_back({p.x * kGrid, p.y * kGrid});
      clipper.AddPath(path, ClipperLib::ptSubject, true);  // false for a path without area: nothing to add
      if (progress) progress->Position(++done);
    }
    if (progress) {
      // The union counts as one unit of work: position 0 before Execute, 1 after it.
      progress->Step(TIsolationStep::VectorList, 1);
      progress->Position(0);
    }
    // A failed Execute leaves no outlines at all, not a partial result.
    if (!clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
      solution.clear();
    if (progress) progress->Position(1);
  } catch (const ClipperLib::clipperException&) {
    // Coordinates stay far inside Clipper's range (clamped to 2^29 x 100),
    // so this does not happen; an empty result is the safe answer.
    solution.clear();
  }

  if (progress) progress->Step(TIsolationStep::Outlines, static_cast<int64_t>(solution.size()));
  std::vector<TIsolationPolygon> outlines;
  outlines.reserve(solution.size());
  int64_t done = 0;
  for (const ClipperLib::Path& path : solution) {
    TIsolationPolygon o = ToWorld(path);
    // Rounding can merge points, so a thin contour may end up with fewer than 3 points and is
    // skipped.
    if (o.size() >= 3) outlines.push_back(std::move(o));
    if (progress) progress->Position(++done);
  }
  SortOutlines(outlines);
  return outlines;
}

}  // namespace corvane
