#include "render/draw_connections.h"

#include "geom/element_points.h"
#include "render/draw_shapes.h"

namespace corvane {

namespace {

// Held by the canvas: in a repaint the lines are painted together (a
// million long rubber bands cost little more than their pixels); the
// not-xor lines of a drag preview are drawn one by one.
void Line(TCanvas& canvas, const TObjekt& e, const TObjekt& other, TFloatPoint offset) {
  const TFloatPoint from = ElementCentre(e), to = ElementCentre(other);
  const double dx = other.Markiert ? offset.x : 0.0, dy = other.Markiert ? offset.y : 0.0;
  canvas.HeldLine(RoundedPoint(from.x + offset.x, from.y + offset.y), RoundedPoint(to.x + dx, to.y + dy));
}

}  // namespace

void DrawConnectionLine(TCanvas& canvas, const TRenderContext& ctx, const TObjekt& e, const TObjekt& to,
                        TFloatPoint offset) {
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::InsideFrame);
  canvas.SetPenMode(TPenMode::Copy);
  const bool bothSelected = e.Markiert && to.Markiert;
  canvas.SetPenColour(ctx.ConnectToolActive && bothSelected ? kSelectionMagenta : ctx.Colours.Connections);
  Line(canvas, e, to, offset);
}

void DrawConnections(TCanvas& canvas, const TRenderContext& ctx, const ElementList& list, const TObjekt& e,
                     TFloatPoint offset) {
  if (ctx.PhotoView || !IsAnyPad(e) || e.Luftlinien.empty()) return;
  const long self = list.IndexOf(e.Id());
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::InsideFrame);
  canvas.SetPenMode(ctx.DragPreview ? TPenMode::NotXor : TPenMode::Copy);
  for (ObjRef ref : e.Luftlinien) {
    const long at = list.IndexOf(ref);
    if (at < 0) continue;
    const TObjekt& other = list[static_cast<std::size_t>(at)];
    if (ctx.DragPreview) {
      if (other.Markiert && at >= self) continue;
      canvas.SetPenColour(kGreen);
    } else {
      // Both ends list a connection: the end placed first draws it.
      if (at < self && IsAnyPad(other)) continue;
      const bool bothSelected = e.Markiert && other.Markiert;
      canvas.SetPenColour(ctx.ConnectToolActive && bothSelected ? kSelectionMagenta : ctx.Colours.Connections);
    }
    Line(canvas, e, other, offset);
  }
}

}  // namespace corvane
