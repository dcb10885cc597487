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

class TCopperNets;

// Every pad or SMD pad with connections, in list order: the entries of its
// list that a flood from it reaches are removed, the others stay (a partner
// not on the board stays). The board is labelled with its nets once, and an
// entry goes when both ends carry the same net.
TConnectionRemoval PlanConnectionRemoval(const TPlatine& board, const TLayerState& planes, TElementIndex& index);
// The same with the board's nets already labelled (made for this list as it
// is; otherwise nothing is removed).
TConnectionRemoval PlanConnectionRemoval(const TPlatine& board, const TCopperNets& nets);

}  // namespace corvane
