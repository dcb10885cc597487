#pragma once
// Tile and row, deleting what lies outside the board, the corner commands of
// tracks and zones, naming and the solder-mask reset: the operations on the
// element list behind the editor's commands of that family. Each works inside
// a change of the board (or on the list for the commands without an undo
// step); the editor opens the dialogs and the change.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/clipboard.h"
#include "core/layers.h"
#include "core/undo.h"
#include "edit/dialog_values.h"

namespace corvane {

// The question "Reset solder mask..." asks (English source text).
inline constexpr const char* kResetSolderMaskQuestion =
    "This function will undo all manual changes to the solder mask,\nand reset the solder mask to default (all "
    "Pads and SMD-Pads).\n\nContinue?";

// Whether the chosen mode makes more than the one copy in place.
bool TileMakesCopies(const TTileParams& p);

// The displacements of the copies in paste order; (0, 0) first.
std::vector<TFloatPoint> TileOffsets(const TTileParams& p);

// Tile or row of the selection within one change: the selection goes to the
// clipboard (replacing it) and leaves the list, a pasted copy of it lands at
// every displacement, and exactly the new elements end up selected and in one
// new outermost group. Returns the number of elements inserted (0 when the
// counts make no copies or nothing is selected; then nothing changes).
std::size_t TileSelection(TBoardChange& change, TZwischenablage& clipboard, const TTileParams& p);

// Removes every element whose bounds do not meet the board rectangle
// (0, -height)..(width, 0); pads leave their partners' connection lists.
// Elements overlapping the edge stay. Returns the number removed.
std::size_t DeleteOutsideBoard(TBoardChange& change, int32_t width, int32_t height, const TLayerState& state);

// The corner commands on corner `k` of a track or zone. `snap` is the grid
// capture of the view.
using TGridSnap = std::function<TFloatPoint(TFloatPoint)>;

// Whether the corner commands can act on corner k of the element.
bool CornerValid(const TObjekt& e, int k);
// "Remove corner": tracks need more than 2 corners, zones more than 3.
bool CornerRemovable(const TObjekt& e);
// "Split track": an inner corner of a track.
bool TrackSplittable(const TObjekt& e, int k);

// The corner "Add corner" inserts before corner k: the midpoint of corners
// k - 1 and k, or 254 units left of and above corner 0; snapped.
TFloatPoint NewCornerBefore(const TObjekt& e, int k, const TGridSnap& snap);

// Splits track `index` at its inner corner k: the old track keeps corners
// 0..k, a new track appended to the list holds the old last corner first,
// down to corner k, with the same width, layer and keep-out flag and the
// given clearance. Returns the new track's index.
std::size_t SplitTrack(TBoardChange& change, std::size_t index, int k, int32_t clearance);

// The name of the first selected element that has one ("" when none has).
std::string FirstSelectedName(const ElementList& list);

// The name entered for the selection, blanks at both ends removed.
std::string TrimmedName(const std::string& text);

// Sets the Name of every selected element; returns the number changed.
std::size_t NameSelection(TBoardChange& change, const std::string& name);

// Clears every solder-mask opening, then opens it for every pad and SMD pad
// on a copper layer. Returns the number of elements changed.
std::size_t ResetSolderMask(TBoardChange& change);

}  // namespace corvane
