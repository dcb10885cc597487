/*
 * Plans which rubber bands go because their two pads already carry the same copper net. The first
 * overload labels the nets and hands them to the second. The second walks each pad's connection
 * list, counting every entry as removed or remaining.
 */
#include "route/connection_removal.h"

#include "route/connectivity.h"

namespace corvane {

TConnectionRemoval PlanConnectionRemoval(const TPlatine& board, const TLayerState& planes, TElementIndex&) {
  return PlanConnectionRemoval(board, TCopperNets(board, planes));
}

TConnectionRemoval PlanConnectionRemoval(const TPlatine& board, const TCopperNets& nets) {
  TConnectionRemoval out;
  const ElementList& list = board.Elemente;
  // Nets made for another list answer nothing: every connection stays.
  const bool labelled = nets.Complete() && nets.size() == list.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& pad = list[i];
    if (!IsAnyPad(pad) || pad.Luftlinien.empty()) continue;
    std::vector<ObjRef> kept;
    for (ObjRef ref : pad.Luftlinien) {
      // A partner that is not in the list (index -1) is never removed.
      const long j = list.IndexOf(ref);
      if (labelled && j >= 0 && nets.Same(i, static_cast<std::size_t>(j))) {
        ++out.Removed;
      } else {
        ++out.Remaining;
        kept.push_back(ref);
      }
    }
    // Only pads whose lists shrink get an entry in Lists.
    if (kept.size() != pad.Luftlinien.size()) out.Lists.emplace_back(i, std::move(kept));
  }
  return out;
}

}  // namespace corvane
