/*
 * Moves, rotates and mirrors board elements in place, choosing the handling by element type. Pads
 * move their position and outline points together. Tracks, zones and SMD pads are carried by their
 * points alone, arcs by their centre and stored angles, and texts by their position plus their
 * stroke elements, which are transformed recursively. Rotating and mirroring also keep derived
 * state in step: arc start and stop angles, text angle and mirror flags, and pad spoke masks,
 * including when an oblong pad swaps orientation. Types not listed are left unchanged.
 */
#include "geom/transforms.h"

#include <algorithm>
#include <cmath>

#include "core/element_fields.h"
#include "core/units.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/spoke_mask.h"

namespace corvane {

namespace {

void MovePoint(TFloatPoint& p, double dx, double dy) { p = MakePoint(p.x + dx, p.y + dy); }

void MovePosition(TObjekt& e, double dx, double dy) {
  e.X = static_cast<float>(e.X + dx);
  e.Y = static_cast<float>(e.Y + dy);
}

void TurnPosition(TObjekt& e, TFloatPoint pivot, double deg) {
  // Rotating by -deg makes a positive deg turn clockwise on screen, the same sense as
  // TurnClockwise.
  const TFloatPoint p = RotatePoint({e.X, e.Y}, pivot, -deg);
  e.X = p.x;
  e.Y = p.y;
}

void TurnPoints(TObjekt& e, TFloatPoint pivot, double deg) {
  for (TFloatPoint& p : e.Punkte) p = RotatePoint(p, pivot, -deg);
}

float Reflect(float v, double axis) { return static_cast<float>(2 * axis - v); }

// rnd(deg) brought into -359..359; angles are taken modulo 360 anyway, and
// this keeps damaged or huge values from overflowing.
int WholeTurn(double deg) { return Rnd(deg) % 360; }

bool StandingAngle(double angle) {
  const int a = Rnd(angle);
  // The test uses the rounded angle with strict bounds, so 90 and 270 count as standing, while 45,
  // 135, 225 and 315 do not.
  return (a > 45 && a < 135) || (a > 225 && a < 315);
}

// The other orientation of an oblong pad; the outline points are moved so
// that the geometry stays the same and only the pad's frame turns.
void SwapOrientation(TObjekt& pad) {
  // moves is how many places the points are rotated left, so that the reference edge falls on the
  // other side. Four rectangle points turn a quarter in 1 step, eight octagon points in 2 steps,
  // and rounded pads keep their two axis points.
  int moves = 0;
  switch (pad.Form) {
    case psRoundedH: pad.Form = psRoundedV; break;
    case psRoundedV: pad.Form = psRoundedH; break;
    case psRectangleH: pad.Form = psRectangleV; moves = 1; break;
    case psRectangleV: pad.Form = psRectangleH; moves = 1; break;
    case psOctagonH: pad.Form = psOctagonV; moves = 2; break;
    case psOctagonV: pad.Form = psOctagonH; moves = 2; break;
    default: return;
  }
  // std::rotate with begin() + 1 needs at least one point.
  if (pad.Punkte.empty()) return;
  for (int i = 0; i < moves; ++i) std::rotate(pad.Punkte.begin(), pad.Punkte.begin() + 1, pad.Punkte.end());
}

void RotatePad(TObjekt& pad, TFloatPoint pivot, double deg) {
  const double before = PadAngle(pad);
  TurnPosition(pad, pivot, deg);
  TurnPoints(pad, pivot, deg);
  // Only oblong pads that end up standing swap orientation, so the stored shape stays horizontal
  // or vertical relative to the board axes.
  if (!IsOblongShape(pad.Form) || !StandingAngle(PadAngle(pad))) return;
  SwapOrientation(pad);
  // The swap turned the pad's frame by a quarter; turn the mask back with it.
  const int o = NormaliseDegrees(Rnd(PadAngle(pad) - before - deg));
  if (o <= 90)
    SpokeMask(pad) = SpokesTurnCCW45(SpokesTurnCCW45(SpokeMask(pad)));
  else
    SpokeMask(pad) = SpokesTurnCW45(SpokesTurnCW45(SpokeMask(pad)));
}

int32_t PadMirrorMask(const TObjekt& pad) {
  // Mirroring in either direction uses this: a psRoundedV pad's mask is mirrored across
  // north-south, every other pad's mask across east-west.
  return pad.Form == psRoundedV ? SpokesMirrorAcrossNS(SpokeMask(pad)) : SpokesMirrorAcrossEW(SpokeMask(pad));
}

}  // namespace

void MoveElement(TObjekt& e, double dx, double dy) {
  switch (e.Typ) {
    case otLoetauge:
      MovePosition(e, dx, dy);
      for (TFloatPoint& p : e.Punkte) MovePoint(p, dx, dy);
      break;
    case otLeiterbahn:
    case otFlaeche:
    case otSmdPad:
      // These types keep their geometry only in their points, so X and Y are not moved.
      for (TFloatPoint& p : e.Punkte) MovePoint(p, dx, dy);
      break;
    case otKreis:
      MovePosition(e, dx, dy);
      break;
    case otText:
      MovePosition(e, dx, dy);
      // Strokes are elements themselves and are moved by the same function, so the text and its
      // strokes stay together.
      for (TObjekt& s : e.Striche) MoveElement(s, dx, dy);
      break;
    case otFontText:
      MovePosition(e, dx, dy);
      // Font texts keep their second point in separate fields, which must move with X and Y.
      SecondPointX(e) = static_cast<float>(SecondPointX(e) + dx);
      SecondPointY(e) = static_cast<float>(SecondPointY(e) + dy);
      break;
    default:
      break;
  }
}

void RotateElement(TObjekt& e, TFloatPoint pivot, double deg) {
  switch (e.Typ) {
    case otLoetauge:
      RotatePad(e, pivot, deg);
      break;
    case otLeiterbahn:
    case otFlaeche:
    case otSmdPad:
      TurnPoints(e, pivot, deg);
      break;
    case otKreis:
      TurnPosition(e, pivot, deg);
      // Arc angles drop by the rounded turn: for example, start 30 turned by 90 gives 30 - 90 =
      // -60, normalised to 300.
      ArcStart(e) = NormaliseDegrees(NormaliseDegrees(ArcStart(e)) - WholeTurn(deg));
      ArcStop(e) = NormaliseDegrees(NormaliseDegrees(ArcStop(e)) - WholeTurn(deg));
      break;
    case otText:
      // The text angle grows by the turn, while the strokes are turned about the same pivot to
      // match.
      TextAngle(e) = NormaliseDegrees(NormaliseDegrees(TextAngle(e)) + WholeTurn(deg));
      TurnPosition(e, pivot, deg);
      for (TObjekt& s : e.Striche) RotateElement(s, pivot, deg);
      break;
    case otFontText: {
      // Font texts ignore deg and always turn a quarter about the pivot, with their rotation field
      // advanced by 90.
      TurnPosition(e, pivot, 90);
      const TFloatPoint second = RotatePoint({SecondPointX(e), SecondPointY(e)}, pivot, -90);
      SecondPointX(e) = second.x;
      SecondPointY(e) = second.y;
      FontRotation(e) = NormaliseDegrees(NormaliseDegrees(FontRotation(e)) + 90);
      break;
    }
    default:
      break;
  }
}

namespace {

enum class TMirrorCoordinate { X, Y };

// Mirrors the element's coordinate `a` about the line where it equals `at`.
void Mirror(TObjekt& e, TMirrorCoordinate a, double at) {
  const bool x = a == TMirrorCoordinate::X;
  float& own = x ? e.X : e.Y;
  const auto points = [&] {
    for (TFloatPoint& p : e.Punkte) {
      float& c = x ? p.x : p.y;
      c = Reflect(c, at);
    }
  };
  switch (e.Typ) {
    case otLoetauge:
      own = Reflect(own, at);
      points();
      SpokeMask(e) = PadMirrorMask(e);
      break;
    case otSmdPad:
      points();
      SpokeMask(e) = SpokesMirrorAcrossEW(SpokeMask(e));
      break;
    case otLeiterbahn:
    case otFlaeche: points(); break;
    case otKreis: {
      // The centre is reflected by a rounded offset: centre 10 about axis 25.4 gives 10 +
      // rnd(30.8) = 41.
      own = static_cast<float>(own + Rnd(2 * (at - own)));
      // Left-right an angle a becomes 180 - a, top-bottom 360 - a; there 360
      // - 0 stays 360: every user of the angles treats it like 0.
      const auto flip = [x](int32_t angle) {
        return x ? NormaliseDegrees(180 - NormaliseDegrees(angle)) : 360 - NormaliseDegrees(angle);
      };
      const int start = flip(ArcStart(e));
      const int stop = flip(ArcStop(e));
      // Mirroring reverses the direction of travel, so start and stop swap. For example, a
      // left-right mirror of start 0 and stop 90 flips them to 180 and 90, giving start 90 and
      // stop 180.
      ArcStart(e) = stop;
      ArcStop(e) = start;
      break;
    }
    case otText: {
      uint8_t& mirrored = x ? TextMirroredH(e) : TextMirroredV(e);
      // The flag is toggled, so mirroring the same way twice restores it.
      mirrored = mirrored ? 0 : 1;
      own = Reflect(own, at);
      for (TObjekt& s : e.Striche) Mirror(s, a, at);
      TextAngle(e) = NormaliseDegrees(360 - NormaliseDegrees(TextAngle(e)));
      break;
    }
    case otFontText: {
      // Its two points: (X, Y) and the second point.
      float& second = x ? SecondPointX(e) : SecondPointY(e);
      // Both points are reflected and swap places: X = 10 and second = 30 mirrored about 0 give X
      // = -30 and second = -10.
      const float first = Reflect(own, at);
      own = Reflect(second, at);
      second = first;
      break;
    }
    default: break;
  }
}

}  // namespace

void MirrorElementX(TObjekt& e, double x0) { Mirror(e, TMirrorCoordinate::X, x0); }

void MirrorElementY(TObjekt& e, double y0) { Mirror(e, TMirrorCoordinate::Y, y0); }

}  // namespace corvane
