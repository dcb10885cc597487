/*
 * Draws the whole board for one layer into a single image, then labels its connected white areas,
 * giving TLiteralMask for the band-by-band mask to be compared against. The board area is painted
 * white first, then three passes over all elements draw in a fixed order: clearances, then spokes
 * of thermal pads, then the copper of every element that is not a keep-out, so each later pass
 * paints over the earlier ones. The fill then scans pixels row by row and floods each new white
 * pixel over its four edge neighbours.
 */
#pragma once
// The ground-plane mask the plain way: the whole board drawn at once into one
// image, and its white pixels labelled by a breadth-first fill over edge
// neighbours. Used to check the mask built band by band.

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <deque>
#include <vector>

#include "core/board.h"
#include "core/element_ops.h"
#include "geom/device_mapping.h"
#include "render/canvas.h"
#include "render/colour.h"
#include "render/draw_clearances.h"
#include "render/draw_element.h"
#include "render/render_context.h"
#include "route/flood.h"

namespace corvane::test {

struct TLiteralMask {
  int32_t Width = 0;
  int32_t Height = 0;
  // At does no bounds check, so x and y must lie inside Width and Height.
  std::vector<int32_t> Labels;  // row by row; 0 black, 1, 2, ... per area
  int32_t At(int32_t x, int32_t y) const { return Labels[static_cast<std::size_t>(y) * Width + x]; }
};

inline TLiteralMask LiteralPlaneMask(const TPlatine& board, int layer) {
  TLiteralMask out;
  const int32_t W = board.Kopf.Breite, H = board.Kopf.Hoehe;
  // The size rounds up so a part pixel at the edge is kept; with a unit of 10, a width of 3007
  // gives 301 columns.
  out.Width = (W + kPlaneMaskUnit - 1) / kPlaneMaskUnit;
  out.Height = (H + kPlaneMaskUnit - 1) / kPlaneMaskUnit;
  QImage image(out.Width, out.Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  TRenderContext ctx;
  ctx.ActiveLayer = layer;
  ctx.GroundPlane.fill(0);
  ctx.GroundPlane[static_cast<std::size_t>(layer - 1)] = 1;
  ctx.MonoMap = true;
  ctx.Zoom = 1.0 / kPlaneMaskUnit;
  {
    QPainter painter(&image);
    TCanvas canvas(painter);
    TDeviceMapping mapping;
    mapping.zoom = ctx.Zoom;
    canvas.SetMapping(mapping);
    // The board spans negative y, so this whitens exactly the board; columns added by rounding up
    // stay black.
    canvas.FillRect({0, 0, W, -H}, kWhite);
    canvas.SetBackdrop(kWhite);
    for (const TObjekt& e : board.Elemente)
      if (OnLayer(e, layer)) DrawClearance(e, canvas, ctx);
    for (const TObjekt& e : board.Elemente)
      if (OnLayer(e, layer) && IsAnyPad(e) && e.Schalter1) DrawSpokes(e, canvas, ctx);
    for (const TObjekt& e : board.Elemente)
      if (OnLayer(e, layer) && !e.Sperrflaeche) DrawElement(e, canvas, ctx);
  }
  auto white = [&](int32_t x, int32_t y) {
    // The alpha byte is masked off; a pixel counts as white only when all three colour channels
    // are full.
    return (reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x] & 0x00FFFFFFu) == 0x00FFFFFFu;
  };
  out.Labels.assign(static_cast<std::size_t>(out.Width) * out.Height, 0);
  int32_t next = 0;
  for (int32_t y = 0; y < out.Height; ++y)
    for (int32_t x = 0; x < out.Width; ++x) {
      if (!white(x, y) || out.At(x, y) != 0) continue;
      // Labels start at 1, so 0 keeps meaning black.
      const int32_t label = ++next;
      std::deque<std::pair<int32_t, int32_t>> todo{{x, y}};
      // Each pixel is labelled when it is queued, so it enters the queue only once.
      out.Labels[static_cast<std::size_t>(y) * out.Width + x] = label;
      while (!todo.empty()) {
        const auto [px, py] = todo.front();
        todo.pop_front();
        const std::pair<int32_t, int32_t> around[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : around) {
          if (nx < 0 || ny < 0 || nx >= out.Width || ny >= out.Height) continue;
          if (!white(nx, ny) || out.At(nx, ny) != 0) continue;
          out.Labels[static_cast<std::size_t>(ny) * out.Width + nx] = label;
          todo.push_back({nx, ny});
        }
      }
    }
  return out;
}

}  // namespace corvane::test
