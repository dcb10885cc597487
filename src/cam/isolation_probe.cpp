/*
 * Classifies and prunes traced outlines. TOutlineShape answers inside tests with a box reject and,
 * past 32 points, a per-band edge index. ProbePoint uses it to find a point just inside an
 * outline, and TCopperTest says whether that point is copper. KeptOutlines decides from those
 * results, and OptimizeOutlines runs them in that order. Shapes only view point lists, which must
 * outlive them.
 */
#include "cam/isolation_probe.h"

#include <algorithm>

#include "core/layers.h"
#include "geom/element_bounds.h"
#include "geom/element_region.h"

namespace corvane {

namespace {

// Outlines up to this many points test every edge.
constexpr std::size_t kBandlessPoints = 32;
// Bands stop being refined when their edge lists would exceed this many
// entries per point.
constexpr std::size_t kBandEntriesPerPoint = 16;

}  // namespace

TOutlineShape::TOutlineShape(std::span<const TIntPoint> points) : points_(points) {
  if (points_.empty()) return;
  box_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (TIntPoint p : points_)
    box_ = {std::min(box_.left, p.x), std::min(box_.top, p.y), std::max(box_.right, p.x), std::max(box_.bottom, p.y)};
  const std::size_t n = points_.size();
  if (n <= kBandlessPoints) return;
  // Bands start near one per 8 points (1 to 4096); the loop doubles their height until the index
  // holds at most 16 entries per point or one band is left. For example, 100 points over height
  // 1000 give 12 bands of 84.
  const int64_t height = int64_t{box_.bottom} - box_.top + 1;
  int64_t bands = std::clamp<int64_t>(static_cast<int64_t>(n / 8), 1, 4096);
  int64_t bandHeight = std::max<int64_t>(1, (height + bands - 1) / bands);
  for (;;) {
    bands = (height + bandHeight - 1) / bandHeight;
    std::vector<uint32_t> counts(static_cast<std::size_t>(bands) + 1, 0);
    std::size_t total = 0;
    auto forBands = [&](std::size_t k, auto&& f) {
      const TIntPoint a = points_[k], b = points_[(k + 1) % n];
      if (a.y == b.y) return;
      const int64_t lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      // An edge joins every band its half-open y range [lo, hi) touches, the same range Inside
      // counts: an edge from y = top to top + 200 lies in bands 0 to 2.
      for (int64_t band = (lo - box_.top) / bandHeight; band <= (hi - 1 - box_.top) / bandHeight; ++band)
        f(static_cast<std::size_t>(band));
    };
    for (std::size_t k = 0; k < n; ++k)
      forBands(k, [&](std::size_t band) {
        ++counts[band];
        ++total;
      });
    if (total > kBandEntriesPerPoint * n && bands > 1) {
      bandHeight *= 2;
      continue;
    }
    // Counting sort: prefix sums give each band's start, then each edge goes to its band's next
    // free slot; the last entry holds the total.
    bandStart_.assign(counts.size(), 0);
    uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
      bandStart_[i] = sum;
      sum += counts[i];
    }
    bandStart_.back() = sum;
    bandEdges_.resize(sum);
    std::vector<uint32_t> fill(bandStart_.begin(), bandStart_.end() - 1);
    for (std::size_t k = 0; k < n; ++k)
      forBands(k, [&](std::size_t band) { bandEdges_[fill[band]++] = static_cast<uint32_t>(k); });
    bandHeight_ = bandHeight;
    return;
  }
}

bool TOutlineShape::Inside(TIntPoint p) const {
  const std::size_t n = points_.size();
  // Nothing at or beyond the bottom or right bound can have a crossing to its right, and this
  // check keeps the band index in range.
  if (n < 3 || p.y < box_.top || p.y >= box_.bottom || p.x >= box_.right) return false;
  bool inside = false;
  auto edge = [&](std::size_t k) {
    TIntPoint lo = points_[k], hi = points_[k + 1 == n ? 0 : k + 1];
    if (lo.y == hi.y) return;
    if (lo.y > hi.y) std::swap(lo, hi);
    if (p.y < lo.y || p.y >= hi.y) return;
    const int64_t cross = (int64_t{hi.x} - lo.x) * (int64_t{p.y} - lo.y) - (int64_t{p.x} - lo.x) * (int64_t{hi.y} - lo.y);
    // With the edge pointing upward, a positive cross product puts p on its left, so the edge
    // meets the ray going right.
    if (cross > 0) inside = !inside;
  };
  if (bandHeight_ == 0) {
    for (std::size_t k = 0; k < n; ++k) edge(k);
  } else {
    const std::size_t band = static_cast<std::size_t>((int64_t{p.y} - box_.top) / bandHeight_);
    for (uint32_t i = bandStart_[band]; i < bandStart_[band + 1]; ++i) edge(bandEdges_[i]);
  }
  return inside;
}

std::optional<TIntPoint> ProbePoint(std::span<const TIntPoint> points, const TOutlineShape& shape) {
  auto insideWithNeighbours = [&](TIntPoint c) {
    return shape.Inside(c) && shape.Inside({c.x - 3, c.y + 3}) && shape.Inside({c.x + 3, c.y + 3}) &&
           shape.Inside({c.x + 3, c.y - 3}) && shape.Inside({c.x - 3, c.y - 3});
  };
  // The distance loop is outermost, so a candidate 4 units from any point wins over a farther one
  // at the first point.
  for (int32_t e = 4; e <= 23; ++e) {
    for (TIntPoint p : points) {
      const TIntPoint candidates[8] = {{p.x - e, p.y - e}, {p.x - e, p.y + e}, {p.x + e, p.y - e}, {p.x + e, p.y + e},
                                       {p.x + e, p.y},     {p.x, p.y + e},     {p.x - e, p.y},     {p.x, p.y - e}};
      for (TIntPoint c : candidates)
        if (insideWithNeighbours(c)) return c;
    }
  }
  return std::nullopt;
}

namespace {

std::vector<TIntRect> BoundsOf(const std::vector<const TObjekt*>& elements) {
  const TLayerState noPlane;  // no ground plane: no spokes
  std::vector<TIntRect> boxes;
  boxes.reserve(elements.size());
  for (const TObjekt* e : elements) boxes.push_back(ElementBounds(*e, noPlane));
  return boxes;
}

}  // namespace

TCopperTest::TCopperTest(std::vector<const TObjekt*> elements)
    : elements_(std::move(elements)), grid_(BoundsOf(elements_)), regions_(elements_.size()) {}

TCopperTest::~TCopperTest() = default;

bool TCopperTest::Contains(TIntPoint p) {
  grid_.Query(p, hits_);
  for (uint32_t i : hits_) {
    // Each region is built at most once, on the first query that hits its box, then reused.
    if (!regions_[i]) regions_[i] = std::make_unique<Area>(ElementRegion(*elements_[i]));
    if (regions_[i]->Contains(p)) return true;
  }
  return false;
}

std::vector<std::size_t> KeptOutlines(const std::vector<TIsolationPolygon>& outlines,
                                      const std::vector<TOutlineClass>& classes) {
  const std::size_t n = outlines.size();
  std::vector<TOutlineShape> shapes;
  shapes.reserve(n);
  std::vector<TIntRect> boxes;
  boxes.reserve(n);
  for (const TIsolationPolygon& o : outlines) {
    shapes.emplace_back(o);
    boxes.push_back(shapes.back().Bounds());
  }
  const TBoxGrid grid(boxes);

  // The containers of every outline with a probe, ascending.
  std::vector<std::vector<uint32_t>> containers(n);
  std::vector<uint32_t> candidates;
  for (std::size_t a = 0; a < n; ++a) {
    if (!classes[a].probe) continue;
    grid.Query(*classes[a].probe, candidates);
    // Outlines without a probe get no containers but can still be containers.
    for (uint32_t b : candidates)
      if (b != a && RectContainsRect(boxes[b], boxes[a]) && shapes[b].Inside(*classes[a].probe))
        containers[a].push_back(b);
  }

  std::vector<std::size_t> kept;
  for (std::size_t a = 0; a < n; ++a) {
    if (classes[a].value == -1) continue;
    const std::vector<uint32_t>& own = containers[a];
    bool removed = false;
    if (!own.empty()) {
      uint32_t innermost = own.front();
      for (uint32_t b : own)
        if (containers[b].size() > containers[innermost].size()) innermost = b;
      // A hole (0) inside an island (1) stays; a loop whose probe is copper inside that island (1
      // in 1) goes. A -1 container never matches, so it removes nothing.
      removed = classes[innermost].value == classes[a].value;
    }
    if (!removed) kept.push_back(a);
  }
  return kept;
}

std::vector<TIsolationPolygon> OptimizeOutlines(std::vector<TIsolationPolygon> outlines, TCopperTest& copper,
                                                TIsolationProgress* progress) {
  const std::size_t n = outlines.size();
  if (progress) progress->Step(TIsolationStep::Optimize, static_cast<int64_t>(n));
  std::vector<TOutlineClass> classes(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The shape views outlines[i] only; outlines are moved out only after KeptOutlines is done
    // with its own shapes over them.
    const TOutlineShape shape(outlines[i]);
    classes[i].probe = ProbePoint(outlines[i], shape);
    if (classes[i].probe) classes[i].value = copper.Contains(*classes[i].probe) ? 1 : 0;
    if (progress) progress->Position(static_cast<int64_t>(i + 1));
  }
  std::vector<TIsolationPolygon> kept;
  for (std::size_t i : KeptOutlines(outlines, classes)) kept.push_back(std::move(outlines[i]));
  return kept;
}

}  // namespace corvane
