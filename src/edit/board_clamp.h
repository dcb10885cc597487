#pragma once
// Keeping displaced elements on the board: moving a selection, placing the
// clipboard and dropping a macro all limit their displacement so that the
// bounding rectangle of what they carry stays within x 0..width and
// y -height..0.

#include "core/float_point.h"
#include "geom/int_point.h"
#include "render/board_view.h"

namespace corvane {

// The displacement `d` reduced so that `bounds` moved by it lies on the
// board in each axis where it fits (an axis where it is larger than the
// board is left as it is). A reduced component is snapped to the grid unless
// `exact`.
TFloatPoint ClampDisplacementToBoard(TFloatPoint d, const TIntRect& bounds, const TBoardView& view, bool exact);

}  // namespace corvane
