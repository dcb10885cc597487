/*
 * Draws pads and SMD pads. DrawPad sets a solid hair pen and switches through-plated pads to the
 * via colour in normal views. A circular pad is drawn as an ellipse, and a rounded oblong as a
 * thick line with round caps. Any other shape is a polygon of stored or computed points, grown
 * when a cut-out needs it. Drag previews add ghost holes. DrawSmdPad fills the stored corners or
 * rebuilds them enlarged. DrawHoleCross draws the diagonal cross used for bare holes.
 */
#include "render/draw_pads.h"

#include <algorithm>
#include <array>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/pad_geometry.h"
#include "geom/smd_geometry.h"
#include "render/draw_shapes.h"

namespace corvane {

namespace {

bool TakesViaColour(const TObjekt& pad, const TRenderContext& ctx, const TElementLook& look, TPadPass pass) {
  // Cut-outs and selected or highlighted pads keep the caller's colour, as do the photo view and
  // MonoMap; with the mask tool, so do pads with a solder opening.
  if (!IsThroughPad(pad) || pass == TPadPass::CutOut) return false;
  if (look.Selected || look.Highlighted || ctx.PhotoView || ctx.MonoMap) return false;
  return !(ctx.MaskToolActive && HasSolderOpening(pad));
}

// The outline of a polygon-shaped pad: the stored points, or for grow > 0
// the shape's points enlarged and turned like the stored ones.
TPadOutline PolygonOutline(const TObjekt& pad, int32_t grow) {
  const TFloatPoint centre{pad.X, pad.Y};
  if (grow == 0 && !pad.Punkte.empty()) {
    TPadOutline out;
    // Stored points beyond the outline's capacity are dropped.
    out.count = static_cast<int>(std::min<std::size_t>(pad.Punkte.size(), out.points.size()));
    std::copy_n(pad.Punkte.begin(), out.count, out.points.begin());
    return out;
  }
  TPadOutline out = PadShapePoints(centre, grow, PadOuterRadius(pad), pad.Form);
  const double angle = PadAngle(pad);
  // The computed shape is turned about the centre by the pad angle, matching the stored
  // orientation.
  for (int i = 0; i < out.count; ++i) out.points[i] = TurnClockwise(out.points[i], centre, angle);
  return out;
}

// The two points a rounded oblong pad is drawn between.
std::array<TFloatPoint, 2> AxisPoints(const TObjekt& pad) {
  // The first two stored points are used whenever there are at least two.
  if (pad.Punkte.size() >= 2) return {pad.Punkte[0], pad.Punkte[1]};
  const TPadOutline o = PadShapePoints({pad.X, pad.Y}, 0, PadOuterRadius(pad), pad.Form);
  return {o.points[0], o.points[1]};
}

void DrawDragHole(const TObjekt& pad, TCanvas& canvas, const TRenderContext& ctx) {
  // Punched with black: one pixel inset on the left and top.
  const double d = PadDrillRadius(pad), px = ctx.Pixel();
  canvas.SetPenColour(kBlack);
  canvas.SetBrushColour(kBlack);
  canvas.SetBrushStyle(TBrushStyle::Solid);
  canvas.SetPenStyle(TPenStyle::Clear);
  canvas.Ellipse(RoundBox(pad.X - d + px, pad.Y + d - px, pad.X + d, pad.Y - d));
}

}  // namespace

void DrawHoleCross(double x, double y, double r, TCanvas& canvas, const TRenderContext& ctx) {
  const double h = r / 2.0, px = ctx.Pixel();
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::Solid);
  canvas.MoveTo(RoundedPoint(x - h, y + h));
  canvas.LineTo(RoundedPoint(x + h, y - h));
  // The second diagonal is shifted one pixel left.
  canvas.MoveTo(RoundedPoint(x + h - px, y + h));
  canvas.LineTo(RoundedPoint(x - h - px, y - h));
}

void DrawPad(const TObjekt& pad, TCanvas& canvas, const TRenderContext& ctx, const TElementLook& look, int32_t grow,
             TPadPass pass) {
  // The radius grows by grow: an outer radius of 20 and a grow of 5 give 25.
  const double r = static_cast<double>(PadOuterRadius(pad)) + grow;
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::Solid);
  canvas.SetBrushStyle(TBrushStyle::Solid);
  if (TakesViaColour(pad, ctx, look, pass)) ApplyDrawColour(canvas, ctx, ctx.Colours.Via);

  // A hole-only pad draws nothing outside drag previews, except in a cut-out pass with grow of at
  // least 1, where it is drawn as a normal shape.
  if (IsHoleOnly(pad) && !(pass == TPadPass::CutOut && grow >= 1)) {
    if (!ctx.DragPreview) return;
    // A bare hole's ghost: its hole circle and cross as outlines.
    const double d = PadDrillRadius(pad);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Ellipse(CircleBox(pad.X, pad.Y, d));
    DrawHoleCross(pad.X, pad.Y, PadOuterRadius(pad), canvas, ctx);
    return;
  }

  switch (pad.Form) {
    case psCircular:
      if (ctx.DragPreview) {
        const double px = ctx.Pixel();
        canvas.SetPenStyle(TPenStyle::Clear);
        // The box reaches one pixel further right and down than the radius.
        canvas.Ellipse(RoundBox(pad.X - r, pad.Y + r, pad.X + r + px, pad.Y - r - px));
      } else {
        canvas.Ellipse(CircleBox(pad.X, pad.Y, r));
      }
      break;
    case psRoundedH:
    case psRoundedV: {
      // The round caps of a line twice the radius wide make the oval.
      const std::array<TFloatPoint, 2> axis = AxisPoints(pad);
      canvas.SetPenStyle(TPenStyle::InsideFrame);
      canvas.SetPenWidth(Rnd(2 * r));
      canvas.Polyline(std::span<const TFloatPoint>(axis));
      break;
    }
    default: {
      const TPadOutline outline = PolygonOutline(pad, grow);
      canvas.SetPenStyle(TPenStyle::Clear);
      canvas.Polygon(std::span<const TFloatPoint>(outline.points.data(), static_cast<std::size_t>(outline.count)));
      break;
    }
  }
  // In a drag preview any drilled pad gets its hole punched in black.
  if (ctx.DragPreview && PadDrillRadius(pad) > 0) DrawDragHole(pad, canvas, ctx);
}

void DrawSmdPad(const TObjekt& smd, TCanvas& canvas, int32_t grow) {
  // Fewer than three corners enclose no area.
  if (smd.Punkte.size() < 3) return;
  canvas.SetPenStyle(TPenStyle::Clear);
  canvas.SetBrushStyle(TBrushStyle::Solid);
  if (grow == 0) {
    canvas.Polygon(std::span<const TFloatPoint>(smd.Punkte));
    return;
  }
  // Each side grows by grow and is clamped at zero: 40 by 20 with grow -15 gives 10 by 0.
  const double w = std::max(0.0, static_cast<double>(SmdWidth(smd)) + 2.0 * grow);
  const double h = std::max(0.0, static_cast<double>(SmdHeight(smd)) + 2.0 * grow);
  const TSmdCorners corners = SmdCorners(smd.Punkte, w, h);
  canvas.Polygon(std::span<const TFloatPoint>(corners));
}

}  // namespace corvane
