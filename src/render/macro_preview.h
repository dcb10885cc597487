#pragma once
// The macro preview: a macro's elements drawn on the preview's own mapping.

#include <QImage>
#include <QSize>

#include "core/element_list.h"
#include "io/colour_scheme.h"
#include "render/canvas.h"
#include "render/draw_element_list.h"
#include "render/render_context.h"

namespace corvane {

// I1, I2, C2, C1, S2, S1, O; with the side-swap button: I1, I2, C1, C2, S1, S2, O.
TLayerOrder MacroLayerOrder(bool swapSides);

// Every layer in macro order (the non-pads, then the pads lying on it), no
// clip test, then the drill holes with the background as brush. `ctx` gives
// the colours and switches; the photo view is off and every layer shown, and
// `zoom` sets the pixel-dependent sizes.
void DrawMacroList(TCanvas& canvas, const ElementList& list, const TRenderContext& ctx, double zoom, bool swapSides);

// A picture of `size` pixels with the list drawn as above, fitted into it
// with a margin of 5 pixels and centred, in the colours of `scheme` with
// `activeLayer` as the active layer; only the background without elements.
QImage MacroPreviewImage(const ElementList& list, QSize size, const TFarbschema& scheme, uint8_t activeLayer);

}  // namespace corvane
