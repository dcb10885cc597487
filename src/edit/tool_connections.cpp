/*
 * Connects and disconnects pads with rubber bands by clicking two pads in turn. hovered_ and
 * pending_ hold element references, not indices, so they survive list changes; ListChanged drops
 * the ones that are gone. Publish runs after each change. It writes both as indices into the
 * interaction state, highlights the hovered pad, and redraws the dotted line from the pending pad
 * to pointer_. Toggle makes one undo step that keeps each pad's Luftlinien in step with the
 * other's.
 */
#include "edit/tool_connections.h"

#include <algorithm>

#include "core/layers.h"
#include "edit/tool_context.h"
#include "edit/hover_highlight.h"
#include "geom/element_points.h"

namespace corvane {

namespace {

constexpr TRgb kRubberBlue{0, 0, 255};

bool Connected(const TObjekt& a, const TObjekt& b) {
  return std::find(a.Luftlinien.begin(), a.Luftlinien.end(), b.Id()) != a.Luftlinien.end();
}

}  // namespace

ObjRef TConnectionsTool::PadAt(TFloatPoint world) {
  // The pick is asked for copper only, and the result is filtered again to pads on copper layers.
  const long i = context_.Pick(world, true);
  if (i < 0) return kNoRef;
  const TObjekt& e = context_.List()[static_cast<std::size_t>(i)];
  return IsAnyPad(e) && IsCopperLayer(e.Layer) ? e.Id() : kNoRef;
}

void TConnectionsTool::Publish() {
  const ElementList& list = context_.List();
  TInteractionState& s = context_.MutableState();
  s.HoveredPad = list.IndexOf(hovered_);
  s.PendingPad = list.IndexOf(pending_);
  HighlightElement(context_, hovered_);
  ShowRubberLine(pointer_);
}

void TConnectionsTool::ShowRubberLine(std::optional<TFloatPoint> to) {
  TFeedback& f = context_.MutableFeedback();
  std::vector<TFeedbackLine> lines;
  // The line needs both a pending pad that is still in the list and a target point.
  if (const TObjekt* pad = context_.List().Find(pending_); pad && to) {
    TFeedbackLine line;
    line.Points = {ElementCentre(*pad), *to};
    line.Colour = kRubberBlue;
    line.Style = TPenStyle::Dot;
    lines.push_back(std::move(line));
  }
  if (lines != f.Lines) {
    f.Lines = std::move(lines);
    context_.FeedbackChanged();
  }
}

void TConnectionsTool::Toggle(ObjRef a, ObjRef b) {
  auto change = context_.Begin();
  ElementList& list = change->List();
  const long ia = list.IndexOf(a), ib = list.IndexOf(b);
  if (ia < 0 || ib < 0) return;
  // Counted as connected only when each pad lists the other. A one-sided link goes to the branch
  // below.
  const bool both = Connected(list[ia], list[ib]) && Connected(list[ib], list[ia]);
  TObjekt& pa = change->Modify(static_cast<std::size_t>(ia));
  TObjekt& pb = change->Modify(static_cast<std::size_t>(ib));
  if (both) {
    std::erase(pa.Luftlinien, b);
    std::erase(pb.Luftlinien, a);
  } else {
    // A one-sided entry (from a damaged file) is completed, not doubled.
    if (!Connected(pa, pb)) pa.Luftlinien.push_back(b);
    // Each side is added only if missing, so no pad lists the other twice.
    if (!Connected(pb, pa)) pb.Luftlinien.push_back(a);
  }
  change->Commit();
}

void TConnectionsTool::Mouse(const TViewMouseEvent& e) {
  if (e.Action == TViewMouseAction::Move) {
    pointer_ = e.World;
    hovered_ = PadAt(e.World);
    Publish();
    return;
  }
  if (e.Action != TViewMouseAction::Press) return;
  if (e.Button == vbRight) {
    if (pending_ == kNoRef) {
      context_.SwitchMode(ToolMode::Edit);  // ends this tool
      return;
    }
    pending_ = kNoRef;
    Publish();
    return;
  }
  if (e.Button != vbLeft) return;
  pointer_ = e.World;
  hovered_ = PadAt(e.World);
  if (pending_ == kNoRef) {
    // A left press over empty space leaves pending_ at kNoRef, so nothing becomes pending.
    pending_ = hovered_;
  } else if (hovered_ != kNoRef && hovered_ != pending_) {
    const ObjRef first = pending_;
    // pending_ is cleared before Toggle commits, so the state no longer names a pending pad.
    pending_ = kNoRef;
    Toggle(first, hovered_);
  }
  Publish();
}

void TConnectionsTool::ListChanged() {
  // Pads that left the list are forgotten; the others are found again.
  const ElementList& list = context_.List();
  if (!list.Contains(hovered_)) hovered_ = kNoRef;
  if (!list.Contains(pending_)) pending_ = kNoRef;
  Publish();
}

void TConnectionsTool::Leave() {
  // The state is reset to -1 and the feedback cleared directly, because with no pads and no
  // pointer nothing would remain to draw.
  hovered_ = pending_ = kNoRef;
  pointer_.reset();
  TInteractionState& s = context_.MutableState();
  s.HoveredPad = s.PendingPad = -1;
  HighlightElement(context_, kNoRef);
  ShowRubberLine(std::nullopt);
  TModeTool::Leave();
}

THint TConnectionsTool::Hint() const {
  return pending_ != kNoRef ? THint::ConnectionSecond : THint::ConnectionFirst;
}

}  // namespace corvane
