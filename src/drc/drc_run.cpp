// A run of every enabled check, in the order of the panel's list.

#include "drc/drc_detail.h"

namespace corvane::drc {

// The checks run in a fixed order. Because && short-circuits, the first check that returns false
// skips all the later ones, and `cancelled` becomes true.
std::vector<TFound> RunDrcFound(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                const TIntRect& window, TDrcProgress* progress, TElementIndex* index,
                                bool& cancelled, TDrcStop& stopped, const TDrcLimits& limits) {
  // One context is shared by every check, so what one check records in it (for example a stop) is
  // visible to the next.
  TDrcContext ctx(board, state, rules, window, true, limits);
  std::vector<TFound> found;
  // A full pass makes every later check return at once.
  cancelled = !(RunDrillings(ctx, progress, found) && RunDrillSizes(ctx, progress, found) &&
                RunCopperWidth(ctx, progress, found) && RunSilkWidth(ctx, progress, found) &&
                RunClearance(ctx, progress, index, found) && RunSilkOnPad(ctx, progress, found) &&
                RunHoleOnSmd(ctx, progress, found) && RunSolderMask(ctx, progress, found));
  // Read after the chain, separately from `cancelled`: the context reports whether a limit stopped
  // the run.
  stopped = ctx.Stopped();
  return found;
}

}  // namespace corvane::drc

namespace corvane {

// Public wrapper that leaves out `limits`, so the run uses the declaration's default limits.
TDrcResult RunDrc(TPlatine& board, const TLayerState& state, const TDrcRules& rules, const TIntRect& window,
                  TDrcProgress* progress, TElementIndex* index) {
  TDrcResult result;
  std::vector<drc::TFound> found =
      drc::RunDrcFound(board, state, rules, window, progress, index, result.Cancelled, result.Stopped);
  // One violation per finding, so the reserve covers the whole copy.
  result.Violations.reserve(found.size());
  // Only the Violation of each finding is kept, moved out in the order found.
  for (drc::TFound& f : found) result.Violations.push_back(std::move(f.Violation));
  return result;
}

}  // namespace corvane
