#pragma once
// Enhanced metafiles (EMF) of a board or of its selection, built from the same
// drawing commands as the drawing area through a vector paint device.

#include <QByteArray>

#include <string>

#include "core/board.h"
#include "io/colour_scheme.h"
#include "render/render_context.h"

namespace corvane {

struct TMetafile {
  QByteArray Bytes;   // the complete EMF file
  std::string Error;  // empty when built
  bool ok() const { return Error.empty(); }
};

// The whole board (selectionOnly false) or only its selected elements, with
// the screen mapping of zoom `zoom` (device pixels per world unit).
TMetafile BuildMetafile(TPlatine& board, bool selectionOnly, double zoom, const TFarbschema& scheme,
                        const TRenderSettings& settings);

// Builds the whole-board metafile and writes it completely or not at all;
// an error text naming the file on failure, empty on success.
std::string WriteBoardMetafile(TPlatine& board, double zoom, const TFarbschema& scheme,
                               const TRenderSettings& settings, const std::string& path);

}  // namespace corvane
