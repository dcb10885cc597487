#pragma once
// Inside the design rule check: what the single checks share. Visible to the
// tests, which compare the checks with the plain list-order loops and need
// to know which elements take part in a violation.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "core/objekt.h"
#include "drc/drc_check.h"
#include "geom/int_point.h"

namespace corvane {
class TElementIndex;
}

namespace corvane::drc {

inline constexpr std::size_t kNoElement = static_cast<std::size_t>(-1);

// A violation and the list positions of the elements taking part: the outer
// element of the check's loop and, for pairs, the inner one.
struct TFound {
  TDrcViolation Violation;
  std::size_t First = kNoElement;
  std::size_t Second = kNoElement;
};

// The smallest marker: a marker narrower (lower) than 50 units is widened on
// both sides by (50 - size) div 2.
inline constexpr int32_t kMarkerMinimum = 50;
TIntRect WidenTo(TIntRect r, int32_t minimum);
inline TIntRect MarkerMinimum(const TIntRect& r) { return WidenTo(r, kMarkerMinimum); }

// The square around a pad's drill: centre +- drill radius, rounded.
TIntRect DrillSquare(const TObjekt& pad);

// A copy of the element grown by a (GrowElement), leaving the element alone.
TObjekt GrownCopy(const TObjekt& e, int32_t a);

// The outline of every segment of a track at the given width, as marker
// polygons: the first 17 of CapsuleOutline's 18 points. The marker polygon
// closes from the last point of the end cap straight to the first point; the
// point left out lies on that closing side, a hair outside it.
std::vector<std::vector<TIntPoint>> TrackOutlines(const TObjekt& track, int32_t width);

// Sorted findings of one check in the order of the plain loops.
void SortByLoopOrder(std::vector<TFound>& found);

// Values computed per element on first need: dense for a complete run, a hash
// map when only a few elements are asked about.
template <typename T>
class TLazy {
 public:
  TLazy(std::size_t n, bool dense) : dense_(dense) {
    if (dense) {
      values_.resize(n);
      known_.assign(n, 0);
    }
  }
  template <typename F>
  T& Get(std::size_t i, F make) {
    if (dense_) {
      if (!known_[i]) {
        values_[i] = make();
        known_[i] = 1;
      }
      return values_[i];
    }
    auto it = sparse_.find(i);
    if (it == sparse_.end()) it = sparse_.emplace(i, make()).first;
    return it->second;
  }
  void Forget(std::size_t i) {
    if (dense_) known_[i] = 0;
    else sparse_.erase(i);
  }
  void Clear() {
    if (dense_) std::fill(known_.begin(), known_.end(), 0);
    else sparse_.clear();
  }

 private:
  bool dense_;
  std::vector<T> values_;
  std::vector<uint8_t> known_;
  std::unordered_map<std::size_t, T> sparse_;
};

// The work of the pair search a pass may do: the candidates it visits (the
// elements whose rectangles meet the one asked about, in the pair loops of
// the checks and in the net search), and for each pair whose shapes are
// compared the cost of kDrcRegionTestCost visits. It grows with the square
// of the number of elements lying on one spot; a board of thousands of
// copies on top of each other would keep a run busy for hours. Real boards
// spend a few dozen per element (the 100,000-element benchmark board about
// 25, the demo project about 11); the budget is far above that.
inline constexpr std::size_t kDrcVisitAllowance = 32'000'000;
inline constexpr std::size_t kDrcVisitsPerElement = 128;
inline constexpr std::size_t kDrcRegionTestCost = 8;
inline std::size_t DrcVisitLimit(std::size_t elements) {
  return kDrcVisitAllowance + kDrcVisitsPerElement * elements;
}

class TDrcBudget {
 public:
  explicit TDrcBudget(std::size_t limit) : limit_(limit) {}
  // Takes `visits` more; false once the budget is spent.
  bool Spend(std::size_t visits) {
    used_ += visits;
    if (used_ > limit_) spent_ = true;
    return !spent_;
  }
  bool Spent() const { return spent_; }
  std::size_t Used() const { return used_; }
  // What may still be spent before the budget is over.
  std::size_t Left() const { return used_ >= limit_ ? 0 : limit_ - used_; }

 private:
  std::size_t limit_;
  std::size_t used_ = 0;
  bool spent_ = false;
};

// What a pass may list and do before it stops.
struct TDrcLimits {
  std::size_t Findings = kDrcMaxFindings;
  std::size_t Visits = 0;  // 0: DrcVisitLimit of the board's element count
};

// One pass of checks over a board, counting its findings and its pair search
// against the limits.
class TDrcContext {
 public:
  TDrcContext(TPlatine& board, const TLayerState& state, const TDrcRules& rules, const TIntRect& window,
              bool dense, const TDrcLimits& limits = {});

  TPlatine& Board;
  ElementList& List;
  const TLayerState& State;
  const TDrcRules& Rules;
  const TIntRect Window;

  std::size_t Size() const { return List.size(); }
  const TObjekt& At(std::size_t i) const { return List[i]; }
  // ElementBounds of the element, normalised.
  const TIntRect& Bounds(std::size_t i);
  bool MeetsWindow(std::size_t i) { return RectsMeet(Bounds(i), Window); }
  // Adds the finding when its marker meets the window, unless the limit is
  // reached: then the finding is dropped and the pass is full.
  void Emit(std::vector<TFound>& out, TFound f);
  // The pair search visits `visits` candidates, or compares the shapes of a
  // pair; false when the budget is spent and the pass stops.
  bool Visit(std::size_t visits) { return Budget.Spend(visits); }
  bool RegionTest() { return Budget.Spend(kDrcRegionTestCost); }
  // A finding past the limit was found or the budget is spent: every loop
  // of the checks ends, and the checks not yet run do not start.
  bool Full() const { return full_ || Budget.Spent(); }
  TDrcStop Stopped() const {
    return full_ ? TDrcStop::Findings : Budget.Spent() ? TDrcStop::Overlaps : TDrcStop::None;
  }

  TDrcBudget Budget;

 private:
  TLazy<TIntRect> bounds_;
  std::size_t maxFindings_;
  std::size_t emitted_ = 0;
  bool full_ = false;
};

// Where the elements of a check while drawing come from: the changed
// elements' list positions (ascending, no repeats) and the element index.
struct TChangedScope {
  std::vector<std::size_t> Changed;
  std::vector<uint8_t> IsChanged;  // per list position
  TElementIndex* Index = nullptr;
  // List positions of the elements whose index bounds meet r, ascending.
  std::vector<std::size_t> Near(const ElementList& list, const TIntRect& r) const;
};

// The complete-pass loop of a check: Begin, then per element a poll of the
// cancel flag and a step; the loop ends when the pass is full. False when
// the run was cancelled.
template <typename F>
bool ForEachElement(TDrcContext& ctx, TDrcProgress* progress, F each) {
  const std::size_t n = ctx.Size();
  if (progress) progress->Begin(n);
  for (std::size_t i = 0; i < n && !ctx.Full(); ++i) {
    if (progress && progress->Cancelled()) return false;
    each(i);
    if (progress) progress->Step();
  }
  return true;
}

// The checks in the order of a run. Each has a complete pass (false when
// cancelled) and the pass over the changed elements; neither starts when the
// pass is full.
bool RunDrillings(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedDrillings(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunDrillSizes(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedDrillSizes(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunCopperWidth(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedCopperWidth(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunSilkWidth(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedSilkWidth(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunClearance(TDrcContext& ctx, TDrcProgress* progress, TElementIndex* index, std::vector<TFound>& out);
void ChangedClearance(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunSilkOnPad(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedSilkOnPad(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunHoleOnSmd(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedHoleOnSmd(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

bool RunSolderMask(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out);
void ChangedSolderMask(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out);

// A complete run with the elements taking part in each violation. A run
// that stops (`stopped`) lists the violations before the stop: the first ones
// of the complete list, at most limits.Findings.
std::vector<TFound> RunDrcFound(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                const TIntRect& window, TDrcProgress* progress, TElementIndex* index,
                                bool& cancelled, TDrcStop& stopped, const TDrcLimits& limits = {});
// The check of changed elements with the elements taking part (positions).
// Stopped, it lists those found first, in the run's order.
std::vector<TFound> CheckChangedFound(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                      const std::vector<ObjRef>& changed, TElementIndex* index,
                                      TDrcStop& stopped, const TDrcLimits& limits = {});

}  // namespace corvane::drc
