/*
 * Builds the element lists of the special-form dialog and the footprint wizard around (0, 0).
 * MakeSpecialForm picks MakeSpiral or MakePolygon by page; MakePolygon takes its corners from
 * PolygonCorners. MakeFootprint places pads row by row through a local `add`. Millimetre lengths
 * become world units by a factor of 100. Footprint pads use a fixed clearance rather than the
 * shape target's.
 */
#include "edit/special_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/element_fields.h"
#include "core/units.h"
#include "geom/element_create.h"
#include "geom/transforms.h"

namespace corvane {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
// Every pad of the wizard gets 0.4 mm clearance, whatever the current value.
constexpr int32_t kFootprintClearance = 40;

}  // namespace

std::vector<TFloatPoint> PolygonCorners(const TPolygonParams& p) {
  // A count under 1 is taken as 1, avoiding a division by zero. One corner then gives corner 0
  // twice.
  const int n = std::max(p.Corners, 1);
  const double r = p.Radius * 100.0;
  std::vector<TFloatPoint> corners;
  corners.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) {
    // Example: 4 corners, radius 12, offset 0 give (1200,0), (0,1200), (-1200,0), (0,-1200) and
    // (1200,0) again; the tiny cos(90°) rounds to 0.
    const double theta = (360.0 / n * k + p.Offset) * kDegToRad;
    corners.push_back({static_cast<float>(RoundEven(std::cos(theta) * r)),
                       static_cast<float>(RoundEven(std::sin(theta) * r))});
  }
  // The last corner is the first again, free of the rounding of cos(360°).
  corners.back() = corners.front();
  return corners;
}

TObjekt MakePolygon(const TPolygonParams& p, const TShapeTarget& target) {
  const int32_t width = MmToWorld(p.Width);
  TObjekt e = p.Fill ? CreateZone(width, target.Layer) : CreateTrack(width, target.Layer);
  e.Punkte = PolygonCorners(p);
  if (p.Fill) e.Punkte.pop_back();  // the zone closes itself
  e.Freistanz = target.Clearance;
  return e;
}

std::vector<TObjekt> MakeSpiral(const TSpiralParams& p, const TShapeTarget& target) {
  // Turns 6 gives 24 arcs; a negative count gives none, and the reserve is clamped to 0.
  const long quarters = std::lround(RoundEven(p.Turns * 4.0));
  const double b = RoundEven(p.Distance * 25.0);  // a quarter of the pitch
  // Example: Start 2, Distance 2, Width 0.4 give b = 50, c0 = 75 and w = 20. Arc 0 then gets 95
  // and 55, arc 1 gets 145 and 105.
  const double c0 = RoundEven(p.Start * 50.0 - b / 2.0);
  const double w = p.Width * 50.0;  // half the width
  std::vector<TObjekt> arcs;
  arcs.reserve(static_cast<std::size_t>(std::max(quarters, 0L)));
  double x = 0, y = 0;
  for (long i = 0; i < quarters; ++i) {
    const double c = c0 + static_cast<double>(i) * b;
    TObjekt arc = CreateCircle({static_cast<float>(x), static_cast<float>(y)}, c + w, c - w, target.Layer,
                               target.PadShape);
    // Arc i runs from (i%4)*90 to ((i+1)%4)*90, so every fourth arc stops at 0 after starting at
    // 270.
    const int end = static_cast<int>((i + 1) % 4);
    ArcStart(arc) = static_cast<int32_t>(i % 4) * 90;
    ArcStop(arc) = end * 90;
    arc.Freistanz = target.Clearance;
    arcs.push_back(std::move(arc));
    // The next quarter's centre: its arc starts where this one ends.
    switch (end) {
      // With b = 50 the centres go (0,0), (0,-50), (50,-50), (50,0), (0,0), repeating every four
      // arcs.
      case 1: y -= b; break;
      case 2: x += b; break;
      case 3: y += b; break;
      default: x -= b; break;
    }
  }
  return arcs;
}

std::vector<TObjekt> MakeSpecialForm(const TSpecialFormParams& p, const TShapeTarget& target) {
  // Any page other than Spiral yields the polygon as a single element.
  if (p.Page == TSpecialFormPage::Spiral) return MakeSpiral(p.Spiral, target);
  std::vector<TObjekt> shape;
  shape.push_back(MakePolygon(p.Polygon, target));
  return shape;
}

// --- footprint wizard ---

void SetFootprintDefaults(TFootprintParams& p, TFootprintType type) {
  // Only the pad sizes and the type's own fields are reset. Switching from Quad to Sip, for
  // example, keeps X, Y and Vertical.
  p.Type = type;
  p.Outer = 1.6;
  p.Drill = 0.8;
  p.SmdX = 0.8;
  p.SmdY = 1.6;
  switch (type) {
    case TFootprintType::Sip:
      p.Horizontal = 8;
      p.D = 2.54;
      break;
    case TFootprintType::Dip:
      p.Horizontal = 8;
      p.D = 2.54;
      p.Y = 2.54;
      break;
    case TFootprintType::Quad:
      p.Horizontal = 8;
      p.Vertical = 8;
      p.D = 2.54;
      p.X = 25.4;
      p.Y = 25.4;
      break;
    case TFootprintType::Circle:
      p.Horizontal = 16;
      p.D = 25.4;
      break;
    case TFootprintType::Circle2:
      p.Horizontal = 16;
      p.D = 25.4;
      p.Y = 2.54;
      break;
  }
}

TFootprintParams DefaultFootprint() {
  TFootprintParams p;
  SetFootprintDefaults(p, TFootprintType::Sip);
  return p;
}

int FootprintPadCount(const TFootprintParams& p) {
  switch (p.Type) {
    case TFootprintType::Sip:
    case TFootprintType::Circle: return p.Horizontal;
    case TFootprintType::Dip:
    case TFootprintType::Circle2: return 2 * p.Horizontal;
    case TFootprintType::Quad: return 2 * p.Horizontal + 2 * p.Vertical;
  }
  // Reached only for a type value outside the enumerators.
  return 0;
}

bool FootprintUsesY(TFootprintType type) {
  return type == TFootprintType::Dip || type == TFootprintType::Quad || type == TFootprintType::Circle2;
}

bool FootprintUsesX(TFootprintType type) { return type == TFootprintType::Quad; }

std::vector<TObjekt> MakeFootprint(const TFootprintParams& p, uint8_t layer) {
  std::vector<TObjekt> pads;
  pads.reserve(static_cast<std::size_t>(std::max(FootprintPadCount(p), 0)));
  // One pad at (x, y); SMD pads turned clockwise on screen by `angle`.
  const auto add = [&](double x, double y, double angle) {
    const TFloatPoint at{static_cast<float>(x), static_cast<float>(y)};
    TObjekt pad;
    if (p.Smd) {
      pad = CreateSmdPad(at, MmToWorld(p.SmdX), MmToWorld(p.SmdY), layer);
      if (angle != 0) RotateElement(pad, at, angle);
    } else {
      // Drill and outer diameter times 50 give half the diameter in world units.
      pad = CreatePad(at, layer, psCircular, p.Drill * 50.0, p.Outer * 50.0);
    }
    pad.Freistanz = kFootprintClearance;
    pads.push_back(std::move(pad));
  };
  const double d = p.D * 100.0, dx = p.X * 100.0, dy = p.Y * 100.0;
  const int h = p.Horizontal, v = p.Vertical;
  switch (p.Type) {
    case TFootprintType::Sip:
      // Example: 8 pads at pitch 2.54 sit at x = 0, 254, ... 1778.
      for (int k = 0; k < h; ++k) add(k * d, 0, 0);
      break;
    case TFootprintType::Dip:
      for (int k = 0; k < h; ++k) {
        add(k * d, 0, 0);
        // The two DIP rows alternate in list order, one pad on each row per step.
        add(k * d, dy, 0);
      }
      break;
    case TFootprintType::Quad:
      for (int k = 0; k < h; ++k) {
        // Each row is centred on x = 0. Example: h 8 at pitch 254 runs from -889 to 889. The
        // columns below sit at ±dx/2, turned 90 degrees.
        const double x = k * d - (h - 1) * d / 2.0;
        add(x, -dy / 2.0, 0);
        add(x, dy / 2.0, 0);
      }
      for (int f = 0; f < v; ++f) {
        const double y = f * d - (v - 1) * d / 2.0;
        add(-dx / 2.0, y, 90);
        add(dx / 2.0, y, 90);
      }
      break;
    case TFootprintType::Circle:
    case TFootprintType::Circle2: {
      const double r = p.D * 50.0;
      // r is half of D in world units, so D is the ring's diameter. Y is the gap from the inner
      // ring to the outer ring. Example: D 25.4 and 16 pads give r = 1270 and 22.5 degree steps.
      const double r2 = dy + r;
      const double step = h > 0 ? 360.0 / h : 0.0;
      for (int k = 0; k < h; ++k) {
        const double a = k * step;
        const double c = std::cos(a * kDegToRad), s = std::sin(a * kDegToRad);
        add(r * c, r * s, 180.0 - a);
        if (p.Type == TFootprintType::Circle2) add(r2 * c, r2 * s, 180.0 - a);
      }
      break;
    }
  }
  return pads;
}

}  // namespace corvane
