#pragma once
// Moving the selection to another layer: the other board side, or a chosen layer.

#include "edit/edit_transaction.h"

namespace corvane {

// Copper and silkscreen of one side change places with those of the other
// (1 <-> 3, 2 <-> 4); other layers and the geometry stay. Returns whether
// any element changed.
bool ChangeBoardSide(TEditTransaction& change);

// Puts every selected element on `layer` (1..7); on a layer that is not
// copper the keep-out flag is cleared, as only copper keeps the ground plane
// away. A text's strokes follow. Returns whether any element changed.
bool SetSelectionLayer(TEditTransaction& change, int layer);

}  // namespace corvane
