// Silkscreen over pads, drills through SMD pads and the solder mask.

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "drc/drc_detail.h"
#include "drc/drc_grid.h"
#include "geom/area.h"
#include "geom/element_region.h"

namespace corvane::drc {

namespace {

// --- silkscreen over pads ---

bool SilkPad(const TObjekt& e) {
  // Through pads that are not hole-only, and SMD pads, count only when they lie on outer copper
  // layer lyC1 or lyC2.
  const bool pad = (e.Typ == otLoetauge && !IsHoleOnly(e)) || e.Typ == otSmdPad;
  return pad && (OnLayer(e, lyC1) || OnLayer(e, lyC2));
}

// The silkscreen layer that lies over a pad's side.
bool SilkOver(const TObjekt& pad, const TObjekt& silk) {
  // S1 pairs with C1 and S2 with C2, so a pad on both sides can meet silkscreen on either layer.
  return (silk.Layer == lyS1 && OnLayer(pad, lyC1)) || (silk.Layer == lyS2 && OnLayer(pad, lyC2));
}

bool IsSilk(const TObjekt& e) { return e.Layer == lyS1 || e.Layer == lyS2; }

// Element regions without spokes, built once per pass.
class TRegions {
 public:
  // Regions are made on first request and kept; dense is passed on to TLazy, true in the full runs
  // and false in the changed runs.
  explicit TRegions(const TDrcContext& ctx, bool dense) : ctx_(ctx), regions_(ctx.Size(), dense) {}
  const Area& Of(std::size_t i) {
    return regions_.Get(i, [&] { return ElementRegion(ctx_.At(i)); });
  }

 private:
  const TDrcContext& ctx_;
  TLazy<Area> regions_;
};

// A finding needs a real overlap: Intersects first, then a non-empty intersection, whose bounds
// give the marker. The pad is First and the silkscreen Second.
void SilkPair(TDrcContext& ctx, TRegions& regions, std::size_t p, std::size_t s, std::vector<TFound>& out) {
  if (!ctx.RegionTest()) return;
  const Area& a = regions.Of(p);
  const Area& b = regions.Of(s);
  if (!a.Intersects(b)) return;
  const Area common = Intersection(a, b);
  if (common.IsEmpty()) return;
  TFound f;
  f.Violation.Finding = TDrcFinding::SilkscreenOnPad;
  f.Violation.Marker = MarkerMinimum(common.Bounds());
  f.Violation.Layer = ctx.At(s).Layer;
  f.First = p;
  f.Second = s;
  ctx.Emit(out, std::move(f));
}

// --- drills through SMD pads ---

bool SmdOnCopper(const TObjekt& e) { return e.Typ == otSmdPad && IsCopperLayer(e.Layer); }
// Only pads with a drill radius above zero count.
bool Drilled(const TObjekt& e) { return e.Typ == otLoetauge && IsCopperLayer(e.Layer) && PadDrillRadius(e) > 0; }

// The disc of a drill: inside the square centre +- drill radius, rounded.
Area DrillDisc(const TObjekt& pad) {
  // A temporary round pad at the drill's centre, whose outer radius is the drill radius, lets
  // ElementRegion give the drill's shape.
  TObjekt disc;
  disc.Typ = otLoetauge;
  disc.Form = psCircular;
  disc.X = pad.X;
  disc.Y = pad.Y;
  PadOuterRadius(disc) = PadDrillRadius(pad);
  return ElementRegion(disc);
}

// The SMD pad is First and the drill Second; no layer match is needed because a drill goes through
// every layer.
void HolePair(TDrcContext& ctx, TRegions& regions, std::size_t s, std::size_t h, std::vector<TFound>& out) {
  if (!ctx.RegionTest()) return;
  const Area& a = regions.Of(s);
  const Area disc = DrillDisc(ctx.At(h));
  if (!a.Intersects(disc)) return;
  const Area common = Intersection(a, disc);
  if (common.IsEmpty()) return;
  TFound f;
  f.Violation.Finding = TDrcFinding::DrillingOnSmdPad;
  f.Violation.Marker = MarkerMinimum(common.Bounds());
  f.Violation.Layer = ctx.At(s).Layer;
  f.First = s;
  f.Second = h;
  ctx.Emit(out, std::move(f));
}

// --- solder mask ---

void SolderMask(TDrcContext& ctx, std::size_t i, std::vector<TFound>& out) {
  const TObjekt& e = ctx.At(i);
  if (!IsCopperLayer(e.Layer) || !ctx.MeetsWindow(i)) return;
  TFound f;
  if (IsAnyPad(e)) {
    // Hole-only pads and pads with Loetstopp set are not reported.
    if (!ctx.Rules.IsOn(TDrcRule::PadWithoutMask) || IsHoleOnly(e) || e.Loetstopp != 0) return;
    f.Violation.Finding = TDrcFinding::PadWithoutSoldermask;
  } else {
    // Non-pad copper with a solder opening is reported; tracks also get their outlines.
    if (!ctx.Rules.IsOn(TDrcRule::MaskOutOfPads) || !HasSolderOpening(e)) return;
    f.Violation.Finding = TDrcFinding::NonPadWithSoldermask;
    if (e.Typ == otLeiterbahn) f.Violation.Outlines = TrackOutlines(e, LineWidth(e));
  }
  f.Violation.Marker = MarkerMinimum(ctx.Bounds(i));
  f.Violation.Layer = e.Layer;
  f.First = i;
  ctx.Emit(out, std::move(f));
}

bool AnyMaskRule(const TDrcContext& ctx) {
  return ctx.Rules.IsOn(TDrcRule::PadWithoutMask) || ctx.Rules.IsOn(TDrcRule::MaskOutOfPads);
}

}  // namespace

bool RunSilkOnPad(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::SilkOnPad) || ctx.Full()) return true;
  // The grid holds only silkscreen elements, keyed by list position, so Query yields candidates in
  // ascending position, as the list-order loop would meet them.
  TDrcGrid grid;
  for (std::size_t i = 0; i < ctx.Size(); ++i)
    if (IsSilk(ctx.At(i))) grid.Add(static_cast<uint32_t>(i), ctx.Bounds(i));
  grid.Build();
  TRegions regions(ctx, true);
  return ForEachElement(ctx, progress, [&](std::size_t p) {
    if (!SilkPad(ctx.At(p)) || !ctx.MeetsWindow(p)) return;
    const std::vector<uint32_t>& near = grid.Query(ctx.Bounds(p));
    // When Visit refuses the candidate count, this pad's candidates are skipped.
    if (!ctx.Visit(near.size())) return;
    for (uint32_t s : near) {
      if (!SilkOver(ctx.At(p), ctx.At(s))) continue;
      SilkPair(ctx, regions, p, s, out);
      if (ctx.Full()) return;
    }
  });
}

void ChangedSilkOnPad(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::SilkOnPad) || ctx.Full()) return;
  TRegions regions(ctx, false);
  std::vector<TFound> found;
  // A changed element can be either side of a pair. A changed pad looks for silkscreen near it,
  // and changed silkscreen looks only for unchanged pads, so a pair whose two members both changed
  // is reported once, from the pad.
  for (std::size_t c : scope.Changed) {
    if (ctx.Full()) break;
    const TObjekt& e = ctx.At(c);
    const bool pad = SilkPad(e) && ctx.MeetsWindow(c);
    if (!pad && !IsSilk(e)) continue;
    // The index bounds hold the ElementBounds of every element.
    const std::vector<std::size_t> near = scope.Near(ctx.List, ctx.Bounds(c));
    if (!ctx.Visit(near.size())) break;
    for (std::size_t k : near) {
      if (ctx.Full()) break;
      // The scope's candidates are checked again against the exact bounds.
      if (!RectsMeet(ctx.Bounds(k), ctx.Bounds(c))) continue;
      if (pad && IsSilk(ctx.At(k)) && SilkOver(e, ctx.At(k)))
        SilkPair(ctx, regions, c, k, found);
      else if (IsSilk(e) && !scope.IsChanged[k] && SilkPad(ctx.At(k)) && SilkOver(ctx.At(k), e) && ctx.MeetsWindow(k))
        SilkPair(ctx, regions, k, c, found);
    }
  }
  // Findings are collected apart and sorted into the full run's loop order, because the changed
  // order and the two roles give another order.
  SortByLoopOrder(found);
  out.insert(out.end(), found.begin(), found.end());
}

bool RunHoleOnSmd(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::HoleOnSmd) || ctx.Full()) return true;
  TDrcGrid grid;
  for (std::size_t i = 0; i < ctx.Size(); ++i)
    if (Drilled(ctx.At(i))) grid.Add(static_cast<uint32_t>(i), ctx.Bounds(i));
  grid.Build();
  TRegions regions(ctx, true);
  return ForEachElement(ctx, progress, [&](std::size_t s) {
    if (!SmdOnCopper(ctx.At(s)) || !ctx.MeetsWindow(s)) return;
    const std::vector<uint32_t>& near = grid.Query(ctx.Bounds(s));
    if (!ctx.Visit(near.size())) return;
    for (uint32_t h : near) {
      HolePair(ctx, regions, s, h, out);
      if (ctx.Full()) return;
    }
  });
}

void ChangedHoleOnSmd(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::HoleOnSmd) || ctx.Full()) return;
  TRegions regions(ctx, false);
  std::vector<TFound> found;
  for (std::size_t c : scope.Changed) {
    if (ctx.Full()) break;
    const TObjekt& e = ctx.At(c);
    const bool smd = SmdOnCopper(e) && ctx.MeetsWindow(c);
    // Same scheme as the silkscreen pairs: a changed drill pairs only with unchanged SMD pads, so
    // a pair of two changed elements comes once, from the SMD side.
    if (!smd && !Drilled(e)) continue;
    const std::vector<std::size_t> near = scope.Near(ctx.List, ctx.Bounds(c));
    if (!ctx.Visit(near.size())) break;
    for (std::size_t k : near) {
      if (ctx.Full()) break;
      if (!RectsMeet(ctx.Bounds(k), ctx.Bounds(c))) continue;
      if (smd && Drilled(ctx.At(k)))
        HolePair(ctx, regions, c, k, found);
      else if (Drilled(e) && !scope.IsChanged[k] && SmdOnCopper(ctx.At(k)) && ctx.MeetsWindow(k))
        HolePair(ctx, regions, k, c, found);
    }
  }
  SortByLoopOrder(found);
  out.insert(out.end(), found.begin(), found.end());
}

bool RunSolderMask(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  // The pass runs when either mask rule is on; SolderMask checks each rule for itself.
  if (!AnyMaskRule(ctx) || ctx.Full()) return true;
  return ForEachElement(ctx, progress, [&](std::size_t i) { SolderMask(ctx, i, out); });
}

void ChangedSolderMask(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!AnyMaskRule(ctx)) return;
  // Only the changed elements are checked, stopping once the context is full.
  for (std::size_t k = 0; k < scope.Changed.size() && !ctx.Full(); ++k) SolderMask(ctx, scope.Changed[k], out);
}

}  // namespace corvane::drc
