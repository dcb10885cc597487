#pragma once
// Enhanced metafiles (EMF) of a board or of its selection, built from the same
// drawing commands as the drawing area through a vector paint device.

#include <QByteArray>
#include <QPainter>
#include <QSize>

#include <string>

#include "core/board.h"
#include "geom/device_mapping.h"
#include "geom/int_point.h"
#include "io/colour_scheme.h"
#include "render/render_context.h"
#include "render/template_drawing.h"

namespace corvane {

struct TMetafile {
  QByteArray Bytes;   // the complete EMF file
  std::string Error;  // empty when built
  bool ok() const { return Error.empty(); }
};

// The picture area of a metafile: the world box it shows, its size in device
// pixels at the screen's zoom, its physical size and the mapping that puts
// the box's top-left corner at device (0, 0).
struct TMetafilePage {
  TIntRect World{};  // normalised: top < bottom in world units
  QSize Pixels;
  QSize FrameHundredthsMm;  // the world box's size (1 world unit = 0.01 mm)
  TDeviceMapping Mapping;
  std::string Error;  // empty when the page can be drawn
  bool ok() const { return Error.empty(); }
};

// Pages larger than this many device pixels on a side are refused.
inline constexpr int kMaxMetafileSide = 1 << 22;

// The page of the whole board (0, -H)-(W, 0), or of the selection's bounds,
// at `zoom` device pixels per world unit, one pixel of margin around.
TMetafilePage MetafilePage(const TPlatine& board, bool selectionOnly, double zoom);

// Draws the metafile's content onto a painter whose device is page.Pixels
// large: the whole board (background with the ground plane, the template,
// the plane's cut-outs and spokes, then every element) or only the selected
// elements, in their normal colours, on no background. The grid and the
// connections are never drawn; selected elements are drawn unselected and
// are still selected afterwards.
void PaintMetafilePage(QPainter& painter, TPlatine& board, bool selectionOnly, const TMetafilePage& page,
                       const TFarbschema& scheme, const TRenderSettings& settings,
                       const TTemplateBitmaps* templates = nullptr);

// The whole board (selectionOnly false) or only its selected elements, with
// the screen mapping of zoom `zoom` (device pixels per world unit).
TMetafile BuildMetafile(TPlatine& board, bool selectionOnly, double zoom, const TFarbschema& scheme,
                        const TRenderSettings& settings, const TTemplateBitmaps* templates = nullptr);

// Writes a built metafile completely or not at all; an error text naming the
// file on failure (also for a metafile that was not built), empty on success.
std::string SaveMetafile(const TMetafile& metafile, const std::string& path);

// Builds the whole-board metafile and writes it completely or not at all;
// an error text naming the file on failure, empty on success.
std::string WriteBoardMetafile(TPlatine& board, double zoom, const TFarbschema& scheme,
                               const TRenderSettings& settings, const std::string& path,
                               const TTemplateBitmaps* templates = nullptr);

}  // namespace corvane
