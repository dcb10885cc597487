#pragma once
// The shapes of the special-form dialog and the footprint wizard as element
// lists around their own origin (0, 0): an equilateral polygon as a closed
// track or a zone, a spiral of quarter arcs, and rows, quads and circles of
// pads. Lengths come in millimetres as typed; the elements are in world units.

#include <cstdint>
#include <vector>

#include "core/float_point.h"
#include "core/objekt.h"

namespace corvane {

// The "Equil. polygon" page.
struct TPolygonParams {
  int Corners = 6;          // 1..99
  double Radius = 12.0;     // mm
  double Width = 0.40;      // line width, mm
  double Offset = 0.0;      // angle of corner 0, degrees anticlockwise from +x
  bool Fill = false;        // a zone instead of a closed track
  friend bool operator==(const TPolygonParams&, const TPolygonParams&) = default;
};

// The "Spiral" page.
struct TSpiralParams {
  double Start = 2.0;       // start radius, mm
  double Distance = 2.0;    // growth per turn, mm
  double Width = 0.40;      // track width, mm
  double Turns = 6.0;       // 1..99.9; quarter turns count
  friend bool operator==(const TSpiralParams&, const TSpiralParams&) = default;
};

enum class TSpecialFormPage : uint8_t { Polygon, Spiral };

// The special-form dialog's values; the page decides the shape.
struct TSpecialFormParams {
  TSpecialFormPage Page = TSpecialFormPage::Polygon;
  TPolygonParams Polygon;
  TSpiralParams Spiral;
  friend bool operator==(const TSpecialFormParams&, const TSpecialFormParams&) = default;
};

// Where new shapes go: the active layer, the current clearance and the
// current pad shape (circles keep a copy of it).
struct TShapeTarget {
  uint8_t Layer = 1;
  int32_t Clearance = kDefaultClearance;
  uint8_t PadShape = 1;
};

// Corners 0..n of the polygon around (0, 0), whole world units; corner n
// repeats corner 0.
std::vector<TFloatPoint> PolygonCorners(const TPolygonParams& p);
// A closed track through corners 0..n, or with Fill a zone through 0..n-1.
TObjekt MakePolygon(const TPolygonParams& p, const TShapeTarget& target);
// round(turns x 4) quarter arcs growing outward anticlockwise, the first
// centred on (0, 0).
std::vector<TObjekt> MakeSpiral(const TSpiralParams& p, const TShapeTarget& target);
// The shape of the page chosen.
std::vector<TObjekt> MakeSpecialForm(const TSpecialFormParams& p, const TShapeTarget& target);

// --- footprint wizard ---

enum class TFootprintType : uint8_t { Sip, Dip, Quad, Circle, Circle2 };
inline constexpr int kFootprintTypeCount = 5;

struct TFootprintParams {
  TFootprintType Type = TFootprintType::Sip;
  bool Smd = false;       // SMD pads instead of through-hole pads
  double Outer = 1.6;     // through-hole pads: outer diameter, mm
  double Drill = 0.8;     // drill diameter, mm
  double SmdX = 0.8;      // SMD pads: width, mm
  double SmdY = 1.6;      // height, mm
  double D = 2.54;        // pitch, or the circle's diameter, mm
  double X = 0.0;         // column distance (QUAD), mm
  double Y = 0.0;         // second row (DIP), row distance (QUAD), ring distance (dual circular), mm
  int Horizontal = 8;     // pads per row or ring
  int Vertical = 1;       // pads per column (QUAD)
  friend bool operator==(const TFootprintParams&, const TFootprintParams&) = default;
};

// "Default": the pad sizes and the type's own values; the fields the type
// does not use keep theirs.
void SetFootprintDefaults(TFootprintParams& p, TFootprintType type);
// The values of a new wizard: the defaults of SIP.
TFootprintParams DefaultFootprint();
// "Total:", the number of pads the values give.
int FootprintPadCount(const TFootprintParams& p);
// Which fields the type uses besides d and Horizontal.
bool FootprintUsesY(TFootprintType type);
bool FootprintUsesX(TFootprintType type);      // also the vertical count
// The pads around the footprint's origin on `layer`, clearance 0.4 mm.
std::vector<TObjekt> MakeFootprint(const TFootprintParams& p, uint8_t layer);

}  // namespace corvane
