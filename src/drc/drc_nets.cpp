#include "drc/drc_nets.h"

#include <unordered_set>

#include "geom/element_bounds.h"

namespace corvane::drc {

TRunNets::TRunNets(const TPlatine& board, const TLayerState& state, TElementIndex& index)
    : session_(board, state, index), netOf_(board.Elemente.size(), -1) {}

bool TRunNets::Same(std::size_t a, std::size_t b) {
  if (netOf_[a] >= 0) return netOf_[a] == netOf_[b];
  if (netOf_[b] >= 0) return false;
  // Touching copper is one net without a flood.
  if (session_.Touches(a, b)) return true;
  const std::vector<uint8_t> reached = session_.FloodFrom(a);
  ++floods_;
  const int32_t net = nextNet_++;
  for (std::size_t i = 0; i < reached.size(); ++i)
    if (reached[i]) netOf_[i] = net;
  return netOf_[b] == net;
}

TChangedNets::TChangedNets(const TPlatine& board, const TLayerState& state, TElementIndex& index)
    : board_(board), state_(state), index_(index) {}

TFloodSession& TChangedNets::Session() {
  if (!session_) session_ = std::make_unique<TFloodSession>(board_, state_, index_);
  return *session_;
}

bool TChangedNets::ReachedByTouch(std::size_t start, std::size_t target, bool& planeMet) {
  TFloodSession& s = Session();
  const ElementList& list = board_.Elemente;
  std::unordered_set<std::size_t> reached{start};
  std::vector<std::size_t> work{start};
  planeMet = false;
  while (!work.empty()) {
    const std::size_t e = work.back();
    work.pop_back();
    if (s.PlaneMember(e) && !s.PlaneLayers(e).empty()) planeMet = true;
    const TIntRect box = NormaliseRect(ElementBounds(list[e], state_, true));
    for (const TObjekt* found : index_.Query(list, box)) {
      const long at = list.IndexOf(found->Id());
      if (at < 0) continue;
      const std::size_t c = static_cast<std::size_t>(at);
      if (reached.count(c) || !s.Touches(e, c)) continue;
      if (c == target) return true;
      reached.insert(c);
      work.push_back(c);
    }
  }
  return false;
}

bool TChangedNets::Same(std::size_t a, std::size_t b) {
  const auto na = netOf_.find(a), nb = netOf_.find(b);
  if (na != netOf_.end()) return nb != netOf_.end() && na->second == nb->second;
  if (nb != netOf_.end()) return false;
  TFloodSession& s = Session();
  if (s.Touches(a, b)) return true;
  bool planeA = false, planeB = false;
  if (ReachedByTouch(a, b, planeA)) return true;
  // Without a plane member on either side the plane joins nothing.
  if (!planeA) return false;
  if (ReachedByTouch(b, a, planeB)) return true;
  if (!planeB) return false;
  const std::vector<uint8_t> reached = s.FloodFrom(a);
  const int32_t net = nextNet_++;
  for (std::size_t i = 0; i < reached.size(); ++i)
    if (reached[i]) netOf_[i] = net;
  return reached[b] != 0;
}

}  // namespace corvane::drc
