// The outlines against independent computations on random boards:
//  - the union (steps 2-4) against a scanline of the element polygons under
//    the non-zero rule;
//  - the whole computation against the literal optimization step: plain
//    even-odd tests over every edge, every element's region, every pair of
//    outlines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "cam/isolation_outlines.h"
#include "cam/isolation_polygons.h"
#include "cam/isolation_union.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_region.h"
#include "geom/grow_shrink.h"
#include "isolation_random_board.h"

namespace corvane {
namespace {

using TPolygons = std::vector<TIsolationPolygon>;
using TIntervals = std::vector<std::pair<double, double>>;

// The crossings of the row y (never a vertex's y) with the polygons' edges:
// x and the edge's direction (+1 up, -1 down).
std::vector<std::pair<double, int>> Crossings(const TPolygons& polygons, double y) {
  // y is always a half-integer row, so no integer vertex lies on it; an edge counts only if its
  // ends lie on opposite sides, which also skips horizontal edges. Sorting puts the crossings in x
  // order for the sweeps.
  std::vector<std::pair<double, int>> xs;
  for (const TIsolationPolygon& p : polygons)
    for (std::size_t i = 0; i < p.size(); ++i) {
      const TIntPoint a = p[i], b = p[(i + 1) % p.size()];
      if ((a.y < y) == (b.y < y)) continue;
      xs.emplace_back(a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y), b.y > a.y ? 1 : -1);
    }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Non-zero rule: an interval opens where the winding count leaves zero and closes where it returns
// to zero. Two overlapping squares over [0,4] and [2,6] run the count 0, ±1, ±2, ±1, 0 and give
// one interval, [0,6].
TIntervals NonZeroRow(const TPolygons& polygons, double y) {
  TIntervals out;
  int winding = 0;
  double start = 0;
  for (auto [x, dir] : Crossings(polygons, y)) {
    const int before = winding;
    winding += dir;
    if (before == 0 && winding != 0) start = x;
    if (before != 0 && winding == 0) out.emplace_back(start, x);
  }
  return out;
}

// Even-odd rule: pairs consecutive crossings; with an odd count the last crossing stays unpaired.
TIntervals EvenOddRow(const TPolygons& polygons, double y) {
  TIntervals out;
  const auto xs = Crossings(polygons, y);
  for (std::size_t i = 0; i + 1 < xs.size(); i += 2) out.emplace_back(xs[i].first, xs[i + 1].first);
  return out;
}

// Length of the row covered by exactly one of the two interval lists.
double XorLength(const TIntervals& a, const TIntervals& b) {
  // Sweeps the sorted ends and adds each stretch where just one list is inside: a = [0,4] and b =
  // [1,5] give 1 + 1 = 2.
  std::vector<std::pair<double, int>> events;  // 1: toggles a, 2: toggles b
  for (auto [l, r] : a) events.insert(events.end(), {{l, 1}, {r, 1}});
  for (auto [l, r] : b) events.insert(events.end(), {{l, 2}, {r, 2}});
  std::sort(events.begin(), events.end());
  bool inA = false, inB = false;
  double last = 0, length = 0;
  for (auto [x, which] : events) {
    if (inA != inB) length += x - last;
    last = x;
    (which == 1 ? inA : inB) = !(which == 1 ? inA : inB);
  }
  return length;
}

double Length(const TIntervals& a) {
  double s = 0;
  for (auto [l, r] : a) s += r - l;
  return s;
}

// Used as the bound on the xor length: on average at most one unit of disagreement per unit of
// outline.
double Perimeter(const TPolygons& polygons) {
  double s = 0;
  for (const TIsolationPolygon& p : polygons)
    for (std::size_t i = 0; i < p.size(); ++i) {
      const TIntPoint a = p[i], b = p[(i + 1) % p.size()];
      s += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    }
  return s;
}

// The elements step one uses: on the layer, no keep-out, selected when only the selection counts,
// no single-line text, and no pad whose Mass1, less half the width, rounds to its Mass2 (with w =
// 20, Mass1 50 and Mass2 40: 50 - 10 = 40, so it is left out).
bool TakesPart(const TObjekt& e, const TIsolationOptions& o, int32_t w) {
  if (!OnLayer(e, o.Layer) || e.Sperrflaeche || (o.SelectedOnly && !e.Markiert)) return false;
  if (e.Typ == otText && MilledAsSingleLine(e, o)) return false;
  return !(e.Typ == otLoetauge && Rnd(e.Mass1) - Rnd(w / 2.0) == Rnd(e.Mass2));
}

// The elements of the board as the computation sees them: grown copies of E.
std::vector<TObjekt> GrownElements(const TPlatine& board, const TIsolationOptions& o) {
  // Copies every element so indices still match board.Elemente, and grows only those that take
  // part under SelectedOnly.
  std::vector<TObjekt> out;
  for (const TObjekt& e : board.Elemente) {
    out.push_back(e);
    if (!o.SelectedOnly || e.Markiert) GrowElement(out.back(), o.MillingWidth);
  }
  return out;
}

TPolygons StepOnePolygons(const std::vector<TObjekt>& elements, const TPlatine& board, const TIsolationOptions& o) {
  TPolygons polygons;
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (TakesPart(elements[i], o, o.MillingWidth) && (!o.SelectedOnly || board.Elemente[i].Markiert))
      for (auto& p : ElementPolygons(elements[i])) polygons.push_back(std::move(p));
  return polygons;
}

TIsolationOptions RandomOptions(std::mt19937& rng) {
  // Layer C2 one round in four, no milling width half the time, SelectedOnly one round in four.
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TIsolationOptions o;
  o.Layer = uni(0, 3) == 0 ? lyC2 : lyC1;
  o.MillingWidth = uni(0, 1) ? 0 : uni(1, 40);
  o.TextSingle = uni(0, 1);
  o.MarkedTextSingle = uni(0, 1);
  o.SelectedOnly = uni(0, 3) == 0;
  return o;
}

TEST(IsolationOracle, UnionBoundaryEnclosesExactlyTheUnionOfTheElementPolygons) {
  // A fixed seed makes every run draw the same boards.
  std::mt19937 rng(20261213);
  int nonTrivial = 0;
  for (int round = 0; round < 24; ++round) {
    const TPlatine board = RandomIsolationBoard(rng, 14);
    const TIsolationOptions o = RandomOptions(rng);
    const TPolygons polygons = StepOnePolygons(GrownElements(board, o), board, o);
    const TPolygons outlines = UnionOutlines(polygons, nullptr);
    if (polygons.empty()) {
      EXPECT_TRUE(outlines.empty());
      continue;
    }
    int32_t lo = polygons[0][0].y, hi = lo;
    for (const auto& p : polygons)
      for (TIntPoint q : p) lo = std::min(lo, q.y), hi = std::max(hi, q.y);
    double area = 0, difference = 0;
    // Rows run from two below to two above the polygons and are sampled at y + 0.5, so no row
    // passes through a vertex.
    for (int32_t y = lo - 2; y <= hi + 2; ++y) {
      const TIntervals expected = NonZeroRow(polygons, y + 0.5), actual = EvenOddRow(outlines, y + 0.5);
      area += Length(expected);
      difference += XorLength(expected, actual);
    }
    const double perimeter = Perimeter(outlines);
    EXPECT_LE(difference, perimeter * 1.0) << "round " << round << " area " << area;
    if (area > 0) ++nonTrivial;
    for (const auto& outline : outlines) {
      EXPECT_GE(outline.size(), 3u);
      for (std::size_t i = 0; i < outline.size(); ++i) EXPECT_NE(outline[i], outline[(i + 1) % outline.size()]);
    }
  }
  // At least 20 of the 24 rounds must have copper to compare, so empty boards cannot pass the
  // check.
  EXPECT_GE(nonTrivial, 20);
}

// --- The literal optimization step ---

bool LiteralInside(const TIsolationPolygon& o, TIntPoint p) {
  // Half-open range [min y, max y): a vertex shared by two edges is counted once and horizontal
  // edges are never counted; only crossings strictly to the right of p toggle.
  bool inside = false;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const TIntPoint a = o[i], b = o[(i + 1) % o.size()];
    if (p.y < std::min(a.y, b.y) || p.y >= std::max(a.y, b.y)) continue;
    const double x = a.x + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
    if (x > p.x) inside = !inside;
  }
  return inside;
}

std::optional<TIntPoint> LiteralProbe(const TIsolationPolygon& o) {
  // Tries offsets 4 to 23 around each vertex in eight directions and takes the first point that is
  // inside together with its four diagonal neighbours 3 units away, so the probe lies clearly
  // within the outline; an outline too thin for that gets no probe.
  for (int e = 4; e <= 23; ++e)
    for (TIntPoint p : o) {
      const TIntPoint c[8] = {{p.x - e, p.y - e}, {p.x - e, p.y + e}, {p.x + e, p.y - e}, {p.x + e, p.y + e},
                              {p.x + e, p.y},     {p.x, p.y + e},     {p.x - e, p.y},     {p.x, p.y - e}};
      for (TIntPoint q : c)
        if (LiteralInside(o, q) && LiteralInside(o, {q.x - 3, q.y + 3}) && LiteralInside(o, {q.x + 3, q.y + 3}) &&
            LiteralInside(o, {q.x + 3, q.y - 3}) && LiteralInside(o, {q.x - 3, q.y - 3}))
          return q;
    }
  return std::nullopt;
}

TIntRect Box(const TIsolationPolygon& o) {
  TIntRect r{o[0].x, o[0].y, o[0].x, o[0].y};
  for (TIntPoint p : o) r = UnionRect(r, {p.x, p.y, p.x, p.y});
  return r;
}

TPolygons LiteralOptimize(const TPolygons& outlines, const std::vector<TObjekt>& elements,
                          const TIsolationOptions& o) {
  const std::size_t n = outlines.size();
  std::vector<std::optional<TIntPoint>> probe(n);
  // Class 1 means the probe lies in the region of some participating element, that is copper; 0
  // means it lies outside all of them; -1 means there is no probe, and the outline is dropped.
  std::vector<int> cls(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    probe[i] = LiteralProbe(outlines[i]);
    if (!probe[i]) continue;
    cls[i] = 0;
    for (const TObjekt& e : elements)
      if (OnLayer(e, o.Layer) && !e.Sperrflaeche && !(e.Typ == otText && MilledAsSingleLine(e, o)) &&
          ElementRegion(e).Contains(*probe[i]))
        cls[i] = 1;
  }
  std::vector<std::vector<std::size_t>> containers(n);
  // b contains a when a's box fits in b's and a's probe is inside b; the box test spares most
  // point tests.
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      if (a != b && probe[a] && RectContainsRect(Box(outlines[b]), Box(outlines[a])) &&
          LiteralInside(outlines[b], *probe[a]))
        containers[a].push_back(b);
  TPolygons kept;
  for (std::size_t a = 0; a < n; ++a) {
    if (cls[a] == -1) continue;
    // The innermost container is the one that has the most containers of its own.
    std::optional<std::size_t> innermost;
    for (std::size_t b : containers[a])
      if (!innermost || containers[b].size() > containers[*innermost].size()) innermost = b;
    // An outline inside another of the same class adds nothing. A pad in a zone is copper in
    // copper and goes, while a ring's inner circle (class 0 in class 1) and a pad in its hole
    // (class 1 in class 0) both stay.
    if (innermost && cls[*innermost] == cls[a]) continue;
    kept.push_back(outlines[a]);
  }
  return kept;
}

TEST(IsolationOracle, OutlinesAreTheUnionBoundaryOptimizedByTheLiteralRule) {
  std::mt19937 rng(7);
  std::size_t removed = 0, kept = 0;
  for (int round = 0; round < 24; ++round) {
    const TPlatine board = RandomIsolationBoard(rng, 14);
    const TIsolationOptions o = RandomOptions(rng);
    const std::vector<TObjekt> grown = GrownElements(board, o);
    const TPolygons all = UnionOutlines(StepOnePolygons(grown, board, o), nullptr);
    const TPolygons expected = LiteralOptimize(all, grown, o);

    const std::vector<TIsolationOutline> actual = ComputeIsolationOutlines(board, o);
    ASSERT_EQ(actual.size(), expected.size()) << "round " << round;
    for (std::size_t i = 0; i < actual.size(); ++i) {
      TIsolationPolygon points;
      // The float points are cut to integers so they compare with the integer union outlines point
      // for point, in the same order.
      for (TFloatPoint p : actual[i]) points.push_back({static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)});
      EXPECT_EQ(points, expected[i]) << "round " << round << " outline " << i;
    }
    removed += all.size() - expected.size();
    kept += expected.size();
  }
  // The boards exercise both sides of the rule.
  EXPECT_GT(removed, 5u);
  EXPECT_GT(kept, 100u);
}

}  // namespace
}  // namespace corvane
