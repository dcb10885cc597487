/*
 * Checks that Rnd turns a double into an int32_t by rounding to the nearest integer, with halves
 * going to the even neighbour. Values beyond the int32 range, including infinities, clamp to its
 * limits, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/units.h"

namespace corvane {
namespace {

TEST(Rnd, NearestWithTiesToEvenSaturatingAtTheBounds) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    double in;
    int32_t out;
  } cases[] = {
      {0.0, 0},           {-0.0, 0},           {0.5, 0},           {1.5, 2},
      {2.5, 2},           {-0.5, 0},           {-1.5, -2},         {-2.5, -2},
      {2.4999999, 2},     {-3.5000001, -4},    {123456.5, 123456}, {kNan, 0},
      {kInf, kMax},       {-kInf, kMin},       {1e300, kMax},      {-1e300, kMin},
      {2147483646.5, 2147483646},              {2147483646.6, kMax},
      {2147483647.0, kMax},                    {2147483647.5, kMax},
      {-2147483647.5, -2147483648},            {-2147483648.0, kMin},
      {-2147483648.7, kMin},
  };
  // Example: 2147483647.5 rounds to the even 2147483648, which is out of range and clamps to kMax,
  // while 2147483646.5 rounds down to the even 2147483646.
  for (const auto& c : cases) EXPECT_EQ(Rnd(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace corvane
