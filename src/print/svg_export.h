#pragma once
// A board as an SVG picture: the drawing of the bitmap export, written as
// vector shapes with one group per visible layer.

#include <QByteArray>

#include <string>

#include "core/board.h"
#include "io/colour_scheme.h"
#include "render/photo_view.h"
#include "render/render_context.h"

namespace corvane {

struct TSvgPicture {
  QByteArray Bytes;   // the complete SVG file
  std::string Error;  // empty when built
  bool ok() const { return Error.empty(); }
};

// The board of W x H world units spans width W/100 mm and height H/100 mm.
// Shapes are placed on the pixel grid of the bitmap of `dpi` (the viewBox is
// that bitmap's board area), so that one-pixel details keep their size and a
// rasterisation at `dpi` meets the bitmap export pixel for pixel. Groups, in
// drawing order: "Board" (background, ground plane with its cut-outs and
// spokes), one per visible layer named by its layer ("C1", "S1", "C2", "S2",
// "I1", "I2", "O") in layer order, "Holes", "Connections"; with `photo` a
// single group "Photo" instead. Selected elements are drawn unselected and
// stay selected.
TSvgPicture BuildBoardSvg(TPlatine& board, double dpi, const TFarbschema& scheme, const TRenderSettings& settings,
                          const TPhotoOptions* photo = nullptr);

}  // namespace corvane
