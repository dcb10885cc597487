/*
 * Draws track lines and zones onto the canvas in world units, with the pen colour set by the
 * caller. Keep-out tracks and zones appear only while selected. An autorouted track also gets a
 * thin contrasting line along its middle, and a closed zone is outlined, filled solid or hatched.
 * In mask prints every pen is widened by twice ctx.MaskGrowOther.
 */
#include "render/draw_tracks.h"

#include <algorithm>

#include "core/element_fields.h"
#include "render/draw_node_marks.h"
#include "render/draw_shapes.h"
#include "render/hatch_segments.h"

namespace corvane {

namespace {

// Adds `by` in int and clamps to 0..255, so 200 + 150 gives 255 instead of wrapping.
uint8_t Shifted(uint8_t v, int by) { return static_cast<uint8_t>(std::clamp(v + by, 0, 255)); }

// The pen grows by MaskGrowOther on each side, so twice in total: width 30 with grow 5 becomes 40.
int32_t GrownWidth(int32_t width, const TRenderContext& ctx) {
  return ctx.MaskPrint ? width + 2 * ctx.MaskGrowOther : width;
}

}  // namespace

TTrackLine TrackLineOf(const TObjekt& track) {
  return {std::span<const TFloatPoint>(track.Punkte), LineWidth(track), track.Autoroute != 0, track.Sperrflaeche != 0};
}

TRgb InnerLineColour(TRgb pen) {
  // A pen whose channel sum is below 383 (about half of 3 * 255) is lightened by 150 per channel,
  // otherwise darkened: (0,0,200) sums to 200 and becomes (150,150,255).
  const int by = pen.Sum() < 383 ? 150 : -150;
  return {Shifted(pen.r, by), Shifted(pen.g, by), Shifted(pen.b, by)};
}

void DrawTrackLine(const TTrackLine& track, TCanvas& canvas, const TRenderContext& ctx, const TElementLook& look) {
  if (track.KeepOut && !look.Selected) return;
  // Fewer than two points make no line.
  if (track.Punkte.size() < 2) return;
  const int32_t width = GrownWidth(track.Width, ctx);
  canvas.SetPenWidth(width);
  canvas.SetPenStyle(TPenStyle::InsideFrame);
  canvas.Polyline(track.Punkte);

  if (!track.Autoroute || look.Highlighted || ctx.PhotoView || ctx.MonoMap || ctx.DragPreview) return;
  // The inner line is skipped below 3 pixels on screen: width 20 at zoom 0.1 is 2 pixels.
  if (width * ctx.Zoom < 3) return;
  const TRgb pen = canvas.PenColour();
  canvas.SetPenColour(InnerLineColour(pen));
  // A third of the width, rounded; colour and width are restored afterwards for the next element.
  canvas.SetPenWidth(Rnd(width / 3.0));
  canvas.Polyline(track.Punkte);
  canvas.SetPenColour(pen);
  canvas.SetPenWidth(width);
}

void DrawZone(const TObjekt& zone, TCanvas& canvas, const TRenderContext& ctx, const TElementLook& look) {
  const bool keepOut = zone.Sperrflaeche != 0;
  if (keepOut && !look.Selected) return;
  if (zone.Punkte.size() < 2) return;
  const std::span<const TFloatPoint> points(zone.Punkte);
  canvas.SetPenWidth(GrownWidth(LineWidth(zone), ctx));
  canvas.SetPenStyle(TPenStyle::InsideFrame);

  // An open zone is a polyline, a closed keep-out zone an unfilled outline, a hatched zone an
  // outline plus hatch lines, and any other closed zone is filled solid.
  if (zone.Geschlossen == 0) {
    canvas.Polyline(points);
  } else if (keepOut) {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Polygon(points);
  } else if (ZoneHatched(zone)) {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Polygon(points);
    if (!ctx.DragPreview) {
      // Hatch lines are half the spacing wide and are generated only for the clip area grown by
      // one spacing; the drag preview omits them.
      const int32_t s = HatchSpacing(zone);
      canvas.SetPenWidth(s / 2);
      for (const THatchSegment& seg : HatchSegments(zone, s, GrowRect(canvas.ClipWorld(), s))) {
        canvas.MoveTo(seg.a);
        canvas.LineTo(seg.b);
      }
    }
  } else {
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Polygon(points);
  }
  canvas.SetBrushStyle(TBrushStyle::Solid);
  // Node marks appear only on selected zones that belong to no group.
  if (look.Selected && zone.Gruppen.empty()) DrawNodeMarks(zone, canvas, ctx);
}

}  // namespace corvane
