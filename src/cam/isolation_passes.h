#pragma once
// Isolation passes: more than one cut around the copper, each further pass
// offset outward (away from the copper) by the tool's width less the overlap,
// so that the isolation gap grows with every pass.
//
// The copper is the even-odd fill of the outlines. Pass k (k = 0 .. N - 1)
// is its boundary grown by k x tool x (1 - overlap) with round corners;
// grown boundaries that touch merge into one. Pass 0 is the outlines as they
// are. The passes serve the HPGL and the G-code files alike: they are written
// one after the other as further outlines.

#include <vector>

#include "core/float_point.h"

namespace corvane {

struct TIsolationPasses {
  int Count = 1;               // N, 1..10
  double OverlapPercent = 0;   // 0..90
  double ToolMm = 0.2;         // the tool's cutting width, mm, > 0 .. 10
  friend bool operator==(const TIsolationPasses&, const TIsolationPasses&) = default;
};

inline constexpr int kMaxIsolationPasses = 10;
inline constexpr double kMaxIsolationOverlap = 90;
inline constexpr double kMaxIsolationTool = 10;

// The step between two passes in world units: tool x (1 - overlap) x 100.
double IsolationPassStep(const TIsolationPasses& passes);

// The outlines of every pass, pass 0 first (the input unchanged), then the
// outlines of each further pass. The count is limited to 1..10 and the
// overlap to 0..90 %; a tool width outside (0, 10] mm gives pass 0 alone.
std::vector<std::vector<TFloatPoint>> IsolationPasses(const std::vector<std::vector<TFloatPoint>>& outlines,
                                                      const TIsolationPasses& passes);

// The copper (the even-odd fill of the outlines) grown by `distance` world
// units with round corners; grown outlines that touch merge into one. A
// distance outside (0, 1000] or coordinates out of range give the outlines
// unchanged.
std::vector<std::vector<TFloatPoint>> GrowIsolationOutlines(const std::vector<std::vector<TFloatPoint>>& outlines,
                                                            double distance);

}  // namespace corvane
