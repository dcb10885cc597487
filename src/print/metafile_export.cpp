/*
 * Draws the whole board, or only its selection, into an enhanced metafile. MetafilePage checks the
 * zoom, picks the world rectangle and derives the pixel size, the physical frame and the mapping
 * from world units to pixels. PaintMetafilePage draws through that mapping with a QPainter, hiding
 * the selection marks for the time of the drawing. BuildMetafile runs it on a TEmfPaintDevice and
 * collects the device's bytes. SaveMetafile and WriteBoardMetafile turn a failure of any step into
 * an error text, or write the file.
 */
#include "print/metafile_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/element_fields.h"
#include "core/objekt.h"
#include "geom/element_bounds.h"
#include "io/file_bytes.h"
#include "render/canvas.h"
#include "render/draw_clearances.h"
#include "render/draw_connections.h"
#include "render/draw_element_list.h"
#include "render/paint_board.h"
#include "render/sorted_elements.h"
#include "print/emf_paint_device.h"

namespace corvane {

using namespace std::string_literals;

namespace {

// Clears the selection for the drawing and restores it, with the marks of
// MarkedOnly, when the drawing is done.
class TSelectionHidden {
 public:
  // Each element's marks are saved before they change; with markSelected the selection is copied
  // into Merker so that the MarkedOnly drawing can still find it.
  TSelectionHidden(ElementList& list, bool markSelected) {
    for (TObjekt& e : list) {
      saved_.push_back({&e, e.Markiert, e.Merker});
      if (markSelected) e.Merker = e.Markiert ? 1 : 0;
      e.Markiert = 0;
    }
  }
  // Restores both fields on every way out of the drawing, including early returns.
  ~TSelectionHidden() {
    for (const TSaved& s : saved_) {
      s.e->Markiert = s.markiert;
      s.e->Merker = s.merker;
    }
  }
  // A copy would restore the marks a second time.
  TSelectionHidden(const TSelectionHidden&) = delete;
  TSelectionHidden& operator=(const TSelectionHidden&) = delete;

 private:
  // Holds a pointer to each element, so the list must not add or remove elements while the guard
  // lives.
  struct TSaved {
    TObjekt* e;
    uint8_t markiert;
    uint8_t merker;
  };
  std::vector<TSaved> saved_;
};

}  // namespace

TMetafilePage MetafilePage(const TPlatine& board, bool selectionOnly, double zoom) {
  TMetafilePage page;
  // Written as a negation so that NaN is refused together with infinite, zero and negative zooms.
  if (!(std::isfinite(zoom) && zoom > 0)) {
    page.Error = "the zoom must be a positive number";
    return page;
  }
  if (selectionOnly) {
    const std::optional<TIntRect> bounds = SelectionBounds(board.Elemente);
    if (!bounds) {
      page.Error = "nothing is selected";
      return page;
    }
    page.World = NormaliseRect(*bounds);
  } else {
    const int32_t W = board.Kopf.Breite, H = board.Kopf.Hoehe;
    if (W < 1 || H < 1) {
      page.Error = "the board has no area";
      return page;
    }
    // The board's whole area, with top at -H and bottom at 0.
    page.World = {0, -H, W, 0};
  }
  // One pixel of margin so that outlines on the box's edge stay inside.
  const double margin = 1.0;
  const double wide = (static_cast<double>(page.World.right) - page.World.left) * zoom;
  const double high = (static_cast<double>(page.World.bottom) - page.World.top) * zoom;
  // The negated form refuses a NaN size as well; the + 1 is the extra pixel added below.
  if (!(wide + 2 * margin + 1 <= kMaxMetafileSide && high + 2 * margin + 1 <= kMaxMetafileSide)) {
    page.Error = "the picture would be too large at this zoom";
    return page;
  }
  // For example, a width of 10000 at zoom 0.1 gives 1000 + 2 = 1002 and, with the extra pixel,
  // 1003.
  page.Pixels = QSize(static_cast<int>(std::ceil(wide + 2 * margin)) + 1,
                      static_cast<int>(std::ceil(high + 2 * margin)) + 1);
  // Pixels divided by the zoom give world units again: 1003 pixels at zoom 0.1 give 10030; the
  // floor of 1 keeps a tiny frame from being empty.
  page.FrameHundredthsMm = QSize(std::max(1, static_cast<int>(std::lround(page.Pixels.width() / zoom))),
                                 std::max(1, static_cast<int>(std::lround(page.Pixels.height() / zoom))));
  page.Mapping.zoom = zoom;
  page.Mapping.left = margin - page.World.left * zoom;
  page.Mapping.top = margin + page.World.bottom * zoom;
  return page;
}

void PaintMetafilePage(QPainter& painter, TPlatine& board, bool selectionOnly, const TMetafilePage& page,
                       const TFarbschema& scheme, const TRenderSettings& settings,
                       const TTemplateBitmaps* templates) {
  // A page that carries an error draws nothing.
  if (!page.ok()) return;
  // The guard lives until the function ends, so every return path restores the marks.
  TSelectionHidden hidden(board.Elemente, selectionOnly);
  TRenderContext ctx = ScreenContext(board.Kopf, scheme, settings, page.Mapping.zoom);
  ctx.Screen = false;
  TCanvas canvas(painter);
  canvas.SetMapping(page.Mapping);
  // A selection is drawn on its own: no background, no plane cut-outs and no rubber bands, only
  // the marked elements.
  if (selectionOnly) {
    ctx.MarkedOnly = true;
    DrawElementList(canvas, board.Elemente, ctx);
    return;
  }
  // Background with the plane colour and the template, as the repaint draws
  // them; without elements it draws nothing else.
  TBoardScene scene;
  scene.Breite = board.Kopf.Breite;
  scene.Hoehe = board.Kopf.Hoehe;
  // The template is drawn only when bitmaps are given; the lambda captures board and ctx by
  // reference and runs inside PaintBoard.
  if (templates != nullptr)
    scene.Template = [&](TCanvas& c) { DrawTemplate(c, board.Kopf, ctx, *templates); };
  PaintBoard(canvas, scene, ctx);
  // The cut-outs and spokes of the active layer's plane, then the elements.
  if (ctx.ActiveGroundPlaneOn()) {
    std::vector<const TObjekt*> all;
    all.reserve(board.Elemente.size());
    for (const TObjekt& e : board.Elemente) all.push_back(&e);
    TSortedScratch scratch;
    TSortedElements& sorted = scratch.Lists();
    SortElements(all, ctx, sorted);
    // Clearances are drawn before the elements, so the elements are painted over the cut-outs.
    for (const TObjekt* e : sorted.activeLayer) DrawClearance(*e, canvas, ctx);
    // Spokes are drawn only for pads that have their thermal connection switched on.
    for (const TObjekt* e : sorted.activeLayer)
      if (IsAnyPad(*e) && ThermalOn(*e)) DrawSpokes(*e, canvas, ctx);
  }
  DrawElementList(canvas, board.Elemente, ctx);
  // The rubber bands over the elements, as the screen shows them.
  if (!ctx.MonoMap && !ctx.PhotoView)
    for (const TObjekt& e : board.Elemente) DrawConnections(canvas, ctx, board.Elemente, e);
}

TMetafile BuildMetafile(TPlatine& board, bool selectionOnly, double zoom, const TFarbschema& scheme,
                        const TRenderSettings& settings, const TTemplateBitmaps* templates) {
  TMetafile out;
  const TMetafilePage page = MetafilePage(board, selectionOnly, zoom);
  if (!page.ok()) {
    out.Error = page.Error;
    return out;
  }
  // The program and the picture's title, each ended by a null, and a final null.
  const std::u16string description =
      selectionOnly ? u"Corvane\0Selection\0\0"s : u"Corvane\0Board\0\0"s;
  // The description goes into the header as UTF-16, embedded nulls included, since the string is
  // built with the s suffix.
  TEmfPaintDevice device(page.Pixels, page.FrameHundredthsMm, description);
  {
    // The painter lives in its own scope, so end() has run before the device's bytes are read.
    QPainter painter;
    // If the painter cannot begin on the device, the error is returned with no bytes.
    if (!painter.begin(&device)) {
      out.Error = "the metafile could not be started";
      return out;
    }
    PaintMetafilePage(painter, board, selectionOnly, page, scheme, settings, templates);
    painter.end();
  }
  out.Bytes = device.Bytes();
  // An empty stream from the device counts as a failure to finish the metafile.
  if (out.Bytes.isEmpty()) out.Error = "the metafile could not be completed";
  return out;
}

std::string WriteBoardMetafile(TPlatine& board, double zoom, const TFarbschema& scheme,
                               const TRenderSettings& settings, const std::string& path,
                               const TTemplateBitmaps* templates) {
  // Always the whole board, never only the selection.
  return SaveMetafile(BuildMetafile(board, false, zoom, scheme, settings, templates), path);
}

std::string SaveMetafile(const TMetafile& metafile, const std::string& path) {
  // A failed build is reported with the file's path in front.
  if (!metafile.ok()) return path + ": " + metafile.Error;
  // The bytes are passed as a view over the array's data, with no copy made.
  const IoError e = WriteFileReplacing(
      path, std::string_view(metafile.Bytes.constData(), static_cast<std::size_t>(metafile.Bytes.size())));
  // An empty string means the file was written.
  return e.ok() ? std::string() : e.Describe();
}

}  // namespace corvane
