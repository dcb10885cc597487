// Copper clearance: the grown copper shapes of two elements of different
// nets must not overlap; and elements in a ground plane need at least the
// clearance d to it.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <new>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "drc/drc_detail.h"
#include "drc/drc_grid.h"
#include "drc/drc_nets.h"
#include "geom/area.h"
#include "geom/element_bounds.h"
#include "geom/element_index.h"
#include "geom/element_region.h"

namespace corvane::drc {

namespace {

constexpr int kCopperLayers[] = {lyC1, lyC2, lyI1, lyI2};

// A through-plated thermal pad meeting a partner on another layer takes the
// spokes of the partner's layer.
bool ThroughThermal(const TObjekt& e) { return e.Typ == otLoetauge && e.Durchkontaktiert == 1 && ThermalOn(e) == 1; }
bool TakesPartnerLayer(const TObjekt& partner) {
  return partner.Typ != otLoetauge || (partner.Durchkontaktiert == 1 && ThermalOn(partner) == 0);
}

// Resets what the net search and the shape cache leave in the elements.
void ClearTransient(ElementList& list) {
  for (TObjekt& e : list) {
    e.Markiert = 0;
    e.DrcTreffer.clear();
    e.Region.reset();
    e.DrcRegion.reset();
  }
}

class TClearance {
 public:
  TClearance(TDrcContext& ctx, bool dense)
      : ctx_(ctx), d_(ctx.Rules.LimitOf(TDrcRule::Copper)), grown_(ctx.Size(), dense), shapes_(ctx.Size(), dense) {}

  int32_t D() const { return d_; }

  bool Candidate(std::size_t i) const {
    const TObjekt& e = ctx_.At(i);
    if (!IsCopperLayer(e.Layer) || e.Sperrflaeche) return false;
    return !(e.Typ == otLoetauge && Rnd(PadDrillRadius(e)) >= Rnd(PadOuterRadius(e)));
  }

  // ElementBounds of the element grown by d.
  const TIntRect& Grown(std::size_t i) {
    return grown_.Get(i, [&] { return NormaliseRect(ElementBounds(GrownCopy(ctx_.At(i), d_), ctx_.State)); });
  }

  void Pair(std::size_t i, std::size_t j, TDrcNets& nets, std::vector<TFound>& out) {
    // One net is never a violation: decided without the shapes when the
    // nets are known (elements on top of each other meet thousands of their
    // own net).
    if (nets.KnownSame(i, j) || !ctx_.RegionTest()) return;
    const TObjekt& a = ctx_.At(i);
    const TObjekt& b = ctx_.At(j);
    const bool rebuildA = ThroughThermal(a) && TakesPartnerLayer(b) && b.Layer != ctx_.State.AktiverLayer;
    const bool rebuildB = ThroughThermal(b) && TakesPartnerLayer(a) && a.Layer != ctx_.State.AktiverLayer;
    Area ownA, ownB;
    const Area* sa = nullptr;
    const Area* sb = nullptr;
    auto build = [&] {
      if (rebuildA) ownA = ShapeOnLayer(i, b.Layer);
      else sa = &Shape(i);
      if (rebuildB) ownB = ShapeOnLayer(j, a.Layer);
      else sb = &Shape(j);
      if (rebuildA) sa = &ownA;
      if (rebuildB) sb = &ownB;
    };
    try {
      build();
    } catch (const std::bad_alloc&) {
      // Out of memory: release every cached shape and try the pair once more.
      shapes_.Clear();
      try {
        build();
      } catch (const std::bad_alloc&) {
        return;
      }
    }
    if (!sa->Intersects(*sb) || nets.Same(i, j)) return;
    // A net search that spent the pass's budget has no answer.
    if (ctx_.Full()) return;
    const Area common = Intersection(*sa, *sb);
    if (common.IsEmpty()) return;
    TFound f;
    f.Violation.Finding = TDrcFinding::Distance;
    f.Violation.Marker = WidenTo(common.Bounds(), static_cast<int32_t>(std::min<int64_t>(INT32_MAX, 2 * int64_t{d_})));
    f.Violation.Layer = b.Typ == otLoetauge && b.Durchkontaktiert == 1 ? a.Layer : b.Layer;
    f.First = i;
    f.Second = j;
    ctx_.Emit(out, std::move(f));
  }

  // An element in a ground plane that keeps less than d from it.
  void GroundPlane(std::size_t i, std::vector<TFound>& out) {
    const TObjekt& a = ctx_.At(i);
    if (!(a.Freistanz > 0 && a.Freistanz < d_)) return;
    bool inPlane = false;
    for (int layer : kCopperLayers) inPlane = inPlane || (OnLayer(a, layer) && ctx_.State.GroundPlaneOn(layer));
    if (!inPlane) return;
    TFound f;
    f.Violation.Finding = TDrcFinding::DistanceToGroundPlane;
    f.Violation.Marker = Grown(i);
    f.Violation.Layer = a.Layer;
    f.First = i;
    ctx_.Emit(out, std::move(f));
  }

 private:
  // The grown shape with spokes where they apply on the active layer.
  const Area& Shape(std::size_t i) {
    return shapes_.Get(i, [&] { return ElementRegion(GrownCopy(ctx_.At(i), d_), nullptr, true, ctx_.State); });
  }
  // The same as if `layer` were the active layer (not kept).
  Area ShapeOnLayer(std::size_t i, int layer) const {
    TLayerState state = ctx_.State;
    state.AktiverLayer = layer;
    return ElementRegion(GrownCopy(ctx_.At(i), d_), nullptr, true, state);
  }

  TDrcContext& ctx_;
  int32_t d_;
  TLazy<TIntRect> grown_;
  TLazy<Area> shapes_;
};

}  // namespace

bool RunClearance(TDrcContext& ctx, TDrcProgress* progress, TElementIndex* index, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::Copper) || ctx.Full()) return true;
  ClearTransient(ctx.List);
  TClearance check(ctx, true);
  // The candidates in one grid per copper layer and one for the through
  // pads: an element meets the elements of its own layer and the through
  // pads, a through pad those of every layer (SameLayer of copper elements).
  constexpr std::size_t kThroughGrid = std::size(kCopperLayers);
  std::array<TDrcGrid, kThroughGrid + 1> grids;
  auto gridOf = [&](const TObjekt& e) -> std::size_t {
    if (IsThroughPad(e)) return kThroughGrid;
    return static_cast<std::size_t>(std::find(std::begin(kCopperLayers), std::end(kCopperLayers), e.Layer) -
                                    std::begin(kCopperLayers));
  };
  for (std::size_t i = 0; i < ctx.Size(); ++i)
    if (check.Candidate(i)) grids[gridOf(ctx.At(i))].Add(static_cast<uint32_t>(i), check.Grown(i));
  for (TDrcGrid& g : grids) g.Build();
  TElementIndex ownIndex;
  TRunNets nets(ctx.Board, ctx.State, index ? *index : ownIndex, &ctx.Budget);
  std::vector<uint32_t> later, merged;
  const bool done = ForEachElement(ctx, progress, [&](std::size_t i) {
    if (!check.Candidate(i) || !RectsMeet(check.Grown(i), ctx.Window)) return;
    const std::size_t own = gridOf(ctx.At(i));
    // The later elements of a compatible layer whose grown bounds meet i's,
    // ascending: the pairs in the order of the list loops.
    later.clear();
    for (std::size_t g = 0; g < grids.size(); ++g) {
      if (own != kThroughGrid && g != own && g != kThroughGrid) continue;
      const std::size_t from = later.size();
      grids[g].QueryAfter(check.Grown(i), static_cast<uint32_t>(i), later);
      if (from > 0) {
        merged.resize(later.size());
        std::merge(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(from),
                   later.begin() + static_cast<std::ptrdiff_t>(from), later.end(), merged.begin());
        later.swap(merged);
      }
    }
    if (!ctx.Visit(later.size())) return;
    for (uint32_t j : later) {
      check.Pair(i, j, nets, out);
      if (ctx.Full()) return;
    }
    check.GroundPlane(i, out);
  });
  // Nothing stays selected or cached.
  ClearTransient(ctx.List);
  return done;
}

void ChangedClearance(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::Copper) || ctx.Full()) return;
  TClearance check(ctx, false);
  TChangedNets nets(ctx.Board, ctx.State, *scope.Index, &ctx.Budget);
  // How far a grown bound reaches beyond the index's bound: half of d for
  // the outline, up to d more for the spokes of an oval thermal pad.
  const int64_t reach = 2 * std::abs(int64_t{check.D()}) + 4;
  std::vector<TFound> found;
  for (std::size_t c : scope.Changed) {
    if (ctx.Full()) break;
    if (!check.Candidate(c)) continue;
    const TIntRect rc = check.Grown(c);
    const bool outer = RectsMeet(rc, ctx.Window);
    const TObjekt& e = ctx.At(c);
    const std::vector<std::size_t> near = scope.Near(ctx.List, GrowRect(rc, reach));
    if (!ctx.Visit(near.size())) break;
    for (std::size_t k : near) {
      if (ctx.Full()) break;
      if (k == c || !check.Candidate(k) || !SameLayer(e, ctx.At(k)) || !RectsMeet(check.Grown(k), rc)) continue;
      if (k > c && outer)
        check.Pair(c, k, nets, found);
      else if (k < c && !scope.IsChanged[k] && RectsMeet(check.Grown(k), ctx.Window))
        check.Pair(k, c, nets, found);
    }
    if (outer) check.GroundPlane(c, found);
  }
  SortByLoopOrder(found);
  out.insert(out.end(), found.begin(), found.end());
}

}  // namespace corvane::drc
