/*
 * Draws pad drill holes. THoleEntry records what a hole needs from its pad: position, outer and
 * drill radius, layer, selection and the through flag. Holes can then be drawn later without the
 * pad. DrawDrillHole fills the drill circle in the brush colour and rings it. A bare hole also
 * gets a cross. DrawDrillHoles keeps only visible pads with a drill that meet the clip rectangle.
 */
#include "render/draw_drill_holes.h"

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/element_bounds.h"
#include "render/draw_pads.h"
#include "render/draw_shapes.h"

namespace corvane {

TRgb DrillBrushColour(const TRenderContext& ctx) { return ctx.WhiteDrills ? kWhite : ctx.Colours.Background; }

THoleEntry HoleEntry(const TObjekt& pad) {
  return {pad.X, pad.Y, PadOuterRadius(pad), PadDrillRadius(pad), pad.Layer, pad.Markiert != 0, IsThroughPad(pad)};
}

TRgb DrillRingColour(const THoleEntry& hole, TRgb brush) {
  // Equal radii are tested first, so a through-plated pad with no copper ring gets a white ring,
  // not a red one.
  if (hole.Outer == hole.Drill) return kWhite;
  if (hole.Through) return kRed;
  return brush;
}

TRgb HoleCrossColour(const THoleEntry& hole, const TRenderContext& ctx) {
  if (hole.Selected) return kSelectionMagenta;
  // The range test relies on lyC1 to lyS2 being consecutive layer numbers.
  if (hole.Layer >= lyC1 && hole.Layer <= lyS2) return ctx.LayerColour(hole.Layer);
  if (hole.Layer == lyI1) return ctx.LayerColour(lyO);
  return kWhite;
}

void DrawDrillHole(const TObjekt& pad, TCanvas& canvas, const TRenderContext& ctx, TRgb brush) {
  DrawDrillHole(HoleEntry(pad), canvas, ctx, brush);
}

void DrawDrillHole(const THoleEntry& hole, TCanvas& canvas, const TRenderContext& ctx, TRgb brush) {
  canvas.SetPenMode(TPenMode::Copy);
  canvas.SetBrushColour(brush);
  canvas.SetBrushStyle(TBrushStyle::Solid);
  SetHairPen(canvas, DrillRingColour(hole, brush));
  const double d = hole.Drill, px = ctx.Pixel();
  // The box is inset by one pixel on every side: drill 10 at one unit per pixel spans X-9 to X+9.
  canvas.Ellipse(RoundBox(hole.X - d + px, hole.Y + d - px, hole.X + d - px, hole.Y - d + px));
  // An outer radius larger than the drill means a copper ring shows, so no cross is drawn.
  if (!(hole.Outer <= hole.Drill) || ctx.PathMode) return;  // only bare holes get the cross
  canvas.SetPenColour(HoleCrossColour(hole, ctx));
  DrawHoleCross(hole.X, hole.Y, hole.Outer, canvas, ctx);
}

void DrawDrillHoles(TCanvas& canvas, std::span<const TObjekt* const> elements, const TRenderContext& ctx) {
  const TLayerState state = ctx.LayerState();
  const TRgb brush = DrillBrushColour(ctx);
  const TIntRect& clip = canvas.ClipWorld();
  for (const TObjekt* e : elements) {
    // Pads without a drill are skipped before their bounds are computed.
    if (!IsPad(*e) || !(PadDrillRadius(*e) > 0) || !ElementVisible(*e, state)) continue;
    if (!RectsMeet(ElementBounds(*e, state), clip)) continue;
    DrawDrillHole(*e, canvas, ctx, brush);
  }
}

void DrawDrillHoles(TCanvas& canvas, const ElementList& list, const TRenderContext& ctx) {
  std::vector<const TObjekt*> all;
  all.reserve(list.size());
  // Builds a pointer for every element so the span overload can be shared.
  for (const TObjekt& e : list) all.push_back(&e);
  DrawDrillHoles(canvas, all, ctx);
}

}  // namespace corvane
