/*
 * Keeps SMD pad corners, centre, angle and thermal spokes consistent with the four-corner layout.
 * SmdCorners rebuilds a rectangle of a new size from existing corners: it takes the centre from
 * corners 0 and 2 and the angle from edge 0->1, then turns an unrotated rectangle. ResizeSmd
 * writes those corners back together with the size fields. Spoke ends and widths use the stored
 * width and height fields, not distances between corners.
 */
#include "geom/smd_geometry.h"

#include <algorithm>
#include <numbers>

#include "core/element_fields.h"
#include "core/units.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"

namespace corvane {

// The first side is at y + h/2 and runs in +x, so a new pad reads angle 0 from edge 0->1.
TSmdCorners SmdRectangle(TFloatPoint centre, double w, double h) {
  const double x = centre.x, y = centre.y;
  return {MakePoint(x - w / 2, y + h / 2), MakePoint(x + w / 2, y + h / 2), MakePoint(x + w / 2, y - h / 2),
          MakePoint(x - w / 2, y - h / 2)};
}

TFloatPoint SmdCentre(const TObjekt& smd) {
  if (smd.Punkte.size() < 3) return {smd.X, smd.Y};
  return Interpolate(smd.Punkte[0], smd.Punkte[2], 0.5, 0.5);
}

double SmdAngle(const TObjekt& smd) {
  if (smd.Punkte.size() < 2) return 0.0;
  return DirectionAngle(smd.Punkte[0], smd.Punkte[1]) * 180 / std::numbers::pi;
}

TSmdCorners SmdCorners(std::span<const TFloatPoint> points, double w, double h) {
  // Without corner 2 no centre can be found, so the rectangle is built around a
  // default-constructed point, unrotated.
  if (points.size() < 3) return SmdRectangle({}, w, h);
  const TFloatPoint centre = Interpolate(points[0], points[2], 0.5, 0.5);
  const double angle = DirectionAngle(points[0], points[1]) * 180 / std::numbers::pi;
  TSmdCorners corners = SmdRectangle(centre, w, h);
  for (TFloatPoint& c : corners) c = TurnClockwise(c, centre, angle);
  return corners;
}

void ResizeSmd(TObjekt& smd, double w, double h) {
  if (!HasSmdCorners(smd)) return;
  // A negative size keeps the side measured from the current corners; for example, ResizeSmd(smd,
  // 200, -1) keeps the height.
  if (w < 0) w = Distance(smd.Punkte[0], smd.Punkte[1]);
  if (h < 0) h = Distance(smd.Punkte[1], smd.Punkte[2]);
  // SmdCorners reads the old corners, so this must run before assign replaces them.
  const TSmdCorners corners = SmdCorners(smd.Punkte, w, h);
  smd.Punkte.assign(corners.begin(), corners.end());
  SmdWidth(smd) = static_cast<float>(w);
  SmdHeight(smd) = static_cast<float>(h);
}

TFloatPoint SmdSpokeEnd(const TObjekt& smd, int spoke) { return SmdSpokeEnd(smd, spoke, SmdAngle(smd)); }

TFloatPoint SmdSpokeEnd(const TObjekt& smd, int spoke, double angle) {
  const TFloatPoint centre = SmdCentre(smd);
  if (spoke < 1 || spoke > 8) return centre;
  const double q = smd.Freistanz;
  // For example, width 100, height 40 and clearance 5 give ex = 55 and ey = 25.
  const double ex = SmdWidth(smd) / 2.0 + q, ey = SmdHeight(smd) / 2.0 + q;
  static constexpr int sx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr int sy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  const TFloatPoint end = MakePoint(centre.x + sx[spoke - 1] * ex, centre.y + sy[spoke - 1] * ey);
  return TurnClockwise(end, centre, angle);
}

int32_t SmdSpokeWidth(const TObjekt& smd) {
  // The narrower side limits the spoke: min(100, 40) = 40 at 75 percent gives 40 / 3 / 100 * 75 =
  // 10.
  return Rnd(std::min(SmdWidth(smd), SmdHeight(smd)) / 3.0 / 100 * SpokePercent(smd));
}

}  // namespace corvane
