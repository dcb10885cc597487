#pragma once
// The element clipboard (Zwischenablage), deleting elements and the enabled
// states of the edit commands. Pasting needs geometry and lives in edit.

#include <cstddef>

#include "core/board.h"
#include "core/element_list.h"
#include "core/project.h"
#include "core/undo.h"

namespace corvane {

// One program-wide list of element copies, kept until the next copy.
using TZwischenablage = ElementList;

// Replaces the clipboard by copies of the selected elements, in list order.
// Connections and autoroute links between copied elements are re-pointed to
// the copies; those leading to elements that were not copied are dropped.
// Returns the number of elements copied.
std::size_t CopySelection(ElementList& list, TZwischenablage& clipboard);

// Deletes the element at `index` without an undo snapshot: it is first
// removed from the connection lists of every pad and SMD pad of the list.
void DeleteElementAt(ElementList& list, std::size_t index);

// "&Delete" within a change of the board: pads and SMD pads leave their
// partners' connection lists, then every selected element is removed.
// Returns the number of elements deleted (0 when nothing is selected).
std::size_t DeleteSelection(TBoardChange& change);

// "&Cut": CopySelection, then DeleteSelection. Returns the number deleted.
std::size_t CutSelection(TBoardChange& change, TZwischenablage& clipboard);

// A deep copy of the list that shares nothing with it: every element copied
// in order with Markiert = 0, connections and autoroute links re-pointed into
// the copy. The list's elements keep Kopiert = 0.
ElementList TakeSnapshot(ElementList& list);

}  // namespace corvane
