/*
 * Draws the cut-outs that clear space around elements, and the thermal spokes of pads.
 * DrawClearance sets a solid pen and brush in ClearanceColour, then redraws the element's own
 * shape widened by its clearance Freistanz, with one branch per element type. Keep-out elements
 * are redrawn at their own width. DrawSpokes draws up to eight spokes from each spoke end to the
 * pad or SMD pad centre, in SpokeColour.
 */
#include "render/draw_clearances.h"

#include <algorithm>

#include "core/element_fields.h"
#include "geom/element_points.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"
#include "geom/spoke_mask.h"
#include "render/draw_circles.h"
#include "render/draw_node_marks.h"
#include "render/draw_pads.h"
#include "render/draw_shapes.h"
#include "render/draw_tracks.h"

namespace corvane {

namespace {

void SetSolid(TCanvas& canvas, TRgb c) {
  canvas.SetPenMode(TPenMode::Copy);
  canvas.SetPenColour(c);
  canvas.SetBrushColour(c);
  canvas.SetBrushStyle(TBrushStyle::Solid);
}

int32_t Grown(int32_t width, int32_t c) {
  // Summed in 64 bits and clamped to the int32 range, so a huge width cannot overflow; width 100
  // and clearance 15 give 130.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{width} + 2 * int64_t{c}, INT32_MIN, INT32_MAX));
}

}  // namespace

// Each later test overrides the earlier ones: MonoMap beats PrintNegative, which beats
// highlighting, which beats the photo view.
TRgb ClearanceColour(const TRenderContext& ctx, bool highlighted) {
  TRgb c = ctx.Colours.Background;
  if (ctx.PhotoView) c = ctx.PhotoBoardColour;
  if (highlighted) c = kWhite;
  if (ctx.PrintNegative) c = ctx.PrintFillColour;
  if (ctx.MonoMap) c = kBlack;
  return c;
}

void DrawClearance(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx) {
  DrawClearance(e, canvas, ctx, e.Hervorgehoben != 0);
}

void DrawClearance(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx, bool highlighted) {
  SetSolid(canvas, ClearanceColour(ctx, highlighted));
  // The clearance applies to each side, so line widths grow by twice this value.
  const int32_t c = e.Freistanz;
  const bool keepOut = e.Sperrflaeche != 0;
  TElementLook look = LookOf(e);
  look.Highlighted = true;  // a cut-out never gets the inner line of autorouted tracks
  switch (e.Typ) {
    case otLoetauge:
      // Pads and SMD pads with a zero clearance leave no cut-out at all.
      if (c != 0) DrawPad(e, canvas, ctx, look, c, TPadPass::CutOut);
      break;
    case otSmdPad:
      if (c != 0) DrawSmdPad(e, canvas, c);
      break;
    case otLeiterbahn: {
      TTrackLine line = TrackLineOf(e);
      // A keep-out track is redrawn at its own width; any other track is widened by the clearance
      // on both sides.
      line.Width = keepOut ? LineWidth(e) : Grown(LineWidth(e), c);
      line.KeepOut = false;
      DrawTrackLine(line, canvas, ctx, look);
      break;
    }
    case otFlaeche:
      // Fewer than two points give no outline to widen.
      if (e.Punkte.size() < 2) break;
      canvas.SetPenWidth(keepOut ? LineWidth(e) : Grown(LineWidth(e), c));
      canvas.SetPenStyle(TPenStyle::InsideFrame);
      canvas.Polygon(std::span<const TFloatPoint>(e.Punkte));
      // Selected keep-out zones get their node marks over the cut-out.
      if (keepOut && e.Markiert) DrawNodeMarks(e, canvas, ctx);
      break;
    case otKreis:
      // A keep-out circle gets no extra width, so its cut-out is the ring itself.
      DrawCircleShape(e, canvas, keepOut ? 0 : c);
      break;
    case otText:
      // Each stroke of a vector text is widened like a separate track.
      for (const TObjekt& stroke : e.Striche) {
        TTrackLine line = TrackLineOf(stroke);
        line.Width = keepOut ? LineWidth(stroke) : Grown(LineWidth(stroke), c);
        line.KeepOut = false;
        DrawTrackLine(line, canvas, ctx, look);
      }
      break;
    case otFontText:
      if (c != 0) {
        // The box runs from the position to the second point and is normalised first, so the
        // corners are ordered before it grows by c on every side.
        const TIntRect box = NormaliseRect(RoundBox(e.X, e.Y, SecondPointX(e), SecondPointY(e)));
        canvas.FillRect(GrowRect(box, c), canvas.BrushColour());
      }
      break;
    default:
      break;
  }
}

TRgb SpokeColour(const TRenderContext& ctx, bool highlighted) {
  // Negative prints and MonoMap always give white spokes, whatever the highlight.
  if (ctx.PrintNegative || ctx.MonoMap) return kWhite;
  return highlighted ? ctx.PrintFillColour : ctx.Colours.GroundPlane;
}

void DrawSpokes(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx) {
  // Only pads and SMD pads with the thermal on get spokes; an SMD pad also needs its corners.
  if (!IsAnyPad(e) || ThermalOn(e) == 0) return;
  const bool pad = IsPad(e);
  if (!pad && !HasSmdCorners(e)) return;
  canvas.SetPenMode(TPenMode::Copy);
  canvas.SetPenColour(SpokeColour(ctx, e.Hervorgehoben != 0));
  canvas.SetPenWidth(pad ? PadSpokeWidth(e) : SmdSpokeWidth(e));
  canvas.SetPenStyle(TPenStyle::Solid);
  const TIntPoint centre = RoundPoint(ElementCentre(e));
  const double angle = pad ? PadAngle(e) : SmdAngle(e);
  // Spokes are numbered 1 to 8, and each is drawn only if its bit is set in the element's spoke
  // mask.
  for (int spoke = 1; spoke <= 8; ++spoke) {
    if (!SpokeSet(SpokeMask(e), spoke)) continue;
    canvas.MoveTo(RoundPoint(pad ? PadSpokeEnd(e, spoke, angle) : SmdSpokeEnd(e, spoke, angle)));
    canvas.LineTo(centre);
  }
}

}  // namespace corvane
