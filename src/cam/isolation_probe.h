#pragma once
// Step 5 of the isolation milling, "Optimize outlines": every outline gets a
// probe point just inside it, the probe is tested against the real copper
// shapes, and loops whose innermost container lies on the same side (copper
// in copper, or nothing in nothing) are removed.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "cam/isolation_box_grid.h"
#include "cam/isolation_outlines.h"
#include "cam/isolation_polygons.h"
#include "core/layers.h"
#include "geom/area.h"

namespace corvane {

// An outline prepared for inside tests of any length: a bounding-box reject,
// then, for longer outlines, only the edges of the horizontal band of the
// point are looked at.
class TOutlineShape {
 public:
  explicit TOutlineShape(std::span<const TIntPoint> points);

  // Normalised bounds of the points (top is the smaller y).
  const TIntRect& Bounds() const { return box_; }

  // Even-odd rule, a ray to the right: an edge counts when p.y lies in
  // [min, max) of its y values and it crosses the ray right of p.
  bool Inside(TIntPoint p) const;

 private:
  std::span<const TIntPoint> points_;
  TIntRect box_{};
  int64_t bandHeight_ = 0;           // 0: no bands, every edge is tested
  std::vector<uint32_t> bandStart_;  // per band, offsets into bandEdges_
  std::vector<uint32_t> bandEdges_;  // edge k runs from point k to point k + 1
};

// The probe point of an outline: for e = 4 .. 23, for every point (x, y) in
// order, the candidates (x-e, y-e), (x-e, y+e), (x+e, y-e), (x+e, y+e),
// (x+e, y), (x, y+e), (x-e, y), (x, y-e); the first candidate that lies
// inside together with its four diagonal neighbours at +-3. None: nullopt.
std::optional<TIntPoint> ProbePoint(std::span<const TIntPoint> points, const TOutlineShape& shape);

// "Is this point copper?" over a fixed set of elements: ElementBounds (with
// no ground plane, so no spokes) first, through a grid; the regions of the
// elements are built when first needed and kept for the whole test.
class TCopperTest {
 public:
  explicit TCopperTest(std::vector<const TObjekt*> elements);
  ~TCopperTest();
  bool Contains(TIntPoint p);

 private:
  std::vector<const TObjekt*> elements_;
  TBoxGrid grid_;
  std::vector<std::unique_ptr<Area>> regions_;
  std::vector<uint32_t> hits_;
};

// Classification of an outline: 1 copper at the probe, 0 none, -1 no probe.
struct TOutlineClass {
  std::optional<TIntPoint> probe;
  int value = -1;
};

// Which outlines stay: given the outlines and their classification, removes
// those with classification -1 and those whose innermost container (the
// container that itself has the most containers, the first on ties) has the
// same classification. A container of A is any other outline whose bounding
// box holds A's and which holds A's probe point. Returns the positions kept,
// ascending.
std::vector<std::size_t> KeptOutlines(const std::vector<TIsolationPolygon>& outlines,
                                      const std::vector<TOutlineClass>& classes);

// The whole step over the outlines: probe, classification against copper,
// removal. Reports the step Optimize with one position per outline.
std::vector<TIsolationPolygon> OptimizeOutlines(std::vector<TIsolationPolygon> outlines, TCopperTest& copper,
                                                TIsolationProgress* progress);

}  // namespace corvane
