/*
 * Builds and reads back the outlines of through-hole pads. PadShapePoints makes the unrotated
 * outline from centre, radius and shape. RebuildPadPoints reads the current angle with PadAngle
 * before it replaces the points, then turns the new outline by that angle with TurnClockwise, so
 * the rotation survives shape and size changes. Spoke ends come from the outer radius and
 * clearance, are turned the same way, and spoke width from the radius and spoke percentage.
 */
#include "geom/pad_geometry.h"

#include <numbers>

#include "core/element_fields.h"
#include "core/units.h"
#include "geom/points.h"

namespace corvane {

TFloatPoint TurnClockwise(TFloatPoint p, TFloatPoint c, double angle) {
  // Turning by -angle makes a positive angle clockwise on screen, which is the sense PadAngle
  // reads back.
  return angle == 0 ? p : RotatePoint(p, c, -angle);
}

namespace {

void SetRectangle(TPadOutline& out, double x, double y, double hw, double hh) {
  out.points = {MakePoint(x - hw, y + hh), MakePoint(x + hw, y + hh), MakePoint(x + hw, y - hh),
                MakePoint(x - hw, y - hh)};
  // The first side is at y + hh and runs in +x, so edge 0->1 is the reference edge and gives angle
  // 0 for an unrotated pad.
  out.count = 4;
}

// Each corner is cut by k along both axes; edge 1->2 lies on the y + hh side and runs in +x, the
// reference edge PadAngle uses for octagons.
void SetOctagon(TPadOutline& out, double x, double y, double hw, double hh, double k) {
  out.points = {MakePoint(x - hw, y + hh - k), MakePoint(x - hw + k, y + hh), MakePoint(x + hw - k, y + hh),
                MakePoint(x + hw, y + hh - k),  MakePoint(x + hw, y - hh + k), MakePoint(x + hw - k, y - hh),
                MakePoint(x - hw + k, y - hh),  MakePoint(x - hw, y - hh + k)};
  out.count = 8;
}

}  // namespace

TPadOutline PadShapePoints(TFloatPoint centre, double grow, double radius, int shape) {
  TPadOutline out;
  const double x = centre.x, y = centre.y;
  // e is half the short side and m half the long side of oblong shapes; for example, radius 50 and
  // grow 0 give e = 50, m = 100 and k = RoundEven(29.25) = 29.
  const double e = grow + radius;
  const double m = grow + 2 * radius;
  // 0.585 approximates 2 - sqrt(2) (a regular octagon). Computed as 585*e/1000
  // so that an exact half stays a half and rounds to even.
  const double k = RoundEven(585.0 * e / 1000.0);
  switch (shape) {
    case psCircular:
    case psRoundedH:
      out.points[0] = MakePoint(x - e, y);
      out.points[1] = MakePoint(x + e, y);
      out.count = 2;
      break;
    // The axis points run along y from the top down, not along x as for circular and horizontal
    // rounded pads.
    case psRoundedV:
      out.points[0] = MakePoint(x, y + e);
      out.points[1] = MakePoint(x, y - e);
      out.count = 2;
      break;
    case psSquare: SetRectangle(out, x, y, e, e); break;
    case psRectangleH: SetRectangle(out, x, y, m, e); break;
    case psRectangleV: SetRectangle(out, x, y, e, m); break;
    case psOctagon: SetOctagon(out, x, y, e, e, k); break;
    case psOctagonH: SetOctagon(out, x, y, m, e, k); break;
    case psOctagonV: SetOctagon(out, x, y, e, m, k); break;
    // An unknown shape leaves count at 0, so RebuildPadPoints would leave such a pad with no
    // points.
    default: break;
  }
  return out;
}

double PadAngle(const TObjekt& pad) {
  // Octagons read their angle from edge 1->2, because their point 0 sits on a cut corner; all
  // other shapes use edge 0->1.
  const std::size_t i = IsOctagonShape(pad.Form) ? 2 : 1;
  if (pad.Punkte.size() <= i) return 0.0;
  double a = DirectionAngle(pad.Punkte[i - 1], pad.Punkte[i]) * 180 / std::numbers::pi;
  if (pad.Form == psRoundedV) a -= 90;
  // The angle is rounded to hundredths and wrapped once each way: for example -90 becomes 270, and
  // 359.996 rounds to 360.00 and becomes 0.
  a = RoundEven(a * 100) / 100;
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}

void RebuildPadPoints(TObjekt& pad, int newShape) {
  // The angle must be read before Form changes, because the reference edge index depends on the
  // shape.
  const double angle = PadAngle(pad);
  if (newShape >= 0) pad.Form = static_cast<uint8_t>(newShape);
  const TFloatPoint centre{pad.X, pad.Y};
  const TPadOutline outline = PadShapePoints(centre, 0, PadOuterRadius(pad), pad.Form);
  pad.Punkte.clear();
  for (int i = 0; i < outline.count; ++i) pad.Punkte.push_back(TurnClockwise(outline.points[i], centre, angle));
}

TFloatPoint PadSpokeEnd(const TObjekt& pad, int spoke) { return PadSpokeEnd(pad, spoke, PadAngle(pad)); }

TFloatPoint PadSpokeEnd(const TObjekt& pad, int spoke, double angle) {
  const TFloatPoint centre{pad.X, pad.Y};
  if (spoke < 1 || spoke > 8) return centre;
  const int shape = pad.Form;
  // cx doubles the reach along x for the horizontal oblong shapes, and cy doubles it along y for
  // the vertical ones, matching the long side m in PadShapePoints.
  const double cx = (shape >= psRoundedH && shape <= psRectangleH) ? 2 : 1;
  const double cy = (shape >= psRoundedV && shape <= psRectangleV) ? 2 : 1;
  const double r = PadOuterRadius(pad), q = pad.Freistanz;
  // For example, radius 50, clearance 10 and a horizontal oblong shape give ex = 110 and ey = 60,
  // so spoke 2 (north-east) ends at (X + 110, Y + 60) before turning.
  const double ex = cx * r + q, ey = cy * r + q;
  // Unit steps of spokes 1..8 (north, then clockwise).
  static constexpr int sx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr int sy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  const TFloatPoint end = MakePoint(pad.X + sx[spoke - 1] * ex, pad.Y + sy[spoke - 1] * ey);
  return TurnClockwise(end, centre, angle);
}

// For example, R = 60 and 50 percent give 60 / 1.5 / 100 * 50 = 20.
int32_t PadSpokeWidth(const TObjekt& pad) { return Rnd(PadOuterRadius(pad) / 1.5 / 100 * SpokePercent(pad)); }

}  // namespace corvane
