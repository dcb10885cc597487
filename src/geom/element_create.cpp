/*
 * Builds new board elements with their type-specific fields set to defaults: tracks, zones,
 * through-hole pads, SMD pads, circles and stroke texts. Both pad creators end with
 * SetPadDefaults, and both also get their outline points from the pad or SMD geometry. The second
 * CreateText overload builds a text and then generates its strokes from the editor state.
 */
#include "geom/element_create.h"

#include "core/element_fields.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"

namespace corvane {

namespace {

// Pad and SMD pad defaults shared by both creators.
void SetPadDefaults(TObjekt& e, uint8_t layer) {
  // Sets the layer and fixed starting values for Durchkontaktiert, Loetstopp, the spoke mask and
  // percent, the thermal stamp, ThermalOn and Sperrflaeche.
  e.Layer = layer;
  e.Durchkontaktiert = 0;
  e.Loetstopp = 1;
  SpokeMask(e) = kDefaultSpokeMask;
  SpokePercent(e) = kDefaultSpokePercent;
  e.ThermalStempel = kThermalStamp;
  ThermalOn(e) = 0;
  e.Sperrflaeche = 0;
}

}  // namespace

TObjekt CreateTrack(int32_t width, uint8_t layer) {
  TObjekt e;
  e.Typ = otLeiterbahn;
  LineWidth(e) = width;
  e.Layer = layer;
  return e;
}

TObjekt CreateZone(int32_t outlineWidth, uint8_t layer) {
  TObjekt e;
  e.Typ = otFlaeche;
  LineWidth(e) = outlineWidth;
  e.Layer = layer;
  // Zones are created closed; the zone tool sets Geschlossen to 0 while one is being drawn.
  e.Geschlossen = 1;
  ZoneHatched(e) = 0;
  HatchFollowsWidth(e) = 1;
  // The hatch pitch starts equal to the outline width.
  ZoneHatchPitch(e) = outlineWidth;
  return e;
}

TObjekt CreatePad(TFloatPoint centre, uint8_t layer, uint8_t shape, double drillRadius, double outerRadius) {
  TObjekt e;
  e.Typ = otLoetauge;
  e.X = centre.x;
  e.Y = centre.y;
  PadOuterRadius(e) = static_cast<float>(outerRadius);
  PadDrillRadius(e) = static_cast<float>(drillRadius);
  e.Form = shape;
  // The outline is computed at angle 0 from the stored float radius, and only its first
  // outline.count points are kept.
  const TPadOutline outline = PadShapePoints(centre, 0, PadOuterRadius(e), shape);
  e.Punkte.assign(outline.points.begin(), outline.points.begin() + outline.count);
  SetPadDefaults(e, layer);
  return e;
}

TObjekt CreateSmdPad(TFloatPoint centre, double width, double height, uint8_t layer) {
  TObjekt e;
  e.Typ = otSmdPad;
  // These are the corners of a width-by-height rectangle centred on the given point.
  const TSmdCorners corners = SmdRectangle(centre, width, height);
  e.Punkte.assign(corners.begin(), corners.end());
  e.X = centre.x;
  e.Y = centre.y;
  SmdWidth(e) = static_cast<float>(width);
  SmdHeight(e) = static_cast<float>(height);
  SetPadDefaults(e, layer);
  return e;
}

TObjekt CreateCircle(TFloatPoint centre, double outerRadius, double innerRadius, uint8_t layer,
                     uint8_t currentPadShape) {
  TObjekt e;
  e.Typ = otKreis;
  e.X = centre.x;
  e.Y = centre.y;
  RingOuterRadius(e) = static_cast<float>(outerRadius);
  RingInnerRadius(e) = static_cast<float>(innerRadius);
  // Start and stop are both 0, equal angles that CircleBounds treats as a full ring.
  ArcStop(e) = 0;
  ArcStart(e) = 0;
  e.Fuellung = 0;
  e.Form = currentPadShape;
  e.Layer = layer;
  return e;
}

TObjekt CreateText(TFloatPoint anchor, const TTextParams& params, uint8_t layer) {
  TObjekt e;
  e.Typ = otText;
  e.X = anchor.x;
  e.Y = anchor.y;
  TextHeight(e) = static_cast<float>(params.height);
  TextWeight(e) = static_cast<float>(params.thickness);
  TextStyle(e) = params.style;
  TextMirroredH(e) = params.mirrorH ? 1 : 0;
  TextMirroredV(e) = params.mirrorV ? 1 : 0;
  // The angle is stored normalised.
  TextAngle(e) = NormaliseDegrees(params.angle);
  e.Text = params.content;
  e.Layer = layer;
  return e;
}

}  // namespace corvane

namespace corvane {

TObjekt CreateText(TFloatPoint anchor, const TTextParams& params, uint8_t layer, const TTextEditorState& editor) {
  TObjekt text = CreateText(anchor, params, layer);
  // The plain overload fills every field, and the strokes are then generated on that result.
  GenerateTextStrokes(text, editor);
  return text;
}

}  // namespace corvane
