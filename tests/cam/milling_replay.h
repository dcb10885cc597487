#pragma once
// Small readers that replay milling files: the cut path of a G-code program
// (the XY points the tool visits below the surface) and the pen-down path of
// an HPGL program, both as strokes of points in mm.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::replay {

struct TPoint {
  double X = 0;
  double Y = 0;
};

// One cut: the points visited from a plunge to the next retract.
using TStroke = std::vector<TPoint>;

// Replays G0/G1 (and the canned cycles G81/G82, ended by G80) with absolute
// coordinates. A stroke starts where the tool goes below Z = 0 and ends where
// it comes back up; a drilling cycle is a stroke of its one point. Repeated
// points are dropped. Comments are skipped; any other G word fails the test.
inline std::vector<TStroke> GcodeCuts(const std::vector<std::string>& lines) {
  std::vector<TStroke> strokes;
  double x = 0, y = 0, z = 0;
  int motion = -1;
  bool cutting = false;
  auto visit = [&](TStroke& s) {
    if (s.empty() || std::fabs(s.back().X - x) > 1e-9 || std::fabs(s.back().Y - y) > 1e-9) s.push_back({x, y});
  };
  for (const std::string& raw : lines) {
    std::string line = raw.substr(0, raw.find('('));
    std::istringstream words(line);
    std::string word;
    bool hasX = false, hasY = false, hasZ = false;
    double nx = x, ny = y, nz = z;
    while (words >> word) {
      const char letter = word[0];
      const double value = std::strtod(word.c_str() + 1, nullptr);
      switch (letter) {
        case 'G': {
          const int g = static_cast<int>(value);
          if (g == 0 || g == 1 || g == 81 || g == 82 || g == 80) motion = g == 80 ? -1 : g;
          else if (g != 4 && g != 17 && g != 21 && g != 90 && g != 94 && g != 64)
            ADD_FAILURE() << "unexpected " << word << " in " << raw;
          break;
        }
        case 'X': nx = value; hasX = true; break;
        case 'Y': ny = value; hasY = true; break;
        case 'Z': nz = value; hasZ = true; break;
        default: break;
      }
    }
    if (!hasX && !hasY && !hasZ) continue;
    if (motion == 81 || motion == 82) {
      x = nx;
      y = ny;
      if (nz < 0) strokes.push_back({{x, y}});
      continue;  // the cycle returns to where it started
    }
    if (motion != 0 && motion != 1) {
      ADD_FAILURE() << "a move without motion mode: " << raw;
      continue;
    }
    x = nx;
    y = ny;
    z = nz;
    if (z < 0) {
      if (!cutting) strokes.emplace_back();
      cutting = true;
      visit(strokes.back());
    } else {
      cutting = false;
    }
  }
  return strokes;
}

// Replays "PU;", "PD;" and "PA x,y;": a stroke is the points visited with the
// pen down, from the point where it went down. Plotter units become mm with
// the factor f (f plotter units per world unit of 0.01 mm). "CI" is not read.
inline std::vector<TStroke> HpglCuts(const std::vector<std::string>& lines, double f) {
  std::vector<TStroke> strokes;
  double x = 0, y = 0;
  bool down = false;
  auto visit = [&](TStroke& s) {
    if (s.empty() || s.back().X != x || s.back().Y != y) s.push_back({x, y});
  };
  for (const std::string& line : lines) {
    if (line == "PD;") {
      down = true;
      strokes.emplace_back();
      visit(strokes.back());
    } else if (line == "PU;") {
      down = false;
    } else if (line.rfind("PA", 0) == 0) {
      const auto comma = line.find(',');
      x = std::strtod(line.c_str() + 2, nullptr) / f * 0.01;
      y = std::strtod(line.c_str() + comma + 1, nullptr) / f * 0.01;
      if (down) visit(strokes.back());
    }
  }
  return strokes;
}

// The two paths are the same stroke for stroke and point for point within
// `tolerance` mm.
inline void ExpectSameCuts(const std::vector<TStroke>& gcode, const std::vector<TStroke>& hpgl, double tolerance) {
  ASSERT_EQ(gcode.size(), hpgl.size());
  for (std::size_t s = 0; s < gcode.size(); ++s) {
    ASSERT_EQ(gcode[s].size(), hpgl[s].size()) << "stroke " << s;
    for (std::size_t i = 0; i < gcode[s].size(); ++i) {
      EXPECT_NEAR(gcode[s][i].X, hpgl[s][i].X, tolerance) << "stroke " << s << " point " << i;
      EXPECT_NEAR(gcode[s][i].Y, hpgl[s][i].Y, tolerance) << "stroke " << s << " point " << i;
    }
  }
}

}  // namespace corvane::replay
