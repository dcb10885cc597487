#include "drc/drc_nets.h"

#include <unordered_set>

#include "drc/drc_detail.h"
#include "geom/element_bounds.h"

namespace corvane::drc {

namespace {

// The copper reached from `start` through touching alone, without the ground
// plane's joins, in `reached` (start first). Stops early and returns true
// when `target` is reached. `planeMet` tells whether a reached element takes
// part in a ground plane that is on: only then can the plane add more.
// `visit` marks an element and says whether it was new.
template <typename Visit>
bool TouchClosure(TFloodSession& session, TElementIndex& index, const TLayerState& state, std::size_t start,
                  std::size_t target, Visit visit, std::vector<std::size_t>& reached, bool& planeMet) {
  const ElementList& list = session.List();
  reached.clear();
  reached.push_back(start);
  visit(start);
  planeMet = false;
  // The candidates are those of the flood's step: the index by bounds with spokes.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const std::size_t e = reached[next];
    if (session.PlaneMember(e) && !session.PlaneLayers(e).empty()) planeMet = true;
    const TIntRect box = NormaliseRect(ElementBounds(list[e], state, true));
    for (const TObjekt* found : index.Query(list, box)) {
      const long at = list.IndexOf(found->Id());
      if (at < 0) continue;
      const std::size_t c = static_cast<std::size_t>(at);
      if (c == e || !session.Touches(e, c) || !visit(c)) continue;
      reached.push_back(c);
      if (c == target) return true;
    }
  }
  return false;
}

}  // namespace

TRunNets::TRunNets(const TPlatine& board, const TLayerState& state, TElementIndex& index)
    : session_(board, state, index),
      index_(index),
      state_(state),
      netOf_(board.Elemente.size(), -1),
      seen_(board.Elemente.size(), 0) {}

bool TRunNets::Same(std::size_t a, std::size_t b) {
  if (netOf_[a] >= 0) return netOf_[a] == netOf_[b];
  if (netOf_[b] >= 0) return false;
  // Touching copper is one net without a search.
  if (session_.Touches(a, b)) return true;
  // The copper reached through touching is the whole net unless it meets a
  // plane; only then the flood with the plane masks is needed.
  const uint32_t mark = ++search_;
  bool planeMet = false;
  TouchClosure(session_, index_, state_, a, kNoElement,
               [&](std::size_t c) {
                 if (seen_[c] == mark) return false;
                 seen_[c] = mark;
                 return true;
               },
               reached_, planeMet);
  const int32_t net = nextNet_++;
  if (!planeMet) {
    for (std::size_t c : reached_) netOf_[c] = net;
  } else {
    const std::vector<uint8_t> flooded = session_.FloodFrom(a);
    for (std::size_t i = 0; i < flooded.size(); ++i)
      if (flooded[i]) netOf_[i] = net;
  }
  return netOf_[b] == net;
}

TChangedNets::TChangedNets(const TPlatine& board, const TLayerState& state, TElementIndex& index)
    : board_(board), state_(state), index_(index) {}

TFloodSession& TChangedNets::Session() {
  if (!session_) session_ = std::make_unique<TFloodSession>(board_, state_, index_);
  return *session_;
}

bool TChangedNets::ReachedByTouch(std::size_t start, std::size_t target, bool& planeMet) {
  std::unordered_set<std::size_t> seen;
  std::vector<std::size_t> reached;
  return TouchClosure(Session(), index_, state_, start, target,
                      [&](std::size_t c) { return seen.insert(c).second; }, reached, planeMet);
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
