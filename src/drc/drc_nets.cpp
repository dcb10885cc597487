#include "drc/drc_nets.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numeric>
#include <unordered_set>

#include "core/element_ops.h"
#include "drc/drc_detail.h"
#include "geom/element_bounds.h"
#include "geom/element_points.h"

namespace corvane::drc {

namespace {

// The first window of the plane mask: the plane members' pixels grown by this many.
constexpr int64_t kWindowMargin = 32;
// Windows tried before the whole-board flood, each four times the area of the one before.
constexpr int kWindowTries = 3;

// The copper reached from `start` through touching alone, without the ground
// plane's joins, in `reached` (start first). Stops early and returns true
// when `target` is reached. `planeMet` tells whether a reached element takes
// part in a ground plane that is on: only then can the plane add more.
// `near(e)` gives the candidates of e: at least every element whose bounds
// with spokes meet e's, as the flood's step asks for them.
// `visit` marks an element and says whether it was new; `known` says whether
// it is marked, without marking it, so that the touch test is left out for
// the elements reached before (on elements lying on top of each other each
// one finds all the others).
// The candidates are spent from `budget`; once it is spent the search stops.
template <typename Near, typename Visit, typename Known>
bool TouchClosure(TFloodSession& session, Near near, TDrcBudget* budget, std::size_t start, std::size_t target,
                  Visit visit, Known known, std::vector<std::size_t>& reached, bool& planeMet) {
  const ElementList& list = session.List();
  reached.clear();
  reached.push_back(start);
  visit(start);
  planeMet = false;
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const std::size_t e = reached[next];
    if (session.PlaneMember(e) && !session.PlaneLayers(e).empty()) planeMet = true;
    const auto& candidates = near(e);
    if (budget && !budget->Spend(candidates.size())) return false;
    for (const std::size_t c : candidates) {
      if (c == e || known(c) || !SameLayer(list[e], list[c])) continue;
      if (budget && !budget->Spend(kDrcRegionTestCost)) return false;
      if (!session.Touches(e, c) || !visit(c)) continue;
      reached.push_back(c);
      if (c == target) return true;
    }
  }
  return false;
}

}  // namespace

TRunNets::TRunNets(const TPlatine& board, const TLayerState& state, TElementIndex& index, TDrcBudget* budget)
    : board_(board),
      session_(board, state, index),
      state_(state),
      budget_(budget),
      netOf_(board.Elemente.size(), -1),
      joined_(board.Elemente.size()),
      seen_(board.Elemente.size(), 0) {
  std::iota(joined_.begin(), joined_.end(), std::size_t{0});
}

std::size_t TRunNets::Joined(std::size_t a) {
  while (joined_[a] != a) {
    joined_[a] = joined_[joined_[a]];
    a = joined_[a];
  }
  return a;
}

const std::vector<uint32_t>& TRunNets::Near(std::size_t e) {
  const ElementList& list = session_.List();
  if (!nearBuilt_) {
    // Every element by its bounds with spokes, as the flood's step takes them.
    for (std::size_t i = 0; i < list.size(); ++i)
      near_.Add(static_cast<uint32_t>(i), NormaliseRect(ElementBounds(list[i], state_, true)));
    near_.Build();
    nearBuilt_ = true;
  }
  return near_.QueryAnyOrder(NormaliseRect(ElementBounds(list[e], state_, true)));
}

const TCopperNets* TRunNets::Labels() {
  if (!labelsTried_) {
    labelsTried_ = true;
    const std::size_t left = budget_ ? budget_->Left() : SIZE_MAX;
    labels_ = std::make_unique<TCopperNets>(board_, state_, left);
    if (!labels_->Complete()) labels_.reset();
  }
  return labels_.get();
}

bool TRunNets::KnownSame(std::size_t a, std::size_t b) {
  if (const TCopperNets* labels = Labels()) return labels->Same(a, b);
  return (netOf_[a] >= 0 && netOf_[a] == netOf_[b]) || Joined(a) == Joined(b);
}

bool TRunNets::Same(std::size_t a, std::size_t b) {
  if (const TCopperNets* labels = Labels()) return labels->Same(a, b);
  if (netOf_[a] >= 0) return netOf_[a] == netOf_[b];
  if (netOf_[b] >= 0) return false;
  const std::size_t ja = Joined(a), jb = Joined(b);
  if (ja == jb) return true;
  // Touching copper is one net without a search.
  if (session_.Touches(a, b)) {
    joined_[ja] = jb;
    return true;
  }
  // The copper reached through touching is the whole net unless it meets a
  // plane; only then the flood with the plane masks is needed.
  const uint32_t mark = ++search_;
  bool planeMet = false;
  TouchClosure(session_, [&](std::size_t e) -> const std::vector<uint32_t>& { return Near(e); }, budget_, a,
               kNoElement,
               [&](std::size_t c) {
                 if (seen_[c] == mark) return false;
                 seen_[c] = mark;
                 return true;
               },
               [&](std::size_t c) { return seen_[c] == mark; }, reached_, planeMet);
  if (budget_ && budget_->Spent()) return false;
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

TChangedNets::TChangedNets(const TPlatine& board, const TLayerState& state, TElementIndex& index,
                           TDrcBudget* budget)
    : board_(board), state_(state), index_(index), budget_(budget) {}

bool TChangedNets::Spent() const { return budget_ && budget_->Spent(); }

TFloodSession& TChangedNets::Session() {
  if (!session_) session_ = std::make_unique<TFloodSession>(board_, state_, index_);
  return *session_;
}

bool TChangedNets::ReachedByTouch(std::size_t start, std::size_t target, bool& planeMet,
                                  std::vector<std::size_t>& reached) {
  TFloodSession& session = Session();
  const ElementList& list = session.List();
  // The candidates from the element index, by bounds with spokes.
  auto near = [&](std::size_t e) {
    std::vector<std::size_t> out;
    const TIntRect box = NormaliseRect(ElementBounds(list[e], state_, true));
    for (const TObjekt* found : index_.Query(list, box)) {
      const long at = list.IndexOf(found->Id());
      if (at >= 0) out.push_back(static_cast<std::size_t>(at));
    }
    return out;
  };
  std::unordered_set<std::size_t> seen;
  return TouchClosure(session, near, budget_, start, target,
                      [&](std::size_t c) { return seen.insert(c).second; },
                      [&](std::size_t c) { return seen.count(c) != 0; }, reached, planeMet);
}

bool TChangedNets::KnownSame(std::size_t a, std::size_t b) {
  const auto na = netOf_.find(a);
  if (na == netOf_.end()) return false;
  const auto nb = netOf_.find(b);
  return nb != netOf_.end() && na->second == nb->second;
}

int32_t TChangedNets::MaxClearance() {
  if (maxClearance_ < 0) {
    maxClearance_ = 0;
    for (const TObjekt& e : board_.Elemente) maxClearance_ = std::max(maxClearance_, e.Freistanz);
  }
  return maxClearance_;
}

bool TChangedNets::OneAreaInWindow(const std::vector<std::size_t>& sideA, const std::vector<std::size_t>& sideB) {
  TFloodSession& s = Session();
  const ElementList& list = board_.Elemente;
  // Each side's plane members per layer, as the flood takes them.
  std::array<std::vector<std::size_t>, kLayerCount> onA, onB;
  auto collect = [&](const std::vector<std::size_t>& side, std::array<std::vector<std::size_t>, kLayerCount>& on) {
    for (std::size_t e : side)
      if (s.PlaneMember(e))
        for (int layer : s.PlaneLayers(e)) on[static_cast<std::size_t>(layer - 1)].push_back(e);
  };
  collect(sideA, onA);
  collect(sideB, onB);
  const int64_t boardW = (int64_t{board_.Kopf.Breite} + kPlaneMaskUnit - 1) / kPlaneMaskUnit;
  const int64_t boardH = (int64_t{board_.Kopf.Hoehe} + kPlaneMaskUnit - 1) / kPlaneMaskUnit;
  if (boardW <= 0 || boardH <= 0) return false;
  auto pixel = [](double world) {
    return static_cast<int64_t>(std::clamp(std::floor(world / kPlaneMaskUnit), -1.0e9, 1.0e9));
  };
  for (std::size_t slot = 0; slot < onA.size(); ++slot) {
    if (onA[slot].empty() || onB[slot].empty()) continue;
    const int layer = static_cast<int>(slot) + 1;
    // The pixels of the members' bounds and reference points.
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    auto take = [&](int64_t px, int64_t py) {
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    };
    for (const auto* members : {&onA[slot], &onB[slot]})
      for (std::size_t e : *members) {
        const TIntRect b = NormaliseRect(ElementBounds(list[e], state_, true));
        take(pixel(b.left), pixel(-static_cast<double>(b.bottom)));
        take(pixel(b.right), pixel(-static_cast<double>(b.top)));
        const TFloatPoint p = ElementRefPoint(list[e]);
        take(pixel(p.x), pixel(-double{p.y}));
      }
    x0 = std::clamp<int64_t>(x0 - kWindowMargin, 0, boardW);
    y0 = std::clamp<int64_t>(y0 - kWindowMargin, 0, boardH);
    x1 = std::clamp<int64_t>(x1 + kWindowMargin, 0, boardW - 1);
    y1 = std::clamp<int64_t>(y1 + kWindowMargin, 0, boardH - 1);
    for (int attempt = 0; attempt < kWindowTries && x0 <= x1 && y0 <= y1; ++attempt) {
      const TMaskWindow window{static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1 - x0 + 1),
                               static_cast<int32_t>(y1 - y0 + 1)};
      // The elements whose drawing may reach the window: bounds within the
      // largest clearance and the mask's own margin of it.
      const int64_t reach = int64_t{MaxClearance()} + 5 * kPlaneMaskUnit;
      auto world = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
      const TIntRect clip{world(x0 * kPlaneMaskUnit - reach), world(-(y1 + 1) * kPlaneMaskUnit - reach),
                          world((x1 + 1) * kPlaneMaskUnit + reach), world(-y0 * kPlaneMaskUnit + reach)};
      const std::vector<const TObjekt*> candidates = index_.Query(list, clip);
      if (budget_ && !budget_->Spend(candidates.size())) return false;
      const TPlaneMask mask(board_, layer, window, candidates);
      std::unordered_set<int32_t> areasA;
      for (std::size_t e : onA[slot]) {
        const TFloatPoint p = ElementRefPoint(list[e]);
        const int32_t label = mask.LabelAt(p.x, p.y);
        if (label != 0) areasA.insert(label);
      }
      for (std::size_t e : onB[slot]) {
        const TFloatPoint p = ElementRefPoint(list[e]);
        if (areasA.count(mask.LabelAt(p.x, p.y)) != 0) return true;
      }
      if (x0 == 0 && y0 == 0 && x1 == boardW - 1 && y1 == boardH - 1) break;
      // Four times the area around the same middle.
      const int64_t growX = (x1 - x0 + 2) / 2, growY = (y1 - y0 + 2) / 2;
      x0 = std::max<int64_t>(x0 - growX, 0), x1 = std::min<int64_t>(x1 + growX, boardW - 1);
      y0 = std::max<int64_t>(y0 - growY, 0), y1 = std::min<int64_t>(y1 + growY, boardH - 1);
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
  std::vector<std::size_t> sideA, sideB;
  if (ReachedByTouch(a, b, planeA, sideA)) return true;
  // Without a plane member on either side the plane joins nothing.
  if (!planeA || Spent()) return false;
  if (ReachedByTouch(b, a, planeB, sideB)) return true;
  if (!planeB || Spent()) return false;
  if (OneAreaInWindow(sideA, sideB)) return true;
  if (Spent()) return false;
  const std::vector<uint8_t> reached = s.FloodFrom(a);
  const int32_t net = nextNet_++;
  for (std::size_t i = 0; i < reached.size(); ++i)
    if (reached[i]) netOf_[i] = net;
  return reached[b] != 0;
}

}  // namespace corvane::drc
