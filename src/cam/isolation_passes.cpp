#include "cam/isolation_passes.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {

struct TBox {
  ClipperLib::cInt Left, Bottom, Right, Top;
};

int Root(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    i = parent[static_cast<std::size_t>(i)];
  }
  return i;
}

// Groups the paths whose boxes, grown by `reach`, meet (directly or through
// others). Paths of different groups lie so far apart that their grown
// copper can neither touch nor contain one another, so each group can be
// filled and offset on its own: the clipper's work grows faster than the
// number of edges it is given. Groups keep the paths' order.
std::vector<ClipperLib::Paths> Clusters(ClipperLib::Paths paths, ClipperLib::cInt reach) {
  const int n = static_cast<int>(paths.size());
  std::vector<TBox> boxes(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    TBox b{paths[i][0].X, paths[i][0].Y, paths[i][0].X, paths[i][0].Y};
    for (const ClipperLib::IntPoint& p : paths[i]) {
      b.Left = std::min(b.Left, p.X);
      b.Right = std::max(b.Right, p.X);
      b.Bottom = std::min(b.Bottom, p.Y);
      b.Top = std::max(b.Top, p.Y);
    }
    boxes[i] = {b.Left - reach, b.Bottom - reach, b.Right + reach, b.Top + reach};
  }
  std::vector<int> order(paths.size());
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return boxes[static_cast<std::size_t>(a)].Left < boxes[static_cast<std::size_t>(b)].Left;
  });
  std::vector<int> parent(order.size());
  for (int i = 0; i < n; ++i) parent[static_cast<std::size_t>(i)] = i;
  // Sweep from left to right over the boxes still open at the current left edge.
  std::vector<int> open;
  for (int i : order) {
    const TBox& b = boxes[static_cast<std::size_t>(i)];
    std::erase_if(open, [&](int j) { return boxes[static_cast<std::size_t>(j)].Right < b.Left; });
    for (int j : open) {
      const TBox& o = boxes[static_cast<std::size_t>(j)];
      if (o.Bottom <= b.Top && b.Bottom <= o.Top) parent[static_cast<std::size_t>(Root(parent, i))] = Root(parent, j);
    }
    open.push_back(i);
  }
  std::vector<int> group(paths.size(), -1);
  std::vector<ClipperLib::Paths> clusters;
  for (int i = 0; i < n; ++i) {
    const int r = Root(parent, i);
    int& g = group[static_cast<std::size_t>(r)];
    if (g < 0) {
      g = static_cast<int>(clusters.size());
      clusters.emplace_back();
    }
    clusters[static_cast<std::size_t>(g)].push_back(std::move(paths[static_cast<std::size_t>(i)]));
  }
  return clusters;
}

// The even-odd fill of the outlines grown by each of `distances` (world units
// x kScale, > 0) with round corners, one list of outlines per distance.
// Nothing when the coordinates are out of the clipper's range.
std::optional<std::vector<std::vector<std::vector<TFloatPoint>>>> GrownCopper(
    const std::vector<std::vector<TFloatPoint>>& outlines, const std::vector<double>& distances) {
  ClipperLib::Paths paths;
  paths.reserve(outlines.size());
  for (const auto& outline : outlines) {
    if (outline.size() < 3) continue;
    ClipperLib::Path path;
    path.reserve(outline.size());
    for (const TFloatPoint& p : outline) path.push_back({Scaled(p.x), Scaled(p.y)});
    paths.push_back(std::move(path));
  }
  const double farthest = distances.empty() ? 0.0 : *std::max_element(distances.begin(), distances.end());
  // Two groups whose boxes stay this far apart cannot meet at the farthest distance.
  const auto reach = static_cast<ClipperLib::cInt>(std::ceil(farthest + 2 * kScale));
  std::vector<std::vector<std::vector<TFloatPoint>>> byDistance(distances.size());
  try {
    for (const ClipperLib::Paths& cluster : Clusters(std::move(paths), reach)) {
      // The copper: the even-odd fill of the outlines, as oriented polygons
      // (islands one way, holes the other) for the offset.
      ClipperLib::Paths copper;
      ClipperLib::Clipper fill;
      fill.AddPaths(cluster, ClipperLib::ptSubject, true);
      fill.Execute(ClipperLib::ctUnion, copper, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

      ClipperLib::ClipperOffset offset(2.0, kArcTolerance);
      offset.AddPaths(copper, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
      for (std::size_t k = 0; k < distances.size(); ++k) {
        ClipperLib::Paths grown;
        offset.Execute(grown, distances[k]);
        for (const ClipperLib::Path& path : grown) {
          std::vector<TFloatPoint> outline;
          outline.reserve(path.size());
          for (const ClipperLib::IntPoint& p : path)
            outline.push_back({static_cast<float>(p.X / kScale), static_cast<float>(p.Y / kScale)});
          byDistance[k].push_back(std::move(outline));
        }
      }
    }
  } catch (const ClipperLib::clipperException&) {
    return std::nullopt;
  }
  return byDistance;
}

}  // namespace

std::vector<std::vector<TFloatPoint>> IsolationPasses(const std::vector<std::vector<TFloatPoint>>& outlines,
                                                      const TIsolationPasses& passes) {
  std::vector<std::vector<TFloatPoint>> result = outlines;
  const int count = std::clamp(passes.Count, 1, kMaxIsolationPasses);
  if (count == 1 || !(passes.ToolMm > 0 && passes.ToolMm <= kMaxIsolationTool)) return result;

  const double step = IsolationPassStep(passes) * kScale;
  std::vector<double> distances;
  for (int k = 1; k < count; ++k) distances.push_back(k * step);
  auto byPass = GrownCopper(outlines, distances);
  // Coordinates out of the clipper's range: the first pass alone.
  if (!byPass) return result;
  for (auto& pass : *byPass)
    for (auto& outline : pass) result.push_back(std::move(outline));
  return result;
}

std::vector<std::vector<TFloatPoint>> GrowIsolationOutlines(const std::vector<std::vector<TFloatPoint>>& outlines,
                                                            double distance) {
  if (!(distance > 0 && distance <= kMaxIsolationTool * 100.0)) return outlines;
  auto grown = GrownCopper(outlines, {distance * kScale});
  if (!grown) return outlines;
  return std::move(grown->front());
}

}  // namespace corvane
