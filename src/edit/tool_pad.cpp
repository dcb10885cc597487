/*
 * Places pads. A ghost of the pad that the next click would place follows the pointer, and each
 * left click appends that pad as one change, then redraws the ghost at the same spot. shown_ and
 * snapped_ remember what the ghost last showed, so unchanged moves cost nothing, and InputsChanged
 * redraws the ghost when the inputs change.
 */
#include "edit/tool_pad.h"

#include <memory>

#include "core/layers.h"
#include "edit/tool_context.h"
#include "edit/snapping.h"
#include "geom/element_create.h"

namespace corvane {

namespace {

// The SMD ghost is a rectangle drawn with this colour in NotXor mode.
constexpr TRgb kGhostBlack{0, 0, 0};

}  // namespace

TObjekt TPadTool::NewPad(TFloatPoint centre) const {
  const TToolSizes& s = context_.Sizes();
  const uint8_t layer = static_cast<uint8_t>(context_.Project().View.AktiverLayer);
  // The drill and outer sizes are halved before CreatePad, so a drill of 0.8 and an outer size of
  // 1.8 pass 0.4 and 0.9.
  TObjekt pad = smd_ ? CreateSmdPad(centre, s.SmdWidth, s.SmdHeight, layer)
                     : CreatePad(centre, layer, s.PadShape, s.PadDrill / 2.0, s.PadOuter / 2.0);
  pad.Freistanz = context_.Clearance();
  // Through-plating is set only for a through-hole pad on a copper layer while ThroughPad is on.
  if (!smd_ && context_.ThroughPad() && IsCopperLayer(layer)) pad.Durchkontaktiert = 1;
  return pad;
}

TFloatPoint TPadTool::Point(const TViewMouseEvent& e, bool& snapped) const {
  TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  snapped = e.Shift && ObjectSnap(context_.List(), context_.Layers(), p, -1, false);
  return p;
}

void TPadTool::ShowGhost(TFloatPoint p, bool snapped) {
  shown_ = p;
  snapped_ = snapped;
  TInteractionState& s = context_.MutableState();
  s.CursorPoint = p;
  s.SnapMarkerOn = snapped;
  TFeedback& f = context_.MutableFeedback();
  f.OwnGhost.clear();
  f.Rects.clear();
  // The ghost is built at p itself, so no offset applies.
  f.GhostOffset = {0, 0};
  if (smd_) {
    const TToolSizes& sizes = context_.Sizes();
    const float hw = sizes.SmdWidth / 2.0f, hh = sizes.SmdHeight / 2.0f;
    f.Rects.push_back({{p.x - hw, p.y - hh}, {p.x + hw, p.y + hh}, kGhostBlack, TPenMode::NotXor});
  } else {
    f.OwnGhost.push_back(NewPad(p));
  }
  f.Markers.clear();
  if (snapped) f.Markers.push_back(p);
  context_.FeedbackChanged();
}

void TPadTool::HideGhost() {
  if (!shown_) return;
  shown_.reset();
  TFeedback& f = context_.MutableFeedback();
  f.OwnGhost.clear();
  f.Rects.clear();
  f.Markers.clear();
  context_.MutableState().SnapMarkerOn = false;
  context_.FeedbackChanged();
}

void TPadTool::Leave() {
  HideGhost();
  TModeTool::Leave();
}

void TPadTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action == TViewMouseAction::Press && e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool: nothing may follow
    return;
  }
  TModeTool::Mouse(e);  // the cross-hair
  bool snapped = false;
  if (e.Action == TViewMouseAction::Move) {
    const TFloatPoint p = Point(e, snapped);
    if (snapped) context_.SetCoordinates({p, false, std::nullopt});
    const TFeedback& f = context_.Feedback();
    const bool gone = smd_ ? f.Rects.empty() : f.OwnGhost.empty();  // erased by the editor
    // Redraws only when the point or the snap state changed, or when the editor erased the ghost.
    if (!shown_ || *shown_ != p || snapped != snapped_ || gone) ShowGhost(p, snapped);
    return;
  }
  if (e.Action != TViewMouseAction::Press || e.Button != vbLeft) return;
  const TFloatPoint p = Point(e, snapped);
  // The ghost is taken down before the change and rebuilt only after the change's scope has
  // closed.
  HideGhost();
  {
    auto change = context_.Begin();
    change->Append(std::make_unique<TObjekt>(NewPad(p)));
    change->Commit();
  }
  // The ghost and the cross-hair come back over the new pad.
  if (context_.Options().Fadenkreuz) context_.MutableFeedback().CrossHair = p;
  ShowGhost(p, snapped);
}

void TPadTool::InputsChanged() {
  if (shown_) ShowGhost(*shown_, snapped_);
}

}  // namespace corvane
