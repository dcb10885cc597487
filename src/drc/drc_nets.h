#pragma once
// Whether two copper elements belong to one net, for the clearance check:
// nets come from the continuity flood and are built only when a pair of
// overlapping grown shapes asks for them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "drc/drc_grid.h"
#include "geom/element_index.h"
#include "route/connectivity.h"
#include "route/flood.h"

namespace corvane::drc {

class TDrcBudget;

// The net search spends the candidates it visits from `budget` (when given);
// once it is spent, a search stops and its answer means nothing: the pass
// that asked stops too.
class TDrcNets {
 public:
  virtual ~TDrcNets() = default;
  virtual bool Same(std::size_t a, std::size_t b) = 0;
  // Same without any search: true when both are known members of one net.
  virtual bool KnownSame(std::size_t a, std::size_t b) = 0;
};

// A complete run: on the first question every element of the board is
// labelled with its net at once (TCopperNets), and each answer compares two
// labels, so that a pair of one net is known before any shape is made.
// When the labelling would look at more pairs than the budget leaves
// (thousands of elements on top of each other), the nets are searched one
// by one as they are asked about instead: each net is found once and its
// number shared by every member; one flood session, so a ground-plane mask
// is built at most once per layer. A net is first searched through touching
// copper alone, which is the whole net unless it meets a plane; only then
// the flood with the plane masks runs. Nets are the connected sets of the flood's relation, which is
// symmetric: an element outside a known net is never reached from it, so the
// run needs no skip of elements whose net is known. Pairs found touching are
// joined as they are asked about, so that many elements on top of each other
// are known to be one net after a pass over them, without a search.
class TRunNets : public TDrcNets {
 public:
  TRunNets(const TPlatine& board, const TLayerState& state, TElementIndex& index, TDrcBudget* budget = nullptr);
  bool Same(std::size_t a, std::size_t b) override;
  bool KnownSame(std::size_t a, std::size_t b) override;

 private:
  // The labels of the whole board, or null when they could not be made
  // within the budget.
  const TCopperNets* Labels();
  // The representative of the set of elements known to touch a's.
  std::size_t Joined(std::size_t a);
  // The elements whose bounds with spokes meet e's, in no particular order
  // (a net is a set); from a grid of list positions built on first need.
  const std::vector<uint32_t>& Near(std::size_t e);

  const TPlatine& board_;
  std::unique_ptr<TCopperNets> labels_;
  bool labelsTried_ = false;
  TFloodSession session_;
  const TLayerState& state_;
  TDrcBudget* budget_;
  std::vector<int32_t> netOf_;  // -1 while not known
  int32_t nextNet_ = 0;
  std::vector<std::size_t> joined_;  // sets of elements found touching, by parent
  TDrcGrid near_;
  bool nearBuilt_ = false;
  std::vector<uint32_t> seen_;  // search marks, by search number
  uint32_t search_ = 0;
  std::vector<std::size_t> reached_;
};

// The check while drawing: the cheapest answer first. Elements that touch
// are one net; then the copper reached through touching alone (no plane)
// from either side. When both sides meet the ground plane, the plane mask of
// a window around their plane members: members of both sides in one area of
// the window are one net, since pixels joined within the window are joined
// on the whole board. The window grows a few times; only then the full flood
// with the whole-board masks decides.
class TChangedNets : public TDrcNets {
 public:
  TChangedNets(const TPlatine& board, const TLayerState& state, TElementIndex& index, TDrcBudget* budget = nullptr);
  bool Same(std::size_t a, std::size_t b) override;
  bool KnownSame(std::size_t a, std::size_t b) override;
  // How many whole-board plane masks the answers so far have needed.
  int WholeBoardMasks() const { return session_ ? session_->MaskBuilds() : 0; }

 private:
  TFloodSession& Session();
  bool ReachedByTouch(std::size_t start, std::size_t target, bool& planeMet, std::vector<std::size_t>& reached);
  bool OneAreaInWindow(const std::vector<std::size_t>& sideA, const std::vector<std::size_t>& sideB);
  int32_t MaxClearance();

  bool Spent() const;

  const TPlatine& board_;
  const TLayerState& state_;
  TElementIndex& index_;
  TDrcBudget* budget_;
  std::unique_ptr<TFloodSession> session_;
  std::unordered_map<std::size_t, int32_t> netOf_;  // fully flooded nets
  int32_t nextNet_ = 0;
  int32_t maxClearance_ = -1;  // -1 while not known
};

}  // namespace corvane::drc
