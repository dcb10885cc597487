/*
 * Tests zone hatching. A slow reference, `HatchLiterally`, intersects every edge with every hatch
 * line, and `HatchSegments` must return exactly the same segments for a table of shapes and random
 * outlines, both whole and clipped to a window. For very large or dense zones, `HatchPitch` must
 * widen the spacing to a multiple of itself so that the counts of lines and crossings stay within
 * `kMaxHatchLines` and `kMaxHatchCrossings`, and the segments must still match the reference at
 * that pitch. `Star` builds the polygon and star outlines used as test zones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "core/layers.h"
#include "core/units.h"
#include "geom/element_bounds.h"
#include "geom/hatch_segments.h"
#include "geom_test_util.h"

namespace corvane {

// Lets gtest show a segment as two points when a comparison of vectors fails.
inline void PrintTo(const THatchSegment& s, std::ostream* os) {
  *os << "(" << s.a.x << ", " << s.a.y << ")-(" << s.b.x << ", " << s.b.y << ")";
}

namespace {

using test::Zone;

// The hatch as a pass over every edge for every line, at pitch s: vertices
// rounded, those on a line moved 2 units, lines x = k*s from k = rnd(left/s)
// while k*s < right (then the same across), the distinct crossings of each
// line sorted and paired.
std::vector<THatchSegment> HatchLiterally(const TObjekt& zone, int64_t s, const std::optional<TIntRect>& limit = {}) {
  std::vector<THatchSegment> out;
  // With fewer than two points there are no edges, so nothing is hatched.
  if (zone.Punkte.size() < 2) return out;
  const TIntRect b = ElementBounds(zone, TLayerState{});
  // This is floor division for either sign: −7 / 2 gives −3 with remainder −1, and the signs
  // differ, so the result is −4.
  auto floorDiv = [](int64_t a, int64_t d) { return a / d - ((a % d != 0) && ((a < 0) != (d < 0))); };
  for (bool vertical : {true, false}) {
    std::vector<std::pair<int64_t, int64_t>> v;  // (along, across)
    for (const TFloatPoint& p : zone.Punkte)
      v.emplace_back(vertical ? Rnd(p.x) : Rnd(p.y), vertical ? Rnd(p.y) : Rnd(p.x));
    for (auto& p : v)
      if (p.first % s == 0) p.first += 2;
    int64_t k = Rnd(static_cast<double>(vertical ? b.left : b.top) / static_cast<double>(s));
    int64_t end = vertical ? b.right : b.bottom;
    if (limit) {
      const TIntRect l = NormaliseRect(*limit);
      // −floorDiv(−x, s) rounds x/s up. For a left edge of −500 at s = 37, it gives −13, the first
      // line at or right of the window.
      k = std::max(k, -floorDiv(-int64_t{vertical ? l.left : l.top}, s));
      // Adding 1 keeps a line that lies exactly on the window's far edge, since the loop runs
      // while k·s < end.
      end = std::min<int64_t>(end, int64_t{vertical ? l.right : l.bottom} + 1);
    }
    for (; k * s < end; ++k) {
      const int64_t at = k * s;
      std::vector<int64_t> cuts;
      for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& p = v[i];
        const auto& q = v[(i + 1) % v.size()];
        // The strict tests skip edges that run along the line, so the division below is never by
        // zero.
        if (!((p.first < at && at < q.first) || (q.first < at && at < p.first))) continue;
        const double t = static_cast<double>(at - p.first) / static_cast<double>(q.first - p.first);
        cuts.push_back(Rnd(static_cast<double>(p.second) + t * static_cast<double>(q.second - p.second)));
      }
      std::sort(cuts.begin(), cuts.end());
      // Duplicate crossings are dropped before pairing; if the count is odd, the last crossing is
      // left unpaired.
      cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
      for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
        const auto a = static_cast<int32_t>(at), c0 = static_cast<int32_t>(cuts[i]),
                   c1 = static_cast<int32_t>(cuts[i + 1]);
        out.push_back(vertical ? THatchSegment{{a, c0}, {a, c1}} : THatchSegment{{c0, a}, {c1, a}});
      }
    }
  }
  return out;
}

// Regular polygon (or star, with an inner radius) around (cx, cy).
std::vector<TFloatPoint> Star(double cx, double cy, double outer, double inner, int corners) {
  std::vector<TFloatPoint> p;
  for (int i = 0; i < corners; ++i) {
    // Even corners use the outer radius and odd ones the inner; an inner radius of zero or less
    // gives a regular polygon.
    const double r = (i % 2 == 0 || inner <= 0) ? outer : inner;
    // The 0.1 rad start turn keeps the first corner off the axes.
    const double a = 2 * 3.141592653589793 * i / corners + 0.1;
    p.push_back({static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a))});
  }
  return p;
}

TEST(HatchSegments, SameAsEveryEdgeForEveryLineOnATableOfZones) {
  struct Case {
    const char* what;
    std::vector<TFloatPoint> points;
    int32_t spacing;
  };
  std::vector<Case> cases = {
      {"square", {{15, -15}, {385, -15}, {385, -385}, {15, -385}}, 40},
      {"vertex on a line", {{10, -40}, {80, -130}, {150, -40}}, 40},
      {"U shape", {{10, -10}, {70, -10}, {70, -70}, {130, -70}, {130, -10}, {190, -10}, {190, -110}, {10, -110}}, 40},
      {"closing point repeated", {{0, 0}, {500, -30}, {470, -600}, {0, 0}}, 25},
      {"two points", {{0, 0}, {300, -300}}, 10},
      {"fractional vertices", {{10.5f, -10.5f}, {90.5f, -11.49f}, {89.5f, -99.5f}, {12.5f, -100.5f}}, 10},
      {"negative and positive coordinates", {{-1234, 800}, {2345, 700}, {1800, -2900}, {-900, -2000}}, 37},
      {"star", Star(5000, -5000, 4000, 1500, 40), 60},
      {"self-crossing star", Star(-3000, 2000, 2500, -1, 7), 10},
      {"many-cornered circle", Star(0, 0, 20000, -1, 720), 100},
      {"tiny spacing", {{0, 0}, {1000, -40}, {960, -1100}, {30, -900}}, 1},
  };
  // Random outlines, self-crossing included.
  std::mt19937 random(7);
  for (int r = 0; r < 30; ++r) {
    // Spacing runs from 10 to 99; the x coordinates below take quarter fractions so that rounding
    // is exercised.
    Case c{"random", {}, 10 + static_cast<int32_t>(random() % 90)};
    const int n = 3 + static_cast<int>(random() % 30);
    for (int i = 0; i < n; ++i)
      c.points.push_back({static_cast<float>(static_cast<int>(random() % 4000) - 2000) + (random() % 4) * 0.25f,
                          static_cast<float>(static_cast<int>(random() % 4000) - 2000)});
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    const TObjekt zone = Zone(c.points, 20);
    // Spacing below `kMinHatchSpacing` is raised to it, and the reference is run at that pitch.
    const int64_t s = std::max(c.spacing, kMinHatchSpacing);
    ASSERT_EQ(HatchPitch(zone, c.spacing), s) << c.what;
    EXPECT_EQ(HatchSegments(zone, c.spacing), HatchLiterally(zone, s)) << c.what;
    // The lines inside a window only, as the screen asks for them.
    const TIntRect window{-500, -3000, 700, 100};
    EXPECT_EQ(HatchSegments(zone, c.spacing, window), HatchLiterally(zone, s, window)) << c.what << " (window)";
  }
}

TEST(HatchSegments, ZonesBeyondTheBoundsGetAWiderPitch) {
  struct Case {
    const char* what;
    std::vector<TFloatPoint> points;
    int32_t spacing;
  };
  // A 100 m square at the smallest spacing would have a million lines each
  // way; a square wave of 2,000 teeth over 10 m would have 20 million
  // crossings on its horizontal lines.
  std::vector<TFloatPoint> wave;
  for (int t = 0; t < 2000; ++t) {
    // Each tooth is 500 wide: a deep slot down to −1,000,000, then a shallow top at −10, giving
    // many crossings on each horizontal line.
    wave.push_back({static_cast<float>(t * 500), -1'000'000});
    wave.push_back({static_cast<float>(t * 500), -10});
    wave.push_back({static_cast<float>(t * 500 + 250), -10});
    wave.push_back({static_cast<float>(t * 500 + 250), -999'000});
  }
  const Case cases[] = {
      {"100 m square", {{0, 0}, {10'000'000, 0}, {10'000'000, -10'000'000}, {0, -10'000'000}}, 10},
      {"square wave", wave, 10},
  };
  for (const Case& c : cases) {
    const TObjekt zone = Zone(c.points, 20);
    const int32_t pitch = HatchPitch(zone, c.spacing);
    EXPECT_GT(pitch, c.spacing) << c.what;
    EXPECT_EQ(pitch % c.spacing, 0) << c.what << ": a multiple of the spacing";
    const std::vector<THatchSegment> segments = HatchSegments(zone, c.spacing);
    // Every segment holds two crossings; both directions together.
    EXPECT_LE(static_cast<int64_t>(segments.size()), kMaxHatchCrossings) << c.what;
    std::vector<int32_t> lines;
    for (const THatchSegment& s : segments) {
      if (s.a.x == s.b.x) lines.push_back(s.a.x);
      // Vertical segments lie on an x that is a multiple of the pitch, and horizontal ones on such
      // a y.
      EXPECT_EQ((s.a.x == s.b.x ? s.a.x : s.a.y) % pitch, 0) << c.what;
    }
    // `unique` removes only adjacent repeats; this works because segments of one line come out
    // together.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    EXPECT_LE(static_cast<int64_t>(lines.size()), kMaxHatchLines) << c.what;
    // And the segments are those of the plain algorithm at that pitch.
    EXPECT_EQ(segments, HatchLiterally(zone, pitch)) << c.what;
  }
}

}  // namespace
}  // namespace corvane
