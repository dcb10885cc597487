#include "route/connection_removal.h"

#include "route/flood.h"

namespace corvane {

TConnectionRemoval PlanConnectionRemoval(const TPlatine& board, const TLayerState& planes, TElementIndex& index) {
  TConnectionRemoval out;
  const ElementList& list = board.Elemente;
  TFloodSession session(board, planes, index);
  // Pads of one connected set share one flood: the set does not depend on
  // where the flood starts.
  std::vector<int32_t> setOf(list.size(), -1);
  std::vector<std::vector<uint8_t>> sets;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& pad = list[i];
    if (!IsAnyPad(pad) || pad.Luftlinien.empty()) continue;
    if (setOf[i] < 0) {
      sets.push_back(session.FloodFrom(i));
      const int32_t id = static_cast<int32_t>(sets.size() - 1);
      for (std::size_t k = 0; k < list.size(); ++k)
        if (sets.back()[k]) setOf[k] = id;
    }
    const std::vector<uint8_t>& reached = sets[static_cast<std::size_t>(setOf[i])];
    std::vector<ObjRef> kept;
    for (ObjRef ref : pad.Luftlinien) {
      const long j = list.IndexOf(ref);
      if (j >= 0 && reached[static_cast<std::size_t>(j)]) {
        ++out.Removed;
      } else {
        ++out.Remaining;
        kept.push_back(ref);
      }
    }
    if (kept.size() != pad.Luftlinien.size()) out.Lists.emplace_back(i, std::move(kept));
  }
  return out;
}

}  // namespace corvane
