/*
 * Tests the isolation-pass generator. A count of 1 or less, or a tool width that is not positive,
 * returns the input outlines as given. Otherwise the further passes follow the input, each grown
 * outward from the even-odd filled copper by k times the step, where the step is the tool width
 * less the overlap, times 100. The local helpers measure a point's distance to the nearest edge
 * and its even-odd containment, so each grown point can be checked against its offset. A reference
 * made in one Clipper union-and-offset run is compared shape by shape with the grouped computation
 * on random layouts.
 */
#include "cam/isolation_passes.h"

#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace corvane {
namespace {

using Outline = std::vector<TFloatPoint>;

Outline Rect(float l, float b, float r, float t) { return {{l, b}, {r, b}, {r, t}, {l, t}}; }

// Projects p onto ab and clamps t to [0, 1], so points beyond an end measure to that end; a
// zero-length segment uses t = 0, the distance to a. Example: p = (2, 1), a = (0, 0), b = (1, 0)
// gives t = 2, clamped to 1, so the distance is 1.
double SegmentDistance(TFloatPoint p, TFloatPoint a, TFloatPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = dx * dx + dy * dy;
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The distance of a point from the nearest edge of any of the outlines.
double Distance(TFloatPoint p, const std::vector<Outline>& outlines) {
  // With no outlines the result stays infinite.
  double best = std::numeric_limits<double>::infinity();
  // The modulo joins the last point back to the first, so the closing edge is measured too.
  for (const Outline& o : outlines)
    for (std::size_t i = 0; i < o.size(); ++i) best = std::min(best, SegmentDistance(p, o[i], o[(i + 1) % o.size()]));
  return best;
}

// Inside the even-odd fill of the outlines.
bool Inside(TFloatPoint p, const std::vector<Outline>& outlines) {
  bool in = false;
  // j trails i, so every edge is visited, including the closing one. The y test skips horizontal
  // edges before the division, and each crossing right of p toggles the result; an empty outline
  // runs no iteration.
  for (const Outline& o : outlines)
    for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
      if ((o[i].y > p.y) != (o[j].y > p.y) &&
          p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
        in = !in;
  return in;
}

TIsolationPasses Passes(int count, double tool, double overlap = 0) {
  TIsolationPasses p;
  p.Count = count;
  p.ToolMm = tool;
  p.OverlapPercent = overlap;
  return p;
}

TEST(IsolationPasses, OnePassIsTheInputUnchanged) {
  // A two-point outline and an empty one are included, so the no-pass cases must return even these
  // unchanged.
  const std::vector<Outline> input{Rect(0, 0, 1000, 1000), {{5.5f, 7.25f}, {9, 9}}, {}};
  EXPECT_EQ(IsolationPasses(input, Passes(1, 0.2)), input);
  EXPECT_EQ(IsolationPasses(input, Passes(0, 0.2)), input);   // counts below 1 are one pass
  EXPECT_EQ(IsolationPasses(input, Passes(3, 0)), input);     // no tool width: no further pass
  EXPECT_EQ(IsolationPasses(input, Passes(3, -1)), input);
}

TEST(IsolationPasses, StepIsTheToolLessTheOverlap) {
  EXPECT_DOUBLE_EQ(IsolationPassStep(Passes(2, 0.2)), 20);
  EXPECT_DOUBLE_EQ(IsolationPassStep(Passes(2, 0.2, 50)), 10);
  // 95 % is cut to 90 %: 0.2 x 100 x (1 - 0.9) = 2.
  EXPECT_DOUBLE_EQ(IsolationPassStep(Passes(2, 0.2, 95)), 2);  // the overlap is limited to 90 %
}

// Every further pass lies outside the copper at k x step from it, and the
// pass before it is kept first and unchanged.
TEST(IsolationPasses, FurtherPassesLieAtTheirOffsetOutsideTheCopper) {
  const std::vector<Outline> square{Rect(0, 0, 1000, 1000)};
  for (const auto& [tool, overlap] : {std::pair{0.2, 0.0}, std::pair{0.4, 25.0}}) {
    const auto all = IsolationPasses(square, Passes(3, tool, overlap));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], square[0]);
    // Example: tool 0.4 and overlap 25 give a step of 0.4 x 0.75 x 100 = 30, so pass 2 lies 60
    // out.
    const double step = tool * (1 - overlap / 100) * 100;
    for (int k = 1; k <= 2; ++k) {
      const Outline& pass = all[static_cast<std::size_t>(k)];
      // The rounded corners add points beyond the square's four.
      ASSERT_GE(pass.size(), 8u);
      float left = 1e9f, right = -1e9f;
      for (const TFloatPoint& p : pass) {
        EXPECT_NEAR(Distance(p, square), k * step, 0.3) << k << ": " << p.x << "," << p.y;
        EXPECT_FALSE(Inside(p, square));
        left = std::min(left, p.x);
        right = std::max(right, p.x);
      }
      // The flat sides move out by exactly k x step, so the extreme x is held tightly, while the
      // distance check allows 0.3 for arc chords.
      EXPECT_NEAR(left, -k * step, 0.01);
      EXPECT_NEAR(right, 1000 + k * step, 0.01);
    }
  }
}

TEST(IsolationPasses, TheHoleOfARingShrinksAwayFromTheCopper) {
  // Copper: the square less the hole (even-odd of the two outlines).
  const std::vector<Outline> ring{Rect(0, 0, 1000, 1000), Rect(300, 300, 700, 700)};
  // The step is 50, so the hole shrinks from 300..700 to 350..650; the output holds 2 input
  // outlines and 2 grown ones.
  const auto all = IsolationPasses(ring, Passes(2, 0.5));
  ASSERT_EQ(all.size(), 4u);
  int inHole = 0;
  for (std::size_t i = 2; i < all.size(); ++i) {
    // A pass is taken as the hole's when its first point lies strictly inside the outer square;
    // the grown outer outline lies wholly outside.
    const bool hole = all[i][0].x > 0 && all[i][0].x < 1000 && all[i][0].y > 0 && all[i][0].y < 1000;
    inHole += hole;
    for (const TFloatPoint& p : all[i]) {
      EXPECT_NEAR(Distance(p, ring), 50, 0.3);
      EXPECT_FALSE(Inside(p, ring));
      if (hole) {
        EXPECT_TRUE(p.x >= 350 - 0.01 && p.x <= 650 + 0.01 && p.y >= 350 - 0.01 && p.y <= 650 + 0.01);
      }
    }
  }
  EXPECT_EQ(inHole, 1);
}

TEST(IsolationPasses, PassesThatTouchMergeIntoOne) {
  const struct {
    float gap;
    std::size_t outlinesOfPass1;
  } cases[] = {{30, 1}, {39, 1}, {41, 2}, {100, 2}};
  for (const auto& c : cases) {
    const std::vector<Outline> two{Rect(0, 0, 500, 500), Rect(500 + c.gap, 0, 1000 + c.gap, 500)};
    const auto all = IsolationPasses(two, Passes(2, 0.2));  // grown by 20 each: they meet below a gap of 40
    EXPECT_EQ(all.size(), 2 + c.outlinesOfPass1) << "gap " << c.gap;
  }
}

TEST(IsolationPasses, DamagedCoordinatesDoNotStopTheFirstPass) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float huge = std::numeric_limits<float>::max();
  // NaN and float max coordinates in the first outline must not keep the ordinary second square
  // from coming through unchanged.
  const std::vector<Outline> input{{{nan, 0}, {huge, 0}, {huge, huge}, {-huge, 5}}, Rect(0, 0, 100, 100)};
  const auto all = IsolationPasses(input, Passes(3, 0.2));
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[1], input[1]);
}

TEST(IsolationPasses, GrownOutlinesLieAtTheDistanceOutsideTheCopperAndBadDistancesChangeNothing) {
  // A square with a square hole: the outer edge moves out, the hole's edge moves in.
  const std::vector<Outline> copper{Rect(0, 0, 100, 100), Rect(40, 40, 60, 60)};
  const auto grown = GrowIsolationOutlines(copper, 5);
  ASSERT_EQ(grown.size(), 2u);
  for (const Outline& o : grown)
    for (const TFloatPoint& p : o) {
      EXPECT_NEAR(Distance(p, copper), 5, 0.3) << p.x << "," << p.y;
      EXPECT_FALSE(Inside(p, copper)) << p.x << "," << p.y;
    }
  // Zero, negative, NaN and very large distances all return the copper as given.
  for (double bad : {0.0, -5.0, std::nan(""), 1e6}) EXPECT_EQ(GrowIsolationOutlines(copper, bad), copper) << bad;
}

// The passes of all outlines filled and grown in one clipper run, as the
// grouped computation must reproduce it.
std::vector<Outline> OneRunPasses(const std::vector<Outline>& outlines, const TIsolationPasses& passes) {
  ClipperLib::Paths paths;
  for (const Outline& o : outlines) {
    ClipperLib::Path path;
    // Scales by 100 and rounds to Clipper's integers, the same factor the step carries.
    for (const TFloatPoint& p : o) path.push_back({std::llround(p.x * 100.0), std::llround(p.y * 100.0)});
    paths.push_back(path);
  }
  ClipperLib::Paths copper;
  ClipperLib::Clipper fill;
  fill.AddPaths(paths, ClipperLib::ptSubject, true);
  // The even-odd union merges overlapping outlines and turns nested ones into holes, as the tested
  // code's fill does.
  fill.Execute(ClipperLib::ctUnion, copper, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  ClipperLib::ClipperOffset offset(2.0, 25);
  offset.AddPaths(copper, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
  std::vector<Outline> result = outlines;
  for (int k = 1; k < passes.Count; ++k) {
    ClipperLib::Paths grown;
    // One offset object serves all passes; each delta is measured from the filled copper, not from
    // the previous pass.
    offset.Execute(grown, k * IsolationPassStep(passes) * 100.0);
    for (const ClipperLib::Path& path : grown) {
      Outline o;
      for (const ClipperLib::IntPoint& p : path) o.push_back({float(p.X / 100.0), float(p.Y / 100.0)});
      result.push_back(o);
    }
  }
  return result;
}

// An outline compared by its area and bounds, whatever its first point.
struct Shape {
  // Sorted by area, then bounds, so output order and start point do not matter.
  long long area, left, bottom, right, top;
  auto operator<=>(const Shape&) const = default;
};
std::vector<Shape> Shapes(const std::vector<Outline>& outlines) {
  std::vector<Shape> shapes;
  for (const Outline& o : outlines) {
    double a = 0;
    // Reads o[0], so every outline needs at least one point.
    float l = o[0].x, r = o[0].x, b = o[0].y, t = o[0].y;
    for (std::size_t i = 0; i < o.size(); ++i) {
      const TFloatPoint p = o[i], q = o[(i + 1) % o.size()];
      // Shoelace sum; its sign follows the outline's direction, so the direction counts too.
      a += double(p.x) * q.y - double(q.x) * p.y;
      l = std::min(l, p.x), r = std::max(r, p.x), b = std::min(b, p.y), t = std::max(t, p.y);
    }
    shapes.push_back({std::llround(a / 2), std::lround(l), std::lround(b), std::lround(r), std::lround(t)});
  }
  std::sort(shapes.begin(), shapes.end());
  return shapes;
}

TEST(IsolationPasses, GroupsOfDistantCopperGiveTheSamePassesAsOneRun) {
  // Squares, rings (a square with a square hole) and islands inside holes,
  // some close enough for their passes to merge.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> cell(0, 29), size(50, 400), gap(0, 3);
  for (int round = 0; round < 8; ++round) {
    std::vector<Outline> outlines;
    for (int i = 0; i < 40; ++i) {
      // Columns lie 500 apart, shifted by up to 60, and sizes reach 400, so gaps can fall to 40.
      // With a step of 0.3 x 0.9 x 100 = 27, the second pass lies 54 out and neighbouring passes
      // can merge.
      const float x = float(cell(random) * 500 + gap(random) * 20), y = float(cell(random) * 500);
      const float s = float(size(random));
      outlines.push_back(Rect(x, y, x + s, y + s));
      // Every third large square gets a hole inset by 40, and over 300 an island inset by 100
      // inside that hole.
      if (s > 200 && i % 3 == 0) {
        outlines.push_back(Rect(x + 40, y + 40, x + s - 40, y + s - 40));
        if (s > 300) outlines.push_back(Rect(x + 100, y + 100, x + s - 100, y + s - 100));
      }
    }
    const TIsolationPasses passes = Passes(3, 0.3, 10);
    EXPECT_EQ(Shapes(IsolationPasses(outlines, passes)), Shapes(OneRunPasses(outlines, passes))) << round;
  }
}

}  // namespace
}  // namespace corvane
