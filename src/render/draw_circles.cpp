/*
 * Draws circle and arc elements. DrawCircle decides from the keep-out flag, the selection and the
 * context flags whether the circle is drawn. It paints a white centre cross before the ring and
 * node marks after it. DrawCircleShape strokes the ring along its mid radius with a pen as wide as
 * the ring, as an open arc or a filled chord. Clearance drawing reuses it with a widened pen.
 */
#include "render/draw_circles.h"

#include "core/element_fields.h"
#include "geom/element_points.h"
#include "geom/points.h"
#include "render/draw_node_marks.h"
#include "render/draw_shapes.h"

namespace corvane {

namespace {

// Arms of r/5 through the centre, each one pixel longer to the right and up.
void DrawCentreCross(const TObjekt& circle, TCanvas& canvas, const TRenderContext& ctx) {
  const double a = RingInnerRadius(circle) / 5.0, px = ctx.Pixel();
  const TRgb pen = canvas.PenColour();
  // In a drag preview the caller's pen colour is kept; otherwise the cross is white.
  if (!ctx.DragPreview) canvas.SetPenColour(kWhite);
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::Solid);
  canvas.MoveTo(RoundedPoint(circle.X - a, circle.Y));
  canvas.LineTo(RoundedPoint(circle.X + a + px, circle.Y));
  canvas.MoveTo(RoundedPoint(circle.X, circle.Y - a));
  canvas.LineTo(RoundedPoint(circle.X, circle.Y + a + px));
  // The caller's pen colour is restored, so the ring drawn next keeps its own colour.
  canvas.SetPenColour(pen);
}

}  // namespace

void DrawCircleShape(const TObjekt& circle, TCanvas& canvas, int32_t extra) {
  const double outer = RingOuterRadius(circle), inner = RingInnerRadius(circle);
  // The pen covers the ring's thickness plus extra on each side: outer 10, inner 6 and extra 2
  // give 4 + 4 = 8.
  canvas.SetPenWidth(Rnd(outer - inner) + 2 * extra);
  canvas.SetPenStyle(TPenStyle::Solid);
  const double m = MidRadius(circle);
  const TFloatPoint centre{circle.X, circle.Y};
  const TIntRect box = CircleBox(centre.x, centre.y, m);
  // Both angles are normalised, so arcs whose start and stop differ only by full turns compare
  // equal below.
  const int start = NormaliseDegrees(ArcStart(circle)), stop = NormaliseDegrees(ArcStop(circle));
  const TIntPoint s = RoundPoint(PointOnCircle(centre, start, m));
  // With equal angles the end point is the start point itself, so both points handed to Arc or
  // Chord are identical.
  const TIntPoint e = start == stop ? s : RoundPoint(PointOnCircle(centre, stop, m));
  if (circle.Fuellung) {
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Chord(box, s, e);
  } else {
    canvas.Arc(box, s, e);
  }
}

void DrawCircle(const TObjekt& circle, TCanvas& canvas, const TRenderContext& ctx, const TElementLook& look) {
  // A keep-out circle is drawn only while selected or in PathMode.
  if (circle.Sperrflaeche && !look.Selected && !ctx.PathMode) return;
  // Marks are drawn only for a selected circle that belongs to no group.
  const bool marks = look.Selected && circle.Gruppen.empty();
  if (marks && !ctx.PathMode && !ctx.MonoMap && !ctx.MaskToolActive) DrawCentreCross(circle, canvas, ctx);
  // In a mask print the ring grows by MaskGrowOther on each side.
  DrawCircleShape(circle, canvas, ctx.MaskPrint ? ctx.MaskGrowOther : 0);
  if (marks && !ctx.PathMode) DrawNodeMarks(circle, canvas, ctx);
}

}  // namespace corvane
