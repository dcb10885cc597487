// Drill to drill, and the drill sizes with the annular ring.

#include <algorithm>

#include "core/element_fields.h"
#include "core/units.h"
#include "drc/drc_detail.h"
#include "drc/drc_grid.h"
#include "geom/points.h"

namespace corvane::drc {

namespace {

// A pad taking part in the drill-to-drill rule (the window aside).
bool DrilledPad(const TObjekt& e) {
  // A pad whose drill radius rounds to 0 has no drill and takes part in no pair.
  return e.Typ == otLoetauge && IsCopperLayer(e.Layer) && Rnd(PadDrillRadius(e)) > 0;
}

int32_t Limit(const TDrcContext& ctx, TDrcRule r) { return ctx.Rules.LimitOf(r); }

// How far around a drill square the other drills of a pair lie at most:
// gap < L needs round(distance) - ri - rj < L + 1/2.
int64_t DrillReach(const TDrcContext& ctx) { return std::max<int64_t>(0, Limit(ctx, TDrcRule::Drillings)) + 2; }

// The gap is the rounded centre distance minus both drill radii, rounded again. For example,
// centres 100 apart with radii 30 and 40 give a gap of 30, which is a violation under a limit of
// 35. The callers pass the lower position first, so First and Second match the run's loop.
void DrillPair(TDrcContext& ctx, std::size_t i, std::size_t j, std::vector<TFound>& out) {
  const TObjekt& a = ctx.At(i);
  const TObjekt& b = ctx.At(j);
  const double gap = Rnd(Distance({a.X, a.Y}, {b.X, b.Y})) - static_cast<double>(PadDrillRadius(a)) - PadDrillRadius(b);
  if (Rnd(gap) >= Limit(ctx, TDrcRule::Drillings)) return;
  TFound f;
  f.Violation.Finding = TDrcFinding::DrillingsTooClose;
  f.Violation.Marker = UnionRect(DrillSquare(a), DrillSquare(b));
  f.Violation.Layer = a.Layer;
  f.First = i;
  f.Second = j;
  ctx.Emit(out, std::move(f));
}

// The three size rules are tested independently, so one pad can give up to three findings, in the
// order too small, too big, ring.
void DrillSizes(TDrcContext& ctx, std::size_t i, std::vector<TFound>& out) {
  const TObjekt& e = ctx.At(i);
  if (e.Typ != otLoetauge || !IsCopperLayer(e.Layer) || !ctx.MeetsWindow(i)) return;
  const int32_t D = Rnd(2.0 * PadDrillRadius(e));
  if (D <= 0) return;
  auto emit = [&](TDrcFinding finding, const TIntRect& marker) {
    TFound f;
    f.Violation.Finding = finding;
    f.Violation.Marker = marker;
    f.Violation.Layer = e.Layer;
    f.First = i;
    ctx.Emit(out, std::move(f));
  };
  if (ctx.Rules.IsOn(TDrcRule::DrillMin) && D < Limit(ctx, TDrcRule::DrillMin)) {
    TIntRect marker = DrillSquare(e);
    // A small drill gets a marker that can be seen.
    if (PadDrillRadius(e) < 50) marker = GrowRect(marker, Rnd(50.0 - PadDrillRadius(e)) / 2);
    emit(TDrcFinding::DrillingTooSmall, marker);
  }
  if (ctx.Rules.IsOn(TDrcRule::DrillMax) && D > Limit(ctx, TDrcRule::DrillMax))
    emit(TDrcFinding::DrillingTooBig, DrillSquare(e));
  if (ctx.Rules.IsOn(TDrcRule::RingMin)) {
    // For example, an outer radius of 60 and D = 80 give a ring of (120 - 80) / 2 = 20, a
    // violation under a limit of 25. A ring below 1, where the pad is no wider than its drill, is
    // never reported.
    const int32_t ring = Rnd((2.0 * PadOuterRadius(e) - D) / 2);
    if (ring >= 1 && ring < Limit(ctx, TDrcRule::RingMin)) {
      const double r = PadOuterRadius(e);
      emit(TDrcFinding::AnnularRingTooSmall, {Rnd(e.X - r), Rnd(e.Y - r), Rnd(e.X + r), Rnd(e.Y + r)});
    }
  }
}

bool AnySizeRule(const TDrcContext& ctx) {
  return ctx.Rules.IsOn(TDrcRule::DrillMin) || ctx.Rules.IsOn(TDrcRule::DrillMax) || ctx.Rules.IsOn(TDrcRule::RingMin);
}

}  // namespace

// The grid holds every drilled pad, inside the window or not, so a pad outside can still be the
// inner partner of one inside. Only the outer pad must meet the window. Skipping j <= i tests each
// pair once, with the lower position as First. Each query costs its candidate count against the
// budget.
bool RunDrillings(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::Drillings) || ctx.Full()) return true;
  TDrcGrid grid;
  for (std::size_t i = 0; i < ctx.Size(); ++i)
    if (DrilledPad(ctx.At(i))) grid.Add(static_cast<uint32_t>(i), DrillSquare(ctx.At(i)));
  grid.Build();
  // With a negative limit the reach stays 2.
  const int64_t reach = DrillReach(ctx);
  return ForEachElement(ctx, progress, [&](std::size_t i) {
    if (!DrilledPad(ctx.At(i)) || !ctx.MeetsWindow(i)) return;
    const std::vector<uint32_t>& near = grid.Query(GrowRect(DrillSquare(ctx.At(i)), reach));
    if (!ctx.Visit(near.size())) return;
    for (uint32_t j : near) {
      if (j <= i) continue;
      DrillPair(ctx, i, j, out);
      if (ctx.Full()) return;
    }
  });
}

// A pair is tested as (c, k) when k is later and c meets the window, as the run's outer loop
// would. It is tested as (k, c) when k is earlier, unchanged and meets the window. An earlier
// changed k is skipped, since its own turn already tested the pair as (k, c).
void ChangedDrillings(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::Drillings) || ctx.Full()) return;
  std::vector<TFound> found;
  const int64_t reach = DrillReach(ctx);
  for (std::size_t c : scope.Changed) {
    if (ctx.Full()) break;
    if (!DrilledPad(ctx.At(c))) continue;
    const bool outer = ctx.MeetsWindow(c);
    // The index holds pad bounds, which cover the drill square.
    const std::vector<std::size_t> near = scope.Near(ctx.List, GrowRect(DrillSquare(ctx.At(c)), reach));
    if (!ctx.Visit(near.size())) break;
    for (std::size_t k : near) {
      if (ctx.Full()) break;
      if (k == c || !DrilledPad(ctx.At(k))) continue;
      if (k > c && outer)
        DrillPair(ctx, c, k, found);
      else if (k < c && !scope.IsChanged[k] && ctx.MeetsWindow(k))
        DrillPair(ctx, k, c, found);
    }
  }
  // Pairs of different changed pads arrive out of order, so they are collected apart and sorted
  // before joining `out`.
  SortByLoopOrder(found);
  out.insert(out.end(), found.begin(), found.end());
}

bool RunDrillSizes(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  if (!AnySizeRule(ctx) || ctx.Full()) return true;
  return ForEachElement(ctx, progress, [&](std::size_t i) { DrillSizes(ctx, i, out); });
}

void ChangedDrillSizes(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!AnySizeRule(ctx)) return;
  // The changed positions ascend and each pad's findings involve only itself, so the findings
  // already come in the run's order without sorting.
  for (std::size_t k = 0; k < scope.Changed.size() && !ctx.Full(); ++k) DrillSizes(ctx, scope.Changed[k], out);
}

}  // namespace corvane::drc
