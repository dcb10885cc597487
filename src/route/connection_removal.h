#pragma once
// "Remove connections (rubberbands)" as a plan: which list entries go
// because copper joins the two pads already.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "geom/element_index.h"

namespace corvane {

struct TConnectionRemoval {
  // Both count list entries: a rubber band is counted at each of its ends.
  int Removed = 0;
  int Remaining = 0;
  // The new connection list of every pad that loses entries (list position).
  std::vector<std::pair<std::size_t, std::vector<ObjRef>>> Lists;
};

// Every pad or SMD pad with connections, in list order, floods; the entries
// of its list that the flood reaches are removed, the others stay (a partner
// not on the board stays). One flood session serves the whole run.
TConnectionRemoval PlanConnectionRemoval(const TPlatine& board, const TLayerState& planes, TElementIndex& index);

}  // namespace corvane
