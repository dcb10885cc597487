#pragma once
// The element record's shared slots by kind: the record (TObjekt) keeps the
// file's layout, where Wert1..3, Mass1..2 and Schalter1..2 mean different
// things for each kind. Code that works with a kind reads and writes them
// through these names; the files, the dump and the kind-blind copies use the
// raw record. Each accessor is for the kinds its comment names (no check:
// they sit on the drawing and checking paths).

#include <cstdint>

#include "core/objekt.h"

namespace corvane {

#define CORVANE_ELEMENT_FIELD(Name, Type, Field)               \
  inline Type& Name(TObjekt& e) { return e.Field; }             \
  inline Type Name(const TObjekt& e) { return e.Field; }

// Track, zone (its outline) and a vector text's stroke: the line width.
CORVANE_ELEMENT_FIELD(LineWidth, int32_t, Wert1)

// Pad: outer and drill radius.
CORVANE_ELEMENT_FIELD(PadOuterRadius, float, Mass1)
CORVANE_ELEMENT_FIELD(PadDrillRadius, float, Mass2)

// SMD pad: width (corner 0 to 1) and height (corner 1 to 2).
CORVANE_ELEMENT_FIELD(SmdWidth, float, Mass1)
CORVANE_ELEMENT_FIELD(SmdHeight, float, Mass2)

// Pad and SMD pad: the thermal connection to the ground plane, its spoke
// mask (bit 0 north, clockwise in 45° steps) and spoke width in percent.
CORVANE_ELEMENT_FIELD(ThermalOn, uint8_t, Schalter1)
CORVANE_ELEMENT_FIELD(SpokeMask, int32_t, Wert2)
CORVANE_ELEMENT_FIELD(SpokePercent, int32_t, Wert3)

// Circle: outer and inner radius of the ring; the arc runs counter-clockwise
// from its start to its stop angle (whole degrees; equal: the full circle).
CORVANE_ELEMENT_FIELD(RingOuterRadius, float, Mass1)
CORVANE_ELEMENT_FIELD(RingInnerRadius, float, Mass2)
CORVANE_ELEMENT_FIELD(ArcStart, int32_t, Wert2)
CORVANE_ELEMENT_FIELD(ArcStop, int32_t, Wert1)

// Zone: hatched fill; the hatch pitch follows the outline width (2 x width)
// or is its own pitch.
CORVANE_ELEMENT_FIELD(ZoneHatched, uint8_t, Schalter1)
CORVANE_ELEMENT_FIELD(HatchFollowsWidth, uint8_t, Schalter2)
CORVANE_ELEMENT_FIELD(ZoneHatchPitch, int32_t, Wert3)

// Vector text: character height, stroke weight (0 thin, 1 normal, 2
// thick), style (0 narrow, 1 normal, 2 wide), angle (degrees, clockwise as
// displayed) and mirroring.
CORVANE_ELEMENT_FIELD(TextHeight, float, Mass1)
CORVANE_ELEMENT_FIELD(TextWeight, float, Mass2)
CORVANE_ELEMENT_FIELD(TextStyle, int32_t, Wert1)
CORVANE_ELEMENT_FIELD(TextAngle, int32_t, Wert3)
CORVANE_ELEMENT_FIELD(TextMirroredH, uint8_t, Schalter1)
CORVANE_ELEMENT_FIELD(TextMirroredV, uint8_t, Schalter2)

// Font text of older files: its font height (negative), its rotation (0, 90,
// 180, 270) and the second of its two points (the first is X, Y).
CORVANE_ELEMENT_FIELD(FontHeight, int32_t, Wert1)
CORVANE_ELEMENT_FIELD(FontRotation, int32_t, Wert2)
CORVANE_ELEMENT_FIELD(SecondPointX, float, Mass1)
CORVANE_ELEMENT_FIELD(SecondPointY, float, Mass2)

#undef CORVANE_ELEMENT_FIELD

}  // namespace corvane
