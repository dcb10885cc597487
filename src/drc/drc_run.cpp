// A run of every enabled check, in the order of the panel's list.

#include "drc/drc_detail.h"

namespace corvane::drc {

std::vector<TFound> RunDrcFound(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                const TIntRect& window, TDrcProgress* progress, TElementIndex* index,
                                bool& cancelled) {
  TDrcContext ctx(board, state, rules, window, true);
  std::vector<TFound> found;
  cancelled = !(RunDrillings(ctx, progress, found) && RunDrillSizes(ctx, progress, found) &&
                RunCopperWidth(ctx, progress, found) && RunSilkWidth(ctx, progress, found) &&
                RunClearance(ctx, progress, index, found) && RunSilkOnPad(ctx, progress, found) &&
                RunHoleOnSmd(ctx, progress, found) && RunSolderMask(ctx, progress, found));
  return found;
}

}  // namespace corvane::drc

namespace corvane {

TDrcResult RunDrc(TPlatine& board, const TLayerState& state, const TDrcRules& rules, const TIntRect& window,
                  TDrcProgress* progress, TElementIndex* index) {
  TDrcResult result;
  std::vector<drc::TFound> found = drc::RunDrcFound(board, state, rules, window, progress, index, result.Cancelled);
  result.Violations.reserve(found.size());
  for (drc::TFound& f : found) result.Violations.push_back(std::move(f.Violation));
  return result;
}

}  // namespace corvane
