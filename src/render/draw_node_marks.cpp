/*
 * Draws node marks over selected tracks, zones and circles. Track and zone points, and the arc
 * ends of circles, get blue discs with a white hair outline. When ShowVirtualNodes is set, hollow
 * blue discs also mark segment midpoints. DrawNodeMarks sets the pen and brush and picks the kind
 * of mark. It draws nothing for grouped elements or while MonoMap, PathMode, the test tool or the
 * mask tool is active.
 */
#include "render/draw_node_marks.h"

#include <algorithm>

#include "core/element_fields.h"
#include "geom/element_points.h"
#include "geom/points.h"
#include "render/draw_shapes.h"

namespace corvane {

namespace {

void Disc(TCanvas& canvas, TFloatPoint p, double r) { canvas.Ellipse(CircleBox(p.x, p.y, r)); }

void PolylineMarks(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx) {
  // The radius is a little under half the line width, but at least three pixels.
  const double r = std::max(LineWidth(e) / 2.2, 3.0 * ctx.Pixel());
  for (const TFloatPoint& p : e.Punkte) Disc(canvas, p, r);
  if (!ctx.ShowVirtualNodes || e.Punkte.size() < 2) return;
  // Virtual marks use 70% of the node radius.
  const double rv = Rnd(0.7 * r);
  canvas.SetPenColour(kBlue);
  canvas.SetBrushStyle(TBrushStyle::Clear);
  const std::size_t n = e.Punkte.size();
  // A zone is closed, so its last point joins the first: a triangle zone has 3 midpoints, a
  // 3-point track 2.
  const std::size_t segments = e.Typ == otFlaeche ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i)
    Disc(canvas, Interpolate(e.Punkte[i], e.Punkte[(i + 1) % n], 0.5, 0.5), rv);
}

void CircleMarks(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx) {
  // Half the ring thickness, but at least three pixels, computed in double so the radii cannot
  // wrap.
  const double r = std::max((static_cast<double>(RingOuterRadius(e)) - RingInnerRadius(e)) / 2.0, 3.0 * ctx.Pixel());
  const TFloatPoint centre{e.X, e.Y};
  const double m = MidRadius(e);
  Disc(canvas, PointOnCircle(centre, ArcStart(e), m), r);
  Disc(canvas, PointOnCircle(centre, ArcStop(e), m), r);
}

}  // namespace

void DrawNodeMarks(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx) {
  if (ctx.MonoMap || ctx.PathMode || ctx.TestToolActive || ctx.MaskToolActive || !e.Gruppen.empty()) return;
  if (e.Typ != otLeiterbahn && e.Typ != otFlaeche && e.Typ != otKreis) return;
  canvas.SetPenMode(ctx.DragPreview ? TPenMode::NotXor : TPenMode::Copy);
  SetHairPen(canvas, kWhite);
  canvas.SetBrushColour(kBlue);
  canvas.SetBrushStyle(TBrushStyle::Solid);
  if (e.Typ == otKreis)
    CircleMarks(e, canvas, ctx);
  else
    PolylineMarks(e, canvas, ctx);
  // The brush is made solid again because virtual marks leave it clear.
  canvas.SetBrushStyle(TBrushStyle::Solid);
}

}  // namespace corvane
