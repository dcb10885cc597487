/*
 * Sorts the elements meeting the clip into the lists that the drawing steps use, in one pass.
 * TSortedScratch lends a thread-local TSortedElements, so repeated repaints reuse the storage of
 * its vectors. A second scratch alive on the same thread gets its own lists instead.
 */
#include "render/sorted_elements.h"

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "render/element_prefetch.h"

namespace corvane {

namespace {

thread_local TSortedElements kept;
thread_local bool keptInUse = false;

}  // namespace

void TSortedElements::Clear() {
  for (auto& v : byLayer) v.clear();
  pads.clear();
  selected.clear();
  marks.clear();
  smdPads.clear();
  holes.clear();
  activeLayer.clear();
}

void SortElements(const std::vector<const TObjekt*>& candidates, const TRenderContext& ctx, TSortedElements& out) {
  // Clear empties the vectors but does not release them, so a borrowed set keeps its capacity.
  out.Clear();
  const TLayerState state = ctx.LayerState();
  const bool plane = ctx.ActiveGroundPlaneOn();
  ForEachPrefetched<kScanAhead>(candidates, [&](const TObjekt& element) {
    const TObjekt* e = &element;
    // Active-layer elements are collected before the MarkedOnly test, so the plane's cut-outs
    // ignore that filter.
    if (plane && OnVisibleLayer(*e, ctx.ActiveLayer, state)) out.activeLayer.push_back(e);
    if (ctx.MarkedOnly && !e->Merker) return;
    const bool pad = IsPad(*e);
    // Pads go to pads whether selected or not; selected non-pads go to no layer list and are
    // reached through selected.
    if (pad)
      out.pads.push_back({e, e->Layer, IsThroughPad(*e)});
    else if (!e->Markiert && IsValidLayer(e->Layer))
      out.byLayer[static_cast<std::size_t>(e->Layer - 1)].push_back(e);
    if (e->Markiert && state.Visible(e->Layer)) {
      out.selected.push_back(e);
      if (e->Typ == otLeiterbahn || e->Typ == otFlaeche || e->Typ == otKreis) out.marks.push_back(e);
    }
    if (IsSmdPad(*e) && state.Visible(e->Layer)) out.smdPads.push_back(e);
    if (pad && PadDrillRadius(*e) > 0 && ElementVisible(*e, state)) out.holes.push_back(HoleEntry(*e));
  });
}

// The initialiser of lists_ reads borrowed_, so borrowed_ must stay declared before it.
TSortedScratch::TSortedScratch() : borrowed_(!keptInUse), lists_(borrowed_ ? &kept : &own_) {
  if (borrowed_) keptInUse = true;
}

TSortedScratch::~TSortedScratch() {
  // Only the scratch that borrowed the kept lists frees them.
  if (borrowed_) keptInUse = false;
}

}  // namespace corvane
