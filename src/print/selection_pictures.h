#pragma once
// The pictures of the selected elements that the copy command puts on the
// system clipboard: the enhanced metafile, an SVG drawing and a PNG bitmap,
// all drawn by the same drawing pass at the screen's zoom.

#include <QByteArray>

#include <string>

#include "core/board.h"
#include "io/colour_scheme.h"
#include "render/render_context.h"

namespace corvane {

struct TSelectionPictures {
  QByteArray Emf;
  QByteArray Svg;
  QByteArray Png;  // transparent where no element is drawn
  std::string Error;  // empty when all three were made
  bool ok() const { return Error.empty(); }
};

// The selection's pictures; the selection is kept.
TSelectionPictures BuildSelectionPictures(TPlatine& board, double zoom, const TFarbschema& scheme,
                                          const TRenderSettings& settings);

}  // namespace corvane
