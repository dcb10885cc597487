/*
 * Turns one copper element into closed integer polygons for "Create segments". ElementPolygons
 * picks a builder by element type. Tracks, areas, text strokes, rounded pads and ring ends are
 * built from CapsulePolygon and ArcPoints. Every polygon passes through AddPolygon, which drops
 * lists of fewer than three points and orients the rest with OrientClockwise, and IsolationRnd
 * keeps each vertex a whole world unit inside the coordinate limit.
 */
#include "cam/isolation_polygons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cam/isolation_outlines.h"
#include "core/element_fields.h"
#include "core/objekt.h"
#include "core/units.h"
#include "geom/points.h"

namespace corvane {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegToRad = std::numbers::pi / 180;

// Y-up angle of a->b in [0, 2pi); a == b gives 0.
double Angle(TIntPoint a, TIntPoint b) {
  const double t = std::atan2(static_cast<double>(b.y) - a.y, static_cast<double>(b.x) - a.x);
  return t < 0 ? t + kTwoPi : t;
}

// x mod 2pi into [0, 2pi).
double Wrap(double x) {
  double r = std::fmod(x, kTwoPi);
  if (r < 0) r += kTwoPi;
  // For a tiny negative remainder, adding 2pi can round up to exactly 2pi; that case maps to 0 to
  // keep the range half-open.
  return r >= kTwoPi ? 0 : r;
}

int ClampCount(double n) {
  if (!(n >= 1)) return 1;
  return n > kIsolationMaxArcPoints ? kIsolationMaxArcPoints : static_cast<int>(n);
}

TIntPoint RoundedPoint(double x, double y) { return {IsolationRnd(x), IsolationRnd(y)}; }

TIntPoint RoundedPoint(TFloatPoint p) { return RoundedPoint(p.x, p.y); }

void AddPolygon(std::vector<TIsolationPolygon>& out, TIsolationPolygon polygon) {
  if (polygon.size() < 3) return;
  OrientClockwise(polygon);
  out.push_back(std::move(polygon));
}

// One capsule per segment of the point list whose rounded ends differ.
void AddPathCapsules(std::vector<TIsolationPolygon>& out, const std::vector<TFloatPoint>& points, int32_t width,
                     bool closed) {
  const std::size_t n = points.size();
  if (n < 2) return;
  // A closed path also gets the segment from the last point back to the first, so three points
  // give three capsules.
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const TIntPoint a = RoundedPoint(points[i]), b = RoundedPoint(points[(i + 1) % n]);
    // Ends that round to the same point would give the capsule no direction.
    if (a == b) continue;
    AddPolygon(out, CapsulePolygon(a, b, width));
  }
}

void AddPad(std::vector<TIsolationPolygon>& out, const TObjekt& pad) {
  switch (pad.Form) {
    case psCircular: {
      const TIntPoint centre = RoundedPoint(pad.X, pad.Y);
      // Start equals end, so ArcPoints draws the whole circle; radius 100 gives RoundEven(4) + 12
      // = 16 points.
      const TIntPoint start = RoundedPoint(static_cast<double>(pad.X) + PadOuterRadius(pad), pad.Y);
      TIsolationPolygon p;
      ArcPoints(centre, start, start, IsolationRnd(2.0 * PadOuterRadius(pad)),
                ClampCount(RoundEven(PadOuterRadius(pad) / 25.0) + 12), false, p);
      AddPolygon(out, std::move(p));
      break;
    }
    case psRoundedH:
    case psRoundedV:
      // Only the first two points are used: one capsule as wide as the outer diameter.
      if (pad.Punkte.size() >= 2)
        AddPolygon(out, CapsulePolygon(RoundedPoint(pad.Punkte[0]), RoundedPoint(pad.Punkte[1]),
                                       IsolationRnd(2.0 * PadOuterRadius(pad))));
      break;
    default: {
      TIsolationPolygon p;
      for (TFloatPoint q : pad.Punkte) p.push_back(RoundedPoint(q));
      AddPolygon(out, std::move(p));
      break;
    }
  }
}

void AddCircle(std::vector<TIsolationPolygon>& out, const TObjekt& e) {
  const double R = RingOuterRadius(e);
  // A ring grown past its centre is a disc: the inner radius stops at 0.
  const double r = std::max(0.0, static_cast<double>(RingInnerRadius(e)));
  // Also rejects NaN radii and rings with no width.
  if (!(R > r)) return;
  const double m = r + (R - r) / 2, h = (R - r) / 2;
  const int start = NormaliseDegrees(ArcStart(e)), stop = NormaliseDegrees(ArcStop(e));
  int span = NormaliseDegrees(stop - start);
  if (span == 0) span = 360;
  const TIntPoint centre = RoundedPoint(e.X, e.Y);
  auto at = [&](int deg, double radius) {
    return RoundedPoint(e.X + radius * std::cos(deg * kDegToRad), e.Y + radius * std::sin(deg * kDegToRad));
  };
  const TIntPoint ps = at(start, R), pe = at(stop, R);
  const TIntPoint qs = at(start, r), qe = at(stop, r);
  const TIntPoint ms = at(start, m), me = at(stop, m);
  // Filled: the outer arc closed by its chord, plus a capsule of the ring's width joining the
  // middle-radius points of both ends.
  if (e.Fuellung == 1) {
    TIsolationPolygon p{ps};
    ArcPoints(centre, ps, pe, IsolationRnd(2 * R), ClampCount(RoundEven(R / 10) + 3), false, p);
    AddPolygon(out, std::move(p));
    AddPolygon(out, CapsulePolygon(me, ms, IsolationRnd(R - r)));
    return;
  }
  // Points per arc grow with radius and span, at least one: R = 500 over 180 degrees gives
  // (RoundEven(10) + 24) x 0.5 = 17.
  const int k = ClampCount(std::max(1.0, RoundEven((RoundEven(R / 50) + 24) * span / 360.0)));
  // Outer arc counter-clockwise from ps to pe, in to qe, then the inner arc clockwise back to qs.
  TIsolationPolygon p{ps};
  ArcPoints(centre, ps, pe, IsolationRnd(2 * R), k, false, p);
  p.push_back(qe);
  ArcPoints(centre, qe, qs, IsolationRnd(2 * r), k, true, p);
  AddPolygon(out, std::move(p));
  const int capPoints = ClampCount(RoundEven(h / 10) + 8);
  TIsolationPolygon capEnd, capStart;
  // Round caps: full circles of diameter R - r round each middle-radius end point, started at the
  // outer end point.
  ArcPoints(me, pe, pe, IsolationRnd(2 * h), capPoints, false, capEnd);
  ArcPoints(ms, ps, ps, IsolationRnd(2 * h), capPoints, false, capStart);
  AddPolygon(out, std::move(capEnd));
  AddPolygon(out, std::move(capStart));
}

}  // namespace

int32_t IsolationRnd(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(Rnd(v), -kIsolationCoordinateLimit, kIsolationCoordinateLimit);
}

void ArcPoints(TIntPoint centre, TIntPoint start, TIntPoint end, int32_t d, int n, bool clockwise,
               TIsolationPolygon& out) {
  n = std::clamp(n, 1, kIsolationMaxArcPoints);
  const double a0 = Angle(centre, start);
  double a1 = Angle(centre, end);
  // Without this a full circle would have span 0, and every point would fall on the start.
  if (a1 == a0) a1 = a0 + kTwoPi;
  double span = std::abs(a0 - a1);
  const bool wrongWay = clockwise ? a0 < a1 : a0 > a1;
  // With centre (0,0), start (100,0), end (0,100) and n = 2, counter-clockwise gives span pi/2 and
  // the points (71,71), (0,100). Clockwise runs the wrong way, so span becomes 3pi/2 and the
  // points are (-71,-71), (0,100). The 0.02 margin keeps a full circle from flipping to almost
  // nothing.
  if (wrongWay && std::abs(span - kTwoPi) > 0.02) span = kTwoPi - span;
  const double radius = d / 2.0;
  out.reserve(out.size() + static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const double a = clockwise ? a0 - k * span / n : a0 + k * span / n;
    out.push_back({IsolationRnd(static_cast<double>(centre.x) + RoundEven(std::cos(a) * radius)),
                   IsolationRnd(static_cast<double>(centre.y) + RoundEven(std::sin(a) * radius))});
  }
}

TIsolationPolygon CapsulePolygon(TIntPoint a, TIntPoint b, int32_t d) {
  TIsolationPolygon p;
  if (d <= 0) return p;
  // b + (s, -c) lies right of a->b in the Y-up frame and b + (-s, c) left of it, each half the
  // width away.
  const double dir = Angle(a, b), half = d / 2.0;
  const int32_t s = IsolationRnd(std::sin(dir) * half), c = IsolationRnd(std::cos(dir) * half);
  const int n = ClampCount(d / 30 + 3);
  p.reserve(2 * static_cast<std::size_t>(n) + 2);
  // Sums are formed in 64 bits and clamped, so points near the limit cannot overflow.
  auto pt = [](int64_t x, int64_t y) {
    return TIntPoint{static_cast<int32_t>(std::clamp<int64_t>(x, -kIsolationCoordinateLimit, kIsolationCoordinateLimit)),
                     static_cast<int32_t>(std::clamp<int64_t>(y, -kIsolationCoordinateLimit, kIsolationCoordinateLimit))};
  };
  const TIntPoint bRight = pt(int64_t{b.x} + s, int64_t{b.y} - c), bLeft = pt(int64_t{b.x} - s, int64_t{b.y} + c);
  const TIntPoint aLeft = pt(int64_t{a.x} - s, int64_t{a.y} + c), aRight = pt(int64_t{a.x} + s, int64_t{a.y} - c);
  // Right side at b, half circle round b to bLeft's angle, left side at a, then half circle round
  // a to aRight's angle. The polygon runs counter-clockwise until AddPolygon turns it.
  p.push_back(bRight);
  ArcPoints(b, bRight, bLeft, d, n, false, p);
  p.push_back(aLeft);
  ArcPoints(a, aLeft, aRight, d, n, false, p);
  return p;
}

double TurnValue(TIntPoint a, TIntPoint b, TIntPoint c) {
  return Wrap(std::numbers::pi - Wrap(Angle(a, b) - Angle(b, c)));
}

void OrientClockwise(TIsolationPolygon& polygon) {
  // Reversing first settles ties: with equal sums the reversed order stays.
  std::reverse(polygon.begin(), polygon.end());
  const std::size_t n = polygon.size();
  if (n < 3) return;
  double turns = 0, complements = 0;
  // A simple polygon turning left overall sums to n x pi + 2pi, against complements of n x pi -
  // 2pi. The counter-clockwise square (0,0),(1,0),(1,1),(0,1), once reversed, gives pi/2 per right
  // turn, 2pi against 6pi, so it stays reversed and clockwise.
  for (std::size_t i = 0; i < n; ++i) {
    const double t = TurnValue(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
    turns += t;
    complements += kTwoPi - t;
  }
  if (turns > complements) std::reverse(polygon.begin(), polygon.end());
}

std::vector<std::vector<TIntPoint>> ElementPolygons(const TObjekt& element) {
  std::vector<TIsolationPolygon> out;
  switch (element.Typ) {
    case otLoetauge:
      AddPad(out, element);
      break;
    case otSmdPad:
      if (element.Punkte.size() >= 4) {
        TIsolationPolygon p;
        for (std::size_t i = 0; i < 4; ++i) p.push_back(RoundedPoint(element.Punkte[i]));
        AddPolygon(out, std::move(p));
      }
      break;
    case otLeiterbahn:
      AddPathCapsules(out, element.Punkte, LineWidth(element), false);
      break;
    case otFlaeche:
      // Only the border becomes capsules, closed back to the first point, at least 2 units wide.
      AddPathCapsules(out, element.Punkte, std::max(LineWidth(element), 2), true);
      break;
    case otText:
      for (const TObjekt& stroke : element.Striche) AddPathCapsules(out, stroke.Punkte, LineWidth(stroke), false);
      break;
    case otKreis:
      AddCircle(out, element);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace corvane
