/*
 * Prints a board page through the same element drawing routines the screen uses, in their print
 * modes. PrintPage checks the board size and the scales, then picks an isotropic canvas zoom and
 * stretches the other axis with a painter transform. It collects the elements whose bounds meet
 * the board and builds one print render context. For each tile copy it clips to the board and
 * draws the plane fill, the scanned templates, the layers, the holes and the masks; with the clip
 * lifted it then draws the drill plan, the targets and the outline. The plane-colour functions
 * decide whether clearances and spokes are cut into the fill. The helpers share one canvas and set
 * their own pen and brush before drawing.
 */
#include "print/print_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/objekt.h"
#include "core/units.h"
#include "geom/element_bounds.h"
#include "render/canvas.h"
#include "render/draw_clearances.h"
#include "render/draw_element.h"
#include "render/draw_pads.h"
#include "render/draw_shapes.h"
#include "render/render_context.h"

namespace corvane {

namespace {

// Layers in the order PrintPage prints them.
constexpr std::array<int, kLayerCount> kPrintOrder{lyI1, lyI2, lyC1, lyC2, lyS1, lyS2, lyO};
// Copper layers in the order the plane fill colour is chosen (the last match wins).
constexpr std::array<int, 4> kFillOrder{lyI2, lyI1, lyC2, lyC1};

constexpr int32_t kTargetArm = 1000;     // 10 mm
constexpr int32_t kDrillCrossArm = 30;   // 0.3 mm
constexpr int32_t kDrillTextGap = 20;    // between the hole's centre and the text's bottom

// The loop order does not matter here: any checked copper layer with its plane on makes the result
// true.
bool PlanePrinted(const TPrintSource& source, const TPrintOptions& options) {
  for (int layer : kFillOrder)
    if (options.LayerChecked(layer) && source.GroundPlaneOn(layer)) return true;
  return false;
}

// The elements whose bounds meet the board rectangle: nothing else can show.
std::vector<const TObjekt*> BoardElements(const TPrintSource& source) {
  // The pointers refer into source.Elements, so they stay valid only while that list is unchanged.
  // Bounds are computed with only the ground-plane states set in the layer state.
  std::vector<const TObjekt*> out;
  if (source.Elements == nullptr) return out;
  TLayerState state;
  state.MasseAn = source.MasseAn;
  const TIntRect board{0, -source.Hoehe, source.Breite, 0};
  out.reserve(source.Elements->size());
  for (const TObjekt& e : *source.Elements)
    if (RectsMeet(ElementBounds(e, state), board)) out.push_back(&e);
  return out;
}

// Every layer is marked visible, so the screen's visibility settings never limit printing; the
// print options choose the layers instead. Vias take the C1 print colour.
TRenderContext PrintContext(const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings,
                            double zoom) {
  TRenderContext ctx;
  ctx.ActiveLayer = lyC2;
  ctx.GroundPlane = source.MasseAn;
  ctx.Visible.fill(1);
  ctx.Colours.Background = kWhite;
  for (int layer = 1; layer <= kLayerCount; ++layer) ctx.Colours.Layers[layer - 1] = settings.LayerColour(layer);
  ctx.Colours.Via = settings.LayerColour(lyC1);
  ctx.Zoom = zoom;
  ctx.PrintNegative = options.Invert;
  ctx.PrintFillColour = PrintFillColourOf(source, options, settings);
  // Spokes of printed planes take the fill colour (white in negative print).
  ctx.Colours.GroundPlane = ctx.PrintFillColour;
  return ctx;
}

// Keep-out areas are never printed; PrintLayer skips them.
bool IsKeepOutZone(const TObjekt& e) { return e.Typ == otFlaeche && e.Sperrflaeche != 0; }

// Draws an element in one colour; in a mirrored print a legacy font text is
// anchored at its other corner, as its text runs left to right whatever the mapping.
void DrawInColour(const TObjekt& e, TCanvas& canvas, const TRenderContext& ctx, TRgb colour, bool mirrored) {
  // Only a copy is changed, so the caller's element stays as it is.
  if (mirrored && e.Typ == otFontText) {
    TObjekt turned = e;
    std::swap(turned.X, SecondPointX(turned));
    DrawElementInColour(turned, canvas, ctx, colour);
    return;
  }
  DrawElementInColour(e, canvas, ctx, colour);
}

// Half the widest stroke on the outline layer: the board outline lies on the
// board's edge, and its outer half must print as the screen shows it.
int32_t OutlineHalfWidth(std::span<const TObjekt* const> elements) {
  double half = 0;
  for (const TObjekt* e : elements) {
    if (!OnLayer(*e, lyO)) continue;
    if (e->Typ == otLeiterbahn || e->Typ == otFlaeche)
      half = std::max(half, LineWidth(*e) / 2.0);
    else if (e->Typ == otKreis)
      half = std::max(half, std::fabs(RingOuterRadius(*e) - RingInnerRadius(*e)) / 2.0);
  }
  return static_cast<int32_t>(std::ceil(std::min(half, 1e6)));
}

// Clearances and spokes are drawn only on a copper layer whose plane is on and whose colour equals
// PrintFillColour. For example, with C2's plane on and no inversion, the fill is C2's colour and
// C2's clearances cut into it. Other elements are drawn next, and pads last, so pads lie over the
// tracks.
void PrintLayer(TCanvas& canvas, std::span<const TObjekt* const> elements, int layer, const TRenderContext& ctx,
                const TPrintOptions& options, const TPrintSettings& settings) {
  const TRgb colour = settings.LayerColour(layer);
  const bool mirrored = options.Mirror;
  if (IsCopperLayer(layer) && ctx.GroundPlaneOn(layer) && colour == ctx.PrintFillColour) {
    for (const TObjekt* e : elements)
      if (OnLayer(*e, layer)) DrawClearance(*e, canvas, ctx, true);
    for (const TObjekt* e : elements)
      if (IsAnyPad(*e) && OnLayer(*e, layer)) DrawSpokes(*e, canvas, ctx);
  }
  // In a negative print every element of the layer is drawn white on the filled board.
  const TRgb c = options.Invert ? kWhite : colour;
  for (const TObjekt* e : elements)
    if (OnLayer(*e, layer) && !IsPad(*e) && !IsKeepOutZone(*e)) DrawInColour(*e, canvas, ctx, c, mirrored);
  for (const TObjekt* e : elements)
    if (IsPad(*e) && OnLayer(*e, layer)) DrawElementInColour(*e, canvas, ctx, c);
}

// Normally the brush is white and holes show as punched discs; inverted, they take the layer
// colour. A drill-only pad (outer radius no larger than the drill) is outlined in the outline
// colour and gets a cross. Any other pad uses the brush colour for its pen as well, so only the
// disc shows.
void PrintHoles(TCanvas& canvas, std::span<const TObjekt* const> elements, int layer, const TRenderContext& ctx,
                const TPrintOptions& options, const TPrintSettings& settings) {
  const TRgb colour = settings.LayerColour(layer);
  const TRgb brush = options.Invert ? colour : kWhite;
  const TRgb outline = options.Invert ? kWhite : colour;
  canvas.SetPenMode(TPenMode::Copy);
  canvas.SetBrushStyle(TBrushStyle::Solid);
  canvas.SetBrushColour(brush);
  for (const TObjekt* e : elements) {
    if (!IsPad(*e) || !(PadDrillRadius(*e) > 0) || !OnLayer(*e, layer)) continue;
    const bool drillOnly = PadOuterRadius(*e) <= PadDrillRadius(*e);
    SetHairPen(canvas, drillOnly ? outline : brush);
    canvas.Ellipse(CircleBox(e->X, e->Y, PadDrillRadius(*e)));
    if (drillOnly) DrawHoleCross(e->X, e->Y, PadOuterRadius(*e), canvas, ctx);
  }
}

void PrintMask(TCanvas& canvas, std::span<const TObjekt* const> elements, int side, const TRenderContext& ctx,
               const TPrintOptions& options, const TPrintSettings& settings) {
  // Any side other than 2 prints the C1 mask.
  const int layer = side == 2 ? lyC2 : lyC1;
  const TRgb c = options.Invert ? kWhite : (side == 2 ? settings.Mask2Colour : settings.Mask1Colour);
  // A copy of the context carries the mask flag and the grow amounts, so the shared context stays
  // unchanged for later calls.
  TRenderContext mask = ctx;
  mask.MaskPrint = true;
  mask.MaskGrowPad = settings.LS_LA;
  mask.MaskGrowSmd = settings.LS_SMD;
  mask.MaskGrowOther = settings.LS_Sonstige;
  for (const TObjekt* e : elements) {
    if (e->Loetstopp == 0 || !OnLayer(*e, layer)) continue;
    // Through-hole pads, SMD pads and other elements each have their own check box.
    const bool wanted = IsPad(*e) ? options.MaskPads : IsSmdPad(*e) ? options.MaskSmdPads : options.MaskOthers;
    if (wanted) DrawInColour(*e, canvas, mask, c, options.Mirror);
  }
}

// The canvas font of the drill plan and the width of a text in it, world units.
TCanvasFont DrillPlanFont(const TPrintSettings& settings) {
  TCanvasFont font;
  font.Face = "Arial";
  font.Height = settings.BP_Height;
  return font;
}

// Measures the text with Qt at |Height| * zoom pixels, kept within 1..100000. For a positive
// height the size is rescaled so the font's full line height equals that pixel count: px 40 with a
// line height of 46 becomes Rnd(1600 / 46) = 35. The width is returned in world units; a zoom that
// is zero, negative or NaN gives 0.
double TextWidth(const std::string& text, const TCanvasFont& font, double zoom) {
  if (!(zoom > 0)) return 0;
  QFont f(QString::fromStdString(font.Face));
  const int px = std::clamp(Rnd(std::fabs(static_cast<double>(font.Height)) * zoom), 1, 100000);
  f.setPixelSize(px);
  if (font.Height > 0) {
    const QFontMetrics fm(f);
    if (fm.height() > 0) f.setPixelSize(std::max(1, Rnd(px * static_cast<double>(px) / fm.height())));
  }
  return QFontMetrics(f).horizontalAdvance(QString::fromStdString(text)) / zoom;
}

// Every drilled pad on a copper or outline layer is marked, whichever layers are checked. Each
// mark is a diagonal cross with arms 30 units long. The number is centred on the hole, anchored
// BP_Height + 20 units above the centre (world y up).
void DrawDrillPlan(TCanvas& canvas, std::span<const TObjekt* const> elements, const TPrintOptions& options,
                   const TPrintSettings& settings, double zoom) {
  const TCanvasFont font = DrillPlanFont(settings);
  canvas.SetPenMode(TPenMode::Copy);
  for (const TObjekt* e : elements) {
    if (!IsPad(*e) || !(PadDrillRadius(*e) > 0)) continue;
    if (!IsCopperLayer(e->Layer) && e->Layer != lyO) continue;
    const double x = e->X, y = e->Y;
    SetHairPen(canvas, settings.DrillPlanColour);
    canvas.MoveTo(RoundedPoint(x - kDrillCrossArm, y + kDrillCrossArm));
    canvas.LineTo(RoundedPoint(x + kDrillCrossArm, y - kDrillCrossArm));
    canvas.MoveTo(RoundedPoint(x - kDrillCrossArm, y - kDrillCrossArm));
    canvas.LineTo(RoundedPoint(x + kDrillCrossArm, y + kDrillCrossArm));
    const std::string text = DrillPlanNumber(PadDrillRadius(*e), options.Mil);
    const double width = TextWidth(text, font, zoom);
    canvas.Text(RoundedPoint(x - width / 2, y + settings.BP_Height + kDrillTextGap), text, font);
  }
}

// The crosses at the four corners reach 1000 units beyond the board; PrintPage draws them after
// lifting the board clip, so those parts can show.
void DrawTargets(TCanvas& canvas, int32_t W, int32_t H) {
  SetHairPen(canvas, kBlack);
  canvas.SetPenMode(TPenMode::Copy);
  const std::array<TIntPoint, 4> corners{TIntPoint{0, 0}, TIntPoint{0, -H}, TIntPoint{W, 0}, TIntPoint{W, -H}};
  for (const TIntPoint& p : corners) {
    canvas.MoveTo({p.x - kTargetArm, p.y});
    canvas.LineTo({p.x + kTargetArm, p.y});
    canvas.MoveTo({p.x, p.y - kTargetArm});
    canvas.LineTo({p.x, p.y + kTargetArm});
  }
}

void DrawOutline(TCanvas& canvas, int32_t W, int32_t H) {
  SetHairPen(canvas, kBlack);
  canvas.SetPenMode(TPenMode::Copy);
  // The first corner is repeated at the end so the polyline closes the rectangle.
  const std::array<TIntPoint, 5> box{TIntPoint{0, 0}, TIntPoint{W, 0}, TIntPoint{W, -H}, TIntPoint{0, -H},
                                     TIntPoint{0, 0}};
  canvas.Polyline(std::span<const TIntPoint>(box));
}

// The isotropic canvas mapping of one copy; `origin` is the device position
// of the viewport origin in canvas space.
TDeviceMapping CopyMapping(QPointF origin, QPointF windowOrigin, double zoom, bool mirrored) {
  TDeviceMapping m;
  m.zoom = zoom;
  m.mirrored = mirrored;
  m.boardWidth = 0;  // mirrored: x maps to left - x * zoom
  // In both cases world x equal to windowOrigin.x lands at origin.x; the mirrored case uses the
  // opposite sign.
  m.left = mirrored ? origin.x() + windowOrigin.x() * zoom : origin.x() - windowOrigin.x() * zoom;
  m.top = origin.y() + windowOrigin.y() * zoom;
  return m;
}

}  // namespace

// There is no fill when planePrinted equals Invert. A printed plane without inversion fills the
// board. No plane with inversion also fills it, so the elements print white on colour. C1 comes
// last in the order, so it wins when it qualifies. When inverted with no checked copper layer, the
// result is none.
std::optional<TRgb> PlaneFillColour(const TPrintSource& source, const TPrintOptions& options,
                                    const TPrintSettings& settings) {
  if (PlanePrinted(source, options) == options.Invert) return std::nullopt;
  std::optional<TRgb> colour;
  for (int layer : kFillOrder)
    if (options.LayerChecked(layer) && source.GroundPlaneOn(layer) != options.Invert)
      colour = settings.LayerColour(layer);
  return colour;
}

// The fallback applies only when no fill is chosen. It takes the colour of the last checked layer
// with its plane on; otherwise the result is black.
TRgb PrintFillColourOf(const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings) {
  if (const auto fill = PlaneFillColour(source, options, settings)) return *fill;
  TRgb colour = kBlack;
  for (int layer : kFillOrder)
    if (options.LayerChecked(layer) && source.GroundPlaneOn(layer)) colour = settings.LayerColour(layer);
  return colour;
}

// Radii are in hundredths of a millimetre. A radius of 40 gives "0.80" in mm, or 2 * 40 * 39.37 /
// 100 = 31.496, written as "31.5", in mil. Very large values are cut to 10 characters.
std::string DrillPlanNumber(double drillRadius, bool mil) {
  char buffer[64];
  if (mil)
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.0 * drillRadius * 39.37 / 100.0);
  else
    std::snprintf(buffer, sizeof buffer, "%.2f", 2.0 * drillRadius / 100.0);
  std::string text = buffer;
  if (text.size() > 10) text.resize(10);
  return text;
}

void PrintPage(QPainter& painter, const TPrintMapping& mapping, const TPrintSource& source,
               const TPrintOptions& options, const TPrintSettings& settings) {
  const int32_t W = source.Breite, H = source.Hoehe;
  // An empty board draws nothing.
  if (W < 1 || H < 1) return;
  const double sx = std::fabs(mapping.ScaleX), sy = std::fabs(mapping.ScaleY);
  // A zero, infinite or NaN scale also draws nothing.
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return;

  // The canvas maps isotropically with the smaller scale; the other axis is
  // stretched by a painter transform (never shrunk, so that one-pixel pens
  // stay visible and the canvas's device rectangle covers the device).
  const double zoom = std::min(sx, sy);
  // For example, sx 2 and sy 3 give zoom 2, ax 1 and ay 1.5: only y is stretched.
  const double ax = sx / zoom, ay = sy / zoom;
  const bool anisotropic = std::fabs(ax - 1) > 1e-9 || std::fabs(ay - 1) > 1e-9;
  QPointF origin = mapping.Origin;
  QRect clip = mapping.Clip;
  painter.save();
  if (anisotropic) {
    // Points are scaled first and then moved to the origin. The transform is combined with the
    // painter's existing one, and the canvas then works from origin (0, 0). The clip is mapped
    // back into the canvas space for the same reason.
    const QTransform t = QTransform::fromScale(ax, ay) * QTransform::fromTranslate(origin.x(), origin.y());
    painter.setTransform(t, true);
    if (!clip.isEmpty()) clip = t.inverted().mapRect(QRectF(clip)).toAlignedRect();
    origin = QPointF(0, 0);
  }

  const std::vector<const TObjekt*> elements = BoardElements(source);
  const TRenderContext ctx = PrintContext(source, options, settings, zoom);
  const std::optional<TRgb> fill = PlaneFillColour(source, options, settings);
  const TIntRect board{0, -H, W, 0};
  const int32_t outlineHalf = OutlineHalfWidth(elements);
  // Out-of-range tile counts are clamped to 1..kTilesMax, as CopyWindowOrigin and CentreBoard do.
  const int nx = std::clamp(options.TilesX, 1, kTilesMax), ny = std::clamp(options.TilesY, 1, kTilesMax);

  TCanvas canvas(painter);
  canvas.SetBackdrop(kWhite);
  for (int j = 1; j <= ny; ++j) {
    for (int i = 1; i <= nx; ++i) {
      canvas.SetMapping(CopyMapping(origin, CopyWindowOrigin(source, options, i, j), zoom, options.Mirror));
      // A copy that lies wholly outside the preview clip is skipped.
      QRect boardClip = canvas.ToDeviceRect(board);
      if (!clip.isEmpty()) boardClip = boardClip.intersected(clip);
      if (boardClip.isEmpty()) continue;
      canvas.SetClipDevice(boardClip);

      // The fill is drawn first, so the templates and layers paint over it.
      if (fill) canvas.FillRect(board, *fill);
      if (options.ScannedCopy && source.Templates != nullptr) {
        for (int side = 1; side <= 2; ++side) {
          const int layer = side == 2 ? lyC2 : lyC1;
          const QImage& image = source.Templates->Of(side);
          if (!options.LayerChecked(layer) || image.isNull()) continue;
          const TTemplateSide& s = source.TemplateSides[side - 1];
          TRgb dark = settings.LayerColour(layer), light = kWhite;
          // Inverted, the template's dark pixels print white and its light pixels in the layer
          // colour.
          if (options.Invert) std::swap(dark, light);
          canvas.StretchMonoBitmap(image, TemplateRect(image.width(), image.height(), s.Dpi, s.X, s.Y), dark, light);
        }
      }
      for (int layer : kPrintOrder) {
        if (!options.LayerChecked(layer)) continue;
        // The outline layer gets a clip grown by the widest outline half-stroke, so the stroke's
        // outer half on the board edge prints. The board clip is restored afterwards for the
        // remaining layers.
        if (layer == lyO && outlineHalf > 0) {
          QRect grown = canvas.ToDeviceRect(
              {-outlineHalf, -H - outlineHalf, W + outlineHalf, outlineHalf});
          if (!clip.isEmpty()) grown = grown.intersected(clip);
          canvas.SetClipDevice(grown);
          PrintLayer(canvas, elements, layer, ctx, options, settings);
          canvas.SetClipDevice(boardClip);
          continue;
        }
        PrintLayer(canvas, elements, layer, ctx, options, settings);
      }
      // The holes follow all the layers, so they punch through every layer's drawing; the masks
      // come after the holes.
      for (int layer : kPrintOrder)
        if (options.LayerChecked(layer)) PrintHoles(canvas, elements, layer, ctx, options, settings);
      if (options.Mask1) PrintMask(canvas, elements, 1, ctx, options, settings);
      if (options.Mask2) PrintMask(canvas, elements, 2, ctx, options, settings);

      // Unclipped from the board (the preview keeps its area).
      if (clip.isEmpty())
        canvas.ClearClip();
      else
        canvas.SetClipDevice(clip);
      // These three are drawn after the board clip is lifted, so marks beyond the board edge still
      // show within the page or preview area.
      if (options.Drillings) DrawDrillPlan(canvas, elements, options, settings, zoom);
      if (options.Targets) DrawTargets(canvas, W, H);
      if (options.Outline) DrawOutline(canvas, W, H);
    }
  }
  // This undoes the anisotropic transform and the canvas clips on the caller's painter.
  painter.restore();
}

}  // namespace corvane
