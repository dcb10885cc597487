// The check while drawing: only the violations in which a changed element
// takes part, found through the element index instead of the list loops.

#include <algorithm>

#include "drc/drc_detail.h"
#include "geom/element_index.h"

namespace corvane::drc {

// Each changed reference becomes its list position, and the checks then run in the order of a run.
// References missing from the list, or given twice, are skipped. The positions are sorted because
// the pair checks compare positions (k < c, k > c) to list each pair with the lower position first
// and only once.
std::vector<TFound> CheckChangedFound(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                      const std::vector<ObjRef>& changed, TElementIndex* index,
                                      TDrcStop& stopped, const TDrcLimits& limits) {
  stopped = TDrcStop::None;
  TChangedScope scope;
  ElementList& list = board.Elemente;
  scope.IsChanged.assign(list.size(), 0);
  for (ObjRef ref : changed) {
    const long at = list.IndexOf(ref);
    if (at < 0 || scope.IsChanged[static_cast<std::size_t>(at)]) continue;
    scope.IsChanged[static_cast<std::size_t>(at)] = 1;
    scope.Changed.push_back(static_cast<std::size_t>(at));
  }
  std::sort(scope.Changed.begin(), scope.Changed.end());
  std::vector<TFound> found;
  // With nothing changed, the result is empty and `stopped` stays None.
  if (scope.Changed.empty()) return found;
  TElementIndex ownIndex;
  // Without a caller's index, a local one serves; it lives only until this function returns.
  scope.Index = index ? index : &ownIndex;

  // The window is the whole board. The false argument makes the per-element caches hash maps,
  // since only the neighbours of the changed elements are asked about.
  TDrcContext ctx(board, state, rules, DrcBoardWindow(board), false, limits);
  ChangedDrillings(ctx, scope, found);
  ChangedDrillSizes(ctx, scope, found);
  ChangedCopperWidth(ctx, scope, found);
  ChangedSilkWidth(ctx, scope, found);
  ChangedClearance(ctx, scope, found);
  ChangedSilkOnPad(ctx, scope, found);
  ChangedHoleOnSmd(ctx, scope, found);
  ChangedSolderMask(ctx, scope, found);
  // Read after the last check, so a stop in any check is reported. A full context makes every
  // later check return at once.
  stopped = ctx.Stopped();
  return found;
}

}  // namespace corvane::drc

namespace corvane {

// Only the violations are kept; the element positions are dropped. `stopped` is written only when
// given.
std::vector<TDrcViolation> CheckChangedElements(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                                const std::vector<ObjRef>& changed, TElementIndex* index,
                                                TDrcStop* stopped) {
  std::vector<TDrcViolation> out;
  TDrcStop stop = TDrcStop::None;
  for (drc::TFound& f : drc::CheckChangedFound(board, state, rules, changed, index, stop))
    out.push_back(std::move(f.Violation));
  if (stopped) *stopped = stop;
  return out;
}

}  // namespace corvane
