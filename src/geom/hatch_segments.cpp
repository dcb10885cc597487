#include "geom/hatch_segments.h"

#include <algorithm>
#include <cmath>

#include "core/element_fields.h"
#include "core/layers.h"
#include "core/units.h"
#include "geom/element_bounds.h"

namespace corvane {

namespace {

struct TVertex {
  int64_t along;   // the coordinate the lines are placed on (x for vertical lines)
  int64_t across;  // the other one
};

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// The lines k*s that edge p-q crosses strictly between its ends: k in first..last
// (first > last when none).
void CrossedLines(const TVertex& p, const TVertex& q, int64_t s, int64_t& first, int64_t& last) {
  const int64_t lo = std::min(p.along, q.along), hi = std::max(p.along, q.along);
  first = FloorDiv(lo, s) + 1;
  last = CeilDiv(hi, s) - 1;
}

// How many line crossings the edges of the rounded outline have at pitch s,
// along x (vertical lines) and along y.
void CountCrossings(const std::vector<TVertex>& byX, const std::vector<TVertex>& byY, int64_t s,
                    int64_t& vertical, int64_t& horizontal) {
  vertical = horizontal = 0;
  const std::size_t n = byX.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = i + 1 < n ? i + 1 : 0;
    int64_t first = 0, last = 0;
    CrossedLines(byX[i], byX[j], s, first, last);
    vertical += std::max<int64_t>(0, last - first + 1);
    CrossedLines(byY[i], byY[j], s, first, last);
    horizontal += std::max<int64_t>(0, last - first + 1);
  }
}

// Lines at along = k*s for k from first while k*s < end, cut by the polygon.
// `vertical` tells how to turn (along, across) back into points. The edges
// are swept in the order of the first line they cross; each line is cut
// with the edges active on it only, so the work grows with the crossings,
// not with lines x edges.
void CutLines(std::vector<TVertex> v, int64_t s, int64_t first, int64_t end, bool vertical,
              std::vector<THatchSegment>& out) {
  for (TVertex& p : v)
    if (p.along % s == 0) p.along += 2;
  const int64_t lastLine = CeilDiv(end, s) - 1;  // the last k with k*s < end
  if (first > lastLine) return;
  const std::size_t n = v.size();
  struct TEdge {
    int64_t first, last;  // the lines it crosses, within first..lastLine
    uint32_t from;        // the edge runs from v[from] to the next vertex
  };
  std::vector<TEdge> edges;
  for (std::size_t i = 0; i < n; ++i) {
    int64_t a = 0, b = 0;
    CrossedLines(v[i], v[i + 1 < n ? i + 1 : 0], s, a, b);
    a = std::max(a, first);
    b = std::min(b, lastLine);
    if (a <= b) edges.push_back({a, b, static_cast<uint32_t>(i)});
  }
  std::stable_sort(edges.begin(), edges.end(), [](const TEdge& x, const TEdge& y) { return x.first < y.first; });

  std::vector<const TEdge*> active;
  std::vector<int64_t> cuts;
  std::size_t next = 0;
  for (int64_t k = first; k <= lastLine;) {
    if (active.empty()) {
      if (next == edges.size()) break;
      k = std::max(k, edges[next].first);  // no line before it meets an edge
    }
    while (next < edges.size() && edges[next].first == k) active.push_back(&edges[next++]);
    const int64_t at = k * s;
    cuts.clear();
    for (const TEdge* e : active) {
      const TVertex& p = v[e->from];
      const TVertex& q = v[e->from + 1 < n ? e->from + 1 : 0];
      const double t = static_cast<double>(at - p.along) / static_cast<double>(q.along - p.along);
      cuts.push_back(Rnd(static_cast<double>(p.across) + t * static_cast<double>(q.across - p.across)));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
      const auto a = static_cast<int32_t>(at);
      const auto c0 = static_cast<int32_t>(cuts[i]), c1 = static_cast<int32_t>(cuts[i + 1]);
      if (vertical)
        out.push_back({{a, c0}, {a, c1}});
      else
        out.push_back({{c0, a}, {c1, a}});
    }
    std::erase_if(active, [k](const TEdge* e) { return e->last <= k; });
    ++k;
  }
}

}  // namespace

int32_t HatchSpacing(const TObjekt& zone) {
  const int64_t s = HatchFollowsWidth(zone) ? 2 * static_cast<int64_t>(LineWidth(zone)) : ZoneHatchPitch(zone);
  return static_cast<int32_t>(std::clamp<int64_t>(s, kMinHatchSpacing, 1'000'000'000));
}

namespace {

// The rounded vertices, as (x, y) for the vertical lines and as (y, x) for
// the horizontal ones.
void RoundedVertices(const TObjekt& zone, std::vector<TVertex>& byX, std::vector<TVertex>& byY) {
  byX.reserve(zone.Punkte.size());
  byY.reserve(zone.Punkte.size());
  for (const TFloatPoint& p : zone.Punkte) {
    const int64_t x = Rnd(p.x), y = Rnd(p.y);
    byX.push_back({x, y});
    byY.push_back({y, x});
  }
}

int64_t BoundedPitch(const TIntRect& bounds, const std::vector<TVertex>& byX, const std::vector<TVertex>& byY,
                     int64_t s) {
  const int64_t extent =
      std::max<int64_t>(int64_t{bounds.right} - bounds.left, int64_t{bounds.bottom} - bounds.top);
  int64_t m = std::max<int64_t>(1, CeilDiv(extent, s * kMaxHatchLines));
  for (;;) {
    int64_t vertical = 0, horizontal = 0;
    CountCrossings(byX, byY, s * m, vertical, horizontal);
    const int64_t most = std::max(vertical, horizontal);
    if (most <= kMaxHatchCrossings) return s * m;
    // The crossings fall about as the pitch grows.
    m *= std::max<int64_t>(2, CeilDiv(most, kMaxHatchCrossings));
  }
}

}  // namespace

int32_t HatchPitch(const TObjekt& zone, int32_t spacing) {
  const int64_t s = std::max(spacing, kMinHatchSpacing);
  if (zone.Punkte.size() < 2) return static_cast<int32_t>(s);
  std::vector<TVertex> byX, byY;
  RoundedVertices(zone, byX, byY);
  return static_cast<int32_t>(
      std::min<int64_t>(BoundedPitch(ElementBounds(zone, TLayerState{}), byX, byY, s), INT32_MAX));
}

std::vector<THatchSegment> HatchSegments(const TObjekt& zone, int32_t spacing, const std::optional<TIntRect>& limit) {
  std::vector<THatchSegment> out;
  if (zone.Punkte.size() < 2) return out;
  const TIntRect bounds = ElementBounds(zone, TLayerState{});
  std::vector<TVertex> byX, byY;
  RoundedVertices(zone, byX, byY);
  const int64_t s = BoundedPitch(bounds, byX, byY, std::max(spacing, kMinHatchSpacing));

  // Vertical lines from k = rnd(left / s) while k*s < right; a limit narrows the range.
  int64_t firstX = Rnd(static_cast<double>(bounds.left) / static_cast<double>(s));
  int64_t endX = bounds.right;
  int64_t firstY = Rnd(static_cast<double>(bounds.top) / static_cast<double>(s));
  int64_t endY = bounds.bottom;
  if (limit) {
    const TIntRect l = NormaliseRect(*limit);
    firstX = std::max(firstX, CeilDiv(l.left, s));
    endX = std::min<int64_t>(endX, static_cast<int64_t>(l.right) + 1);
    firstY = std::max(firstY, CeilDiv(l.top, s));
    endY = std::min<int64_t>(endY, static_cast<int64_t>(l.bottom) + 1);
  }
  CutLines(std::move(byX), s, firstX, endX, true, out);
  CutLines(std::move(byY), s, firstY, endY, false, out);
  return out;
}

}  // namespace corvane
