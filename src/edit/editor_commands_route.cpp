// Connectivity and routing: the editor's commands of this family.

#include <string>
#include <utility>
#include <vector>

#include "edit/command_states.h"
#include "edit/editor.h"
#include "edit/selection.h"
#include "route/flood.h"

namespace corvane {

namespace {

struct TRemovalCounts {
  int removed = 0;
  int remaining = 0;
};

// Every pad with connections floods once (pads of one connected set share
// the result); entries whose partner it reaches are dropped from its list.
// Returns the new lists by list position.
std::vector<std::pair<std::size_t, std::vector<ObjRef>>> PlanRemoval(const TPlatine& board, const TLayerState& planes,
                                                                    TElementIndex& index, TRemovalCounts& counts) {
  const ElementList& list = board.Elemente;
  TFloodSession session(board, planes, index);
  std::vector<int32_t> setOf(list.size(), -1);
  std::vector<std::vector<uint8_t>> sets;
  std::vector<std::pair<std::size_t, std::vector<ObjRef>>> out;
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
        ++counts.removed;
      } else {
        ++counts.remaining;
        kept.push_back(ref);
      }
    }
    if (kept.size() != pad.Luftlinien.size()) out.emplace_back(i, std::move(kept));
  }
  return out;
}

}  // namespace

bool TEditor::RouteCommandKnown(const std::string& name) { return name == "remove-connections"; }

bool TEditor::RouteCommandEnabled(const std::string& name) const {
  if (name == "remove-connections") return ComputeCommandStates(project_, !clipboard_.empty()).RemoveConnections;
  return false;
}

bool TEditor::RunRouteCommand(const std::string& name) {
  if (name != "remove-connections") return false;
  const std::vector<uint8_t> before = SelectionFlags();
  DeselectAll(List());
  SelectionChangedFrom(before);
  TRemovalCounts counts;
  const auto lists = PlanRemoval(project_.ActiveBoard(), Layers(), index_, counts);
  auto change = Begin();
  for (const auto& [i, kept] : lists) change->Modify(i).Luftlinien = kept;
  change->Commit();
  host_.InformResult(std::to_string(counts.removed) + " connections (rubberbands) removed.\n" +
                   std::to_string(counts.remaining) + " connections (rubberbands) remaining.",
               "Corvane");
  return true;
}

}  // namespace corvane
