/*
 * Draws a macro's elements, either into a caller's canvas or into a new preview image fitted to a
 * given size. MacroPreviewImage fills the background, derives a mapping from the list's bounds and
 * hands over to DrawMacroList. DrawMacroList walks the layers in MacroLayerOrder and draws the
 * drill holes after all of them, so the holes lie over every layer.
 */
#include "render/macro_preview.h"

#include <QPainter>
#include <algorithm>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/element_bounds.h"
#include "render/draw_drill_holes.h"
#include "render/draw_element.h"

namespace corvane {

// Later layers draw over earlier ones, so swapping exchanges which copper and silkscreen side ends
// up on top.
TLayerOrder MacroLayerOrder(bool swapSides) {
  if (swapSides) return {lyI1, lyI2, lyC1, lyC2, lyS1, lyS2, lyO};
  return {lyI1, lyI2, lyC2, lyC1, lyS2, lyS1, lyO};
}

void DrawMacroList(TCanvas& canvas, const ElementList& list, const TRenderContext& ctx, double zoom, bool swapSides) {
  TRenderContext macro = ctx;
  macro.PhotoView = false;
  macro.Zoom = zoom;
  macro.Visible.fill(1);
  for (uint8_t layer : MacroLayerOrder(swapSides)) {
    for (const TObjekt& e : list)
      if (!IsPad(e) && e.Layer == layer) DrawElement(e, canvas, macro);
    for (const TObjekt& e : list)
      if (IsPad(e) && OnLayer(e, layer)) DrawElement(e, canvas, macro);
  }
  const TRgb brush = macro.Colours.Background;
  for (const TObjekt& e : list)
    if (IsPad(e) && PadDrillRadius(e) > 0) DrawDrillHole(e, canvas, macro, brush);
}

QImage MacroPreviewImage(const ElementList& list, QSize size, const TFarbschema& scheme, uint8_t activeLayer) {
  QImage image(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB32);
  const TRenderColours colours = MakeRenderColours(scheme, activeLayer, false);
  QPainter painter(&image);
  TCanvas canvas(painter);
  canvas.DeviceFillRect(QRect(0, 0, image.width(), image.height()), colours.Background);
  const std::optional<TIntRect> box = ListBounds(list, TLayerState{});
  if (!box) return image;
  // The box's corners may come in either order, so both axes are sorted first.
  const double l = std::min(box->left, box->right), r = std::max(box->left, box->right);
  const double b = std::min(box->top, box->bottom), t = std::max(box->top, box->bottom);
  // Example: a 110 x 60 image and a box of 1000 x 200 units give min(100 / 1000, 50 / 200) = 0.1.
  // The max(1.0, ...) and the 0.01 floor keep a flat or tiny box from producing an infinite or
  // zero zoom.
  const double s = std::max(0.01, std::min((image.width() - 10) / std::max(1.0, r - l),
                                           (image.height() - 10) / std::max(1.0, t - b)));
  TDeviceMapping m;
  m.zoom = s;
  // Both offsets put the centre of the box at the centre of the image.
  m.left = image.width() / 2.0 - (l + r) / 2.0 * s;
  m.top = image.height() / 2.0 + (t + b) / 2.0 * s;
  canvas.SetMapping(m);
  TRenderContext ctx;
  ctx.Colours = colours;
  ctx.Zoom = s;
  DrawMacroList(canvas, list, ctx, s, false);
  return image;
}

}  // namespace corvane
