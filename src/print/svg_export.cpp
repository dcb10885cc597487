/*
 * Writes the board as an SVG document in which each drawing pass becomes its own <g> element with
 * an id. TSvgGroups runs every pass through a QSvgGenerator of its own and joins the cut-out
 * markup in call order, so later groups paint over earlier ones. The selection is hidden while the
 * picture is built. With photo options the picture is a single Photo group; otherwise the board
 * backdrop comes first, followed by each visible layer, the drill holes and the connections. The
 * joined groups are wrapped in an svg element sized in millimetres.
 */
#include "print/svg_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <functional>
#include <vector>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/layers.h"
#include "core/units.h"
#include "render/board_picture.h"
#include "render/canvas.h"
#include "render/draw_clearances.h"
#include "render/draw_connections.h"
#include "render/draw_drill_holes.h"
#include "render/draw_element.h"
#include "render/draw_element_list.h"
#include "render/paint_board.h"
#include "render/sorted_elements.h"

namespace corvane {

namespace {

const char* const kLayerIds[kLayerCount] = {"C1", "S1", "C2", "S2", "I1", "I2", "O"};

// Selected elements are drawn unselected while the picture is made.
class THiddenSelection {
 public:
  // Keeps pointers to the elements it unmarks, so the list must not gain or lose elements while
  // this object lives; the destructor sets each back to 1, whatever nonzero value it had.
  explicit THiddenSelection(ElementList& list) {
    for (TObjekt& e : list)
      if (e.Markiert) {
        selected_.push_back(&e);
        e.Markiert = 0;
      }
  }
  ~THiddenSelection() {
    for (TObjekt* e : selected_) e->Markiert = 1;
  }
  THiddenSelection(const THiddenSelection&) = delete;
  THiddenSelection& operator=(const THiddenSelection&) = delete;

 private:
  std::vector<TObjekt*> selected_;
};

// Draws one group through a QSvgGenerator of its own and keeps what the
// generator writes between its header and its closing tag: a single <g>
// element holding the group's shapes.
class TSvgGroups {
 public:
  TSvgGroups(const TPictureSize& size, double viewWidth, double viewHeight, const TDeviceMapping& mapping,
             TRgb backdrop)
      : size_(size), viewWidth_(viewWidth), viewHeight_(viewHeight), mapping_(mapping), backdrop_(backdrop) {}

  // Returns false when the painter cannot start on the generator, or when the generator's output
  // lacks the two markers it cuts at.
  bool Add(const char* id, const std::function<void(TCanvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size_.Width, size_.Height));
    generator.setViewBox(QRectF(0, 0, viewWidth_, viewHeight_));
    {
      QPainter painter(&generator);
      if (!painter.isActive()) return false;
      TCanvas canvas(painter);
      canvas.SetMapping(mapping_);
      canvas.SetBackdrop(backdrop_);
      draw(canvas);
    }
    const qsizetype start = bytes.indexOf("</defs>");
    const qsizetype end = bytes.lastIndexOf("</svg>");
    if (start < 0 || end < start) return false;
    body_ += "<g id=\"";
    body_ += id;
    body_ += "\">";
    // Adding 7 skips the "</defs>" tag itself, so the kept part runs from just after it up to the
    // closing svg tag.
    body_ += bytes.mid(start + 7, end - start - 7);
    body_ += "</g>\n";
    return true;
  }
  const QByteArray& Body() const { return body_; }

 private:
  TPictureSize size_;
  double viewWidth_, viewHeight_;
  TDeviceMapping mapping_;
  TRgb backdrop_;
  QByteArray body_;
};

// Ten significant digits, in plain or exponent form as 'g' chooses.
QByteArray Number(double v) { return QByteArray::number(v, 'g', 10); }

}  // namespace

TSvgPicture BuildBoardSvg(TPlatine& board, double dpi, const TFarbschema& scheme, const TRenderSettings& settings,
                          const TPhotoOptions* photo) {
  TSvgPicture out;
  const int32_t W = board.Kopf.Breite, H = board.Kopf.Hoehe;
  // isfinite rejects NaN and infinity, which the > 0 test alone would let through as infinity.
  if (!(std::isfinite(dpi) && dpi > 0)) {
    out.Error = "the resolution must be a positive number of dpi";
    return out;
  }
  if (W < 1 || H < 1) {
    out.Error = "the board has no area";
    return out;
  }
  const TPictureSize size = PicturePixels(W, H, dpi);
  if (size.Width < 1 || size.Height < 1 || size.Width > kMaxPictureSide || size.Height > kMaxPictureSide) {
    out.Error = "a picture of " + std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                " pixels cannot be drawn; choose another resolution";
    return out;
  }
  // Lives to the end of the function, so the selection comes back on every return below.
  THiddenSelection hidden(board.Elemente);

  // The zoom is rounded to three decimals: 1181 pixels across a 10000-unit board give 118.1,
  // rounded to 118, so the zoom is 0.118.
  const double zoom = Rnd(static_cast<double>(size.Width) / W * 1000.0) / 1000.0;
  TRenderContext ctx = ScreenContext(board.Kopf, scheme, settings, zoom);
  ctx.Screen = false;
  const bool mirrored = photo != nullptr && photo->Side == 2;
  const TDeviceMapping mapping = PictureMapping(W, H, size.Width, size.Height, mirrored);
  const double viewWidth = W * mapping.zoom, viewHeight = H * mapping.zoom;
  const TRgb fill = BoardFillColour(ctx);
  TSvgGroups groups(size, viewWidth, viewHeight, mapping, fill);
  bool ok = true;

  if (photo != nullptr) {
    ctx.PhotoView = true;
    ctx.PhotoMirrored = mirrored;
    ok = groups.Add("Photo", [&](TCanvas& c) { DrawPhotoBoard(c, board.Elemente, W, H, ctx, *photo); });
  } else {
    // The elements sorted once for every group, as the repaint sorts them.
    TSortedScratch scratch;
    // sorted is filled inside the Board group's pass, so that group must be added before the layer
    // and hole groups that read it; the early return skips only the clearances and thermal spokes.
    TSortedElements& sorted = scratch.Lists();
    ok = groups.Add("Board", [&](TCanvas& c) {
      c.FillRect({0, 0, W + BackgroundMargin(ctx), -H - BackgroundMargin(ctx)}, fill);
      SortElements(ElementsMeeting(board.Elemente, c.ClipWorld(), ctx.LayerState()), ctx, sorted);
      if (!ctx.ActiveGroundPlaneOn()) return;
      for (const TObjekt* e : sorted.activeLayer) DrawClearance(*e, c, ctx);
      for (const TObjekt* e : sorted.activeLayer)
        if (IsAnyPad(*e) && ThermalOn(*e)) DrawSpokes(*e, c, ctx);
    });
    const TLayerState state = ctx.LayerState();
    for (uint8_t layer : LayerOrder(ctx.ActiveLayer)) {
      // Once a group fails, the remaining layers are skipped, as are layers the layer state hides.
      if (!ok || !state.Visible(layer)) continue;
      ok = groups.Add(kLayerIds[layer - 1], [&](TCanvas& c) {
        for (const TObjekt* e : sorted.byLayer[layer - 1]) DrawElement(*e, c, ctx);
        const bool copper = IsCopperLayer(layer);
        // Pads marked through are drawn on every copper layer as well as on their own layer.
        for (const TSortedElements::TPad& p : sorted.pads)
          if (p.layer == layer || (p.through && copper)) DrawElement(*p.e, c, ctx);
      });
    }
    if (ok && !ctx.MonoMap)
      ok = groups.Add("Holes", [&](TCanvas& c) {
        const TRgb brush = DrillBrushColour(ctx);
        for (const THoleEntry& h : sorted.holes) DrawDrillHole(h, c, ctx, brush);
      });
    if (ok)
      ok = groups.Add("Connections", [&](TCanvas& c) {
        // Connections are drawn for every element of the board, not only for those sorted for the
        // clip area.
        for (const TObjekt& e : board.Elemente) DrawConnections(c, ctx, board.Elemente, e);
      });
  }
  if (!ok) {
    out.Error = "the SVG picture could not be drawn";
    return out;
  }
  QByteArray& svg = out.Bytes;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  // Width and height are the board size in millimetres at 100 world units per mm, so a board 10000
  // units wide is 100mm; the view box is in the mapping's units.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(W / 100.0) + "mm\" height=\"" +
         Number(H / 100.0) + "mm\" viewBox=\"0 0 " + Number(viewWidth) + " " + Number(viewHeight) +
         "\" shape-rendering=\"crispEdges\">\n";
  // The canvas's whole device coordinates name pixels, whose centres lie half
  // a unit further in SVG coordinates.
  svg += "<g transform=\"translate(0.5 0.5)\">\n";
  svg += groups.Body();
  svg += "</g>\n</svg>\n";
  return out;
}

}  // namespace corvane
