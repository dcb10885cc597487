#include "cam/isolation_probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "cam/isolation_box_grid.h"
#include "isolation_fixtures.h"

namespace corvane {
namespace {

using P = TIsolationPolygon;

P Square(int32_t left, int32_t bottom, int32_t size) {
  return {{left, bottom}, {left + size, bottom}, {left + size, bottom + size}, {left, bottom + size}};
}

// Even-odd, ray to the right, edges counted over [min, max) of their y.
bool PlainInside(const P& o, TIntPoint p) {
  bool inside = false;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const TIntPoint a = o[i], b = o[(i + 1) % o.size()];
    if (p.y < std::min(a.y, b.y) || p.y >= std::max(a.y, b.y)) continue;
    const double x = a.x + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
    if (x > p.x) inside = !inside;
  }
  return inside;
}

TEST(IsolationProbe, InsideFollowsTheHalfOpenRuleOnEdgesAndCorners) {
  const P s = Square(0, 0, 100);
  const TOutlineShape shape(s);
  struct TCase {
    TIntPoint p;
    bool inside;
  };
  for (TCase c : {TCase{{50, 50}, true}, TCase{{0, 50}, true}, TCase{{100, 50}, false}, TCase{{50, 0}, true},
                  TCase{{50, 100}, false}, TCase{{0, 0}, true}, TCase{{-1, 50}, false}, TCase{{50, -1}, false}})
    EXPECT_EQ(shape.Inside(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(IsolationProbe, LongOutlinesAnswerLikeThePlainTestEverywhere) {
  // A star of many points, wiggling so that rows cross it many times, with
  // long horizontal and vertical edges in between.
  std::mt19937 rng(3);
  for (int round = 0; round < 4; ++round) {
    P star;
    const int n = 200 + 400 * round;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      const double r = 1000 + (i % 2 ? 300 : 0) + std::uniform_int_distribution<int>(0, 200)(rng);
      star.push_back({static_cast<int32_t>(std::lround(r * std::cos(a))), static_cast<int32_t>(std::lround(r * std::sin(a)))});
      if (i % 50 == 0) star.push_back({star.back().x + 500, star.back().y});
    }
    const TOutlineShape shape(star);
    std::uniform_int_distribution<int> coord(-1700, 1700);
    for (int k = 0; k < 4000; ++k) {
      const TIntPoint p = k < 2000 ? TIntPoint{coord(rng), coord(rng)} : star[static_cast<std::size_t>(k) % star.size()];
      ASSERT_EQ(shape.Inside(p), PlainInside(star, p)) << round << ": " << p.x << "," << p.y;
    }
  }
}

TEST(IsolationProbe, ProbeLiesFourUnitsDiagonallyInsideWhereItFits) {
  const P s = Square(0, 0, 100);
  const TOutlineShape shape(s);
  // (0,0): (-4,-4), (-4,4), (4,-4) fail, (4,4) fits with its neighbours.
  EXPECT_EQ(ProbePoint(s, shape), (TIntPoint{4, 4}));
  // 8 units wide: (4, 4) still fits, its neighbours lie at y = 1 and 7.
  const P sliver = {{0, 0}, {100, 0}, {100, 8}, {0, 8}};
  EXPECT_EQ(ProbePoint(sliver, TOutlineShape(sliver)), (TIntPoint{4, 4}));
  // 6 units wide: nothing fits.
  const P thin = {{0, 0}, {100, 0}, {100, 6}, {0, 6}};
  EXPECT_FALSE(ProbePoint(thin, TOutlineShape(thin)).has_value());
}

TEST(IsolationProbe, LoopsGoWhenTheirInnermostContainerIsOnTheSameSide) {
  // Three nested squares and one beside them.
  const std::vector<P> outlines = {Square(0, 0, 1000), Square(100, 100, 800), Square(200, 200, 600),
                                   Square(2000, 0, 100)};
  auto probe = [&](std::size_t i) { return TIntPoint{outlines[i][0].x + 4, outlines[i][0].y + 4}; };
  auto classes = [&](std::vector<int> values) {
    std::vector<TOutlineClass> c(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      c[i].value = values[i];
      if (values[i] != -1) c[i].probe = probe(i);
    }
    return c;
  };
  struct TCase {
    std::vector<int> values;
    std::vector<std::size_t> kept;
  };
  const TCase cases[] = {
      {{1, 0, 1, 1}, {0, 1, 2, 3}},  // island, hole, island in the hole
      {{1, 1, 0, 1}, {0, 2, 3}},     // loop in copper goes; its inside counts against the innermost, 1
      {{1, 0, 0, 0}, {0, 1, 3}},     // nothing in nothing goes too
      {{0, 1, 1, -1}, {0, 1}},       // no probe: removed
      {{-1, 1, 1, 1}, {1, 3}},       // a container without probe matches no classification
  };
  for (const TCase& c : cases) EXPECT_EQ(KeptOutlines(outlines, classes(c.values)), c.kept);
}

TEST(IsolationProbe, BoxGridFindsEveryBoxHoldingAPointInOrder) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> pos(-5000, 5000), size(0, 300);
  std::vector<TIntRect> boxes;
  for (int i = 0; i < 3000; ++i) {
    const int x = pos(rng), y = pos(rng);
    const int w = i % 100 == 0 ? 8000 : size(rng);  // a few very large ones
    boxes.push_back({x, y, x + w, y + size(rng)});
  }
  const TBoxGrid grid(boxes);
  std::vector<uint32_t> found;
  for (int k = 0; k < 2000; ++k) {
    const TIntPoint p{pos(rng), pos(rng)};
    grid.Query(p, found);
    std::vector<uint32_t> expected;
    for (uint32_t i = 0; i < boxes.size(); ++i)
      if (RectContains(boxes[i], p)) expected.push_back(i);
    ASSERT_EQ(found, expected) << p.x << "," << p.y;
  }
  TBoxGrid empty({});
  empty.Query({0, 0}, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace corvane
