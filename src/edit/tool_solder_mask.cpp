/*
 * Toggles solder-mask openings on the element under the pointer. Moves pick and highlight an
 * element on copper side 1 or 2, and a left click flips its Loetstopp in one change. The hovered
 * element is held as an ObjRef and turned into a list index when needed, so it stays valid across
 * list changes.
 */
#include "edit/tool_solder_mask.h"

#include "core/element_ops.h"
#include "core/units.h"
#include "edit/tool_context.h"
#include "edit/hover_highlight.h"
#include "geom/element_bounds.h"

namespace corvane {

namespace {

constexpr double kHighlightMarginPixels = 10;

}  // namespace

void TSolderMaskTool::RepaintAround(ObjRef element) {
  const TObjekt* e = context_.List().Find(element);
  if (!e) return;
  const double zoom = context_.View().Zoom();
  // The margin is 10 pixels in world units: at a zoom of 0.5 the rectangle grows by 20, and at a
  // zoom of 0 or less it does not grow.
  const int32_t grow = zoom > 0 ? Rnd(kHighlightMarginPixels / zoom) : 0;
  context_.Response().Repaint.push_back(GrowRect(ElementBounds(*e, context_.Layers()), grow));
}

void TSolderMaskTool::SetHovered(ObjRef element) {
  const ElementList& list = context_.List();
  // The old and new elements are repainted only on a change, but the index and the highlight are
  // refreshed every time, which lets ListChanged reuse this method.
  if (element != hovered_) {
    RepaintAround(hovered_);
    RepaintAround(element);
    hovered_ = element;
  }
  context_.MutableState().HoveredElement = list.IndexOf(hovered_);
  HighlightElement(context_, hovered_);
}

void TSolderMaskTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action == TViewMouseAction::Move) {
    const long i = context_.Pick(e.World, true);
    ObjRef hovered = kNoRef;
    if (i >= 0) {
      const TObjekt& element = context_.List()[static_cast<std::size_t>(i)];
      if (OnLayer(element, lyC1) || OnLayer(element, lyC2)) hovered = element.Id();
    }
    SetHovered(hovered);
    return;
  }
  if (e.Action != TViewMouseAction::Press) return;
  if (e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Button != vbLeft) return;
  const long i = context_.List().IndexOf(hovered_);
  if (i < 0) return;
  auto change = context_.Begin();
  TObjekt& element = change->Modify(static_cast<std::size_t>(i));
  element.Loetstopp = element.Loetstopp ? 0 : 1;
  change->Commit();
  // The highlight is drawn from the element as it is now.
  context_.FeedbackChanged();
}

void TSolderMaskTool::ListChanged() {
  if (!context_.List().Contains(hovered_)) hovered_ = kNoRef;
  SetHovered(hovered_);
}

void TSolderMaskTool::Leave() {
  hovered_ = kNoRef;
  context_.MutableState().HoveredElement = -1;
  HighlightElement(context_, kNoRef);
  TModeTool::Leave();
}

}  // namespace corvane
