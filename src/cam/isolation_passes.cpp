#include "cam/isolation_passes.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The integer grid of the offsets: 1/100 world unit (0.1 um).
constexpr double kScale = 100.0;
// Round joins deviate from the true arc by at most a quarter world unit.
constexpr double kArcTolerance = 0.25 * kScale;
// Damaged coordinates are limited so that the scaled values stay far inside
// the range the clipper accepts.
constexpr double kCoordinateLimit = 1e9;

ClipperLib::cInt Scaled(float v) {
  double d = std::isfinite(v) ? static_cast<double>(v) : 0.0;
  d = std::clamp(d, -kCoordinateLimit, kCoordinateLimit);
  return static_cast<ClipperLib::cInt>(std::llround(d * kScale));
}

}  // namespace

double IsolationPassStep(const TIsolationPasses& passes) {
  const double overlap = std::clamp(passes.OverlapPercent, 0.0, kMaxIsolationOverlap);
  return passes.ToolMm * (1.0 - overlap / 100.0) * 100.0;
}

std::vector<std::vector<TFloatPoint>> IsolationPasses(const std::vector<std::vector<TFloatPoint>>& outlines,
                                                      const TIsolationPasses& passes) {
  std::vector<std::vector<TFloatPoint>> result = outlines;
  const int count = std::clamp(passes.Count, 1, kMaxIsolationPasses);
  if (count == 1 || !(passes.ToolMm > 0 && passes.ToolMm <= kMaxIsolationTool)) return result;

  ClipperLib::Paths paths;
  paths.reserve(outlines.size());
  for (const auto& outline : outlines) {
    if (outline.size() < 3) continue;
    ClipperLib::Path path;
    path.reserve(outline.size());
    for (const TFloatPoint& p : outline) path.push_back({Scaled(p.x), Scaled(p.y)});
    paths.push_back(std::move(path));
  }
  try {
    // The copper: the even-odd fill of the outlines, as oriented polygons
    // (islands one way, holes the other) for the offset.
    ClipperLib::Paths copper;
    ClipperLib::Clipper fill;
    fill.AddPaths(paths, ClipperLib::ptSubject, true);
    fill.Execute(ClipperLib::ctUnion, copper, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

    ClipperLib::ClipperOffset offset(2.0, kArcTolerance);
    offset.AddPaths(copper, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    const double step = IsolationPassStep(passes) * kScale;
    for (int k = 1; k < count; ++k) {
      ClipperLib::Paths grown;
      offset.Execute(grown, k * step);
      for (const ClipperLib::Path& path : grown) {
        std::vector<TFloatPoint> outline;
        outline.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path)
          outline.push_back({static_cast<float>(p.X / kScale), static_cast<float>(p.Y / kScale)});
        result.push_back(std::move(outline));
      }
    }
  } catch (const ClipperLib::clipperException&) {
    // Coordinates out of the clipper's range: the first pass alone.
  }
  return result;
}

}  // namespace corvane
