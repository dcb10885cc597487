/*
 * Paints an element list in layer order. DrawElementList picks the elements meeting the clip
 * rectangle from the caller's candidates, the index, or a bounds test of every element.
 * SortElements then splits them into per-layer lists, pads, the selection, SMD pads, holes and
 * node marks. DrawSortedElements paints the visible layers in LayerOrder with their pads, then the
 * selection. Unless MonoMap is set, it next paints the mask-tool SMD pads, the holes and the node
 * marks. DRC markers come last. DrawLayerElements draws a single layer straight from a list.
 */
#include "render/draw_element_list.h"

#include "core/element_ops.h"
#include "geom/element_bounds.h"
#include "render/draw_drill_holes.h"
#include "render/draw_element.h"
#include "render/draw_node_marks.h"
#include "render/element_prefetch.h"
#include "render/sorted_elements.h"

namespace corvane {

// Within each pair the active side is drawn later, and so lies on top; the outline layer O is
// always last.
TLayerOrder LayerOrder(int activeLayer) {
  switch (activeLayer) {
    case lyC1:
    case lyS1: return {lyI1, lyI2, lyC2, lyC1, lyS2, lyS1, lyO};
    case lyI1: return {lyC1, lyC2, lyI2, lyI1, lyS1, lyS2, lyO};
    case lyI2: return {lyC1, lyC2, lyI1, lyI2, lyS1, lyS2, lyO};
    default: return {lyI1, lyI2, lyC1, lyC2, lyS1, lyS2, lyO};
  }
}

std::vector<const TObjekt*> ElementsMeeting(const ElementList& list, const TIntRect& clip, const TLayerState& state) {
  std::vector<const TObjekt*> out;
  for (const TObjekt& e : list)
    if (RectsMeet(ElementBounds(e, state), clip)) out.push_back(&e);
  return out;
}

void DrawLayerElements(TCanvas& canvas, std::span<const TObjekt* const> elements, int layer,
                       const TRenderContext& ctx) {
  const TLayerState state = ctx.LayerState();
  for (const TObjekt* e : elements)
    if (e->Layer == layer && !IsPad(*e) && !e->Markiert) DrawElement(*e, canvas, ctx);
  for (const TObjekt* e : elements)
    if (IsPad(*e) && OnVisibleLayer(*e, layer, state)) DrawElement(*e, canvas, ctx);
}

void DrawLayerElements(TCanvas& canvas, const ElementList& list, int layer, const TRenderContext& ctx) {
  std::vector<const TObjekt*> all;
  all.reserve(list.size());
  for (const TObjekt& e : list) all.push_back(&e);
  DrawLayerElements(canvas, all, layer, ctx);
}

void DrawElementList(TCanvas& canvas, const ElementList& list, const TRenderContext& ctx,
                     const TElementListOptions& options) {
  std::vector<const TObjekt*> found;
  const std::vector<const TObjekt*>* meeting = nullptr;
  // Candidates take priority over the index, and the index over a full scan of bounds.
  if (options.Candidates != nullptr) {
    meeting = options.Candidates;
  } else if (options.Index != nullptr) {
    meeting = &options.Index->Query(list, canvas.ClipWorld());
  } else {
    found = ElementsMeeting(list, canvas.ClipWorld(), ctx.LayerState());
    meeting = &found;
  }
  TSortedScratch scratch;
  TRenderContext sortCtx = ctx;
  // Only the copy used for sorting has GroundPlane cleared; drawing uses the unchanged ctx.
  sortCtx.GroundPlane.fill(0);  // the plane's cut-outs are PaintBoard's
  SortElements(*meeting, sortCtx, scratch.Lists());
  DrawSortedElements(canvas, scratch.Lists(), ctx, options);
}

void DrawSortedElements(TCanvas& canvas, const TSortedElements& sorted, const TRenderContext& ctx,
                        const TElementListOptions& options) {
  const TLayerState state = ctx.LayerState();
  const auto& byLayer = sorted.byLayer;
  const auto& pads = sorted.pads;
  for (uint8_t layer : LayerOrder(ctx.ActiveLayer)) {
    if (!state.Visible(layer)) continue;
    // byLayer is indexed from zero while layer numbers start at 1.
    ForEachPrefetched(byLayer[layer - 1], [&](const TObjekt& e) { DrawElement(e, canvas, ctx); });
    const bool copper = IsCopperLayer(layer);
    // A through-plated pad passes this test on every copper layer, so it is drawn once per visible
    // copper layer.
    auto drawn = [&](const TSortedElements::TPad& p) { return p.layer == layer || (p.through && copper); };
    for (std::size_t i = 0; i < pads.size(); ++i) {
      // While pad i is drawn, the element kDrawAhead places ahead and the points of the one half
      // that distance ahead are prefetched; with a distance of 8, drawing pad 0 prefetches element
      // 8 and the points of pad 4.
      const std::size_t j = i + kDrawAhead, k = i + kDrawAhead / 2;
      if (j < pads.size() && drawn(pads[j])) PrefetchElement(pads[j].e);
      if (k < pads.size() && drawn(pads[k])) PrefetchPoints(pads[k].e);
      const TSortedElements::TPad& p = pads[i];
      if (drawn(p)) DrawElement(*p.e, canvas, ctx);
    }
  }
  // The selection is drawn after all layers so it is never hidden.
  for (const TObjekt* e : sorted.selected) DrawElement(*e, canvas, ctx);

  if (!ctx.MonoMap) {
    // With the solder-mask tool, SMD pads are drawn again over everything on the layers.
    if (ctx.MaskToolActive)
      for (const TObjekt* e : sorted.smdPads) DrawElement(*e, canvas, ctx);
    const TRgb brush = DrillBrushColour(ctx);
    for (const THoleEntry& h : sorted.holes) DrawDrillHole(h, canvas, ctx, brush);
    for (const TObjekt* e : sorted.marks) DrawNodeMarks(*e, canvas, ctx);
  }
  // DRC markers are drawn last, in MonoMap too.
  if (options.DrcMarkers) options.DrcMarkers(canvas);
}

}  // namespace corvane
