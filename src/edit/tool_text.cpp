/*
 * Runs the text mode as a cycle. AskForText opens the dialog with the last values and the counter.
 * MakeText builds the text at kNewTextPosition, generates its strokes and appends it selected as
 * one undo step, keeping its id in pending_. Mouse moves show the pending text as a ghost kept on
 * the board; a left click moves it there without a new undo step and starts the next text, and the
 * right button deletes it. Pending finds the text by its id on every call rather than keeping an
 * index.
 */
#include "edit/tool_text.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "edit/tool_context.h"
#include "edit/selection.h"
#include "geom/element_bounds.h"
#include "geom/element_create.h"
#include "geom/text_numbering.h"
#include "geom/text_strokes.h"
#include "geom/transforms.h"

namespace corvane {

void TTextTool::Enter() {
  TModeTool::Enter();
  AskForText();
}

void TTextTool::Leave() {
  HideGhost();
  // The pointer is confined only while a text is pending, so it is released only in that case.
  if (pending_ != kNoRef) context_.Host().ConfinePointer(false);
  pending_ = kNoRef;
  TModeTool::Leave();
}

long TTextTool::Pending() const {
  if (pending_ == kNoRef) return -1;
  const ElementList& list = context_.List();
  // The search runs from the end of the list, where MakeText appended the text.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i].Id() == pending_) return static_cast<long>(i);
  return -1;
}

void TTextTool::ReturnToEdit() {
  TEditorHost& host = context_.Host();
  // The host reference is fetched first because SwitchMode ends this tool; ReturnToEditLater then
  // goes through the local reference only.
  context_.SwitchMode(ToolMode::Edit);  // ends this tool: no member is used after it
  host.ReturnToEditLater();
}

bool TTextTool::AskForText() {
  TTextDialogParams params = context_.LastTextParams();
  // The stored counter seeds the dialog's start number, and the start the user chooses becomes the
  // new counter.
  params.StartAt = context_.TextCounter();
  const std::optional<TTextDialogParams> chosen = context_.Host().EditNewText(params);
  if (!chosen) {
    ReturnToEdit();
    return false;
  }
  context_.LastTextParams() = *chosen;
  context_.SetTextCounter(chosen->StartAt);
  return MakeText();
}

bool TTextTool::MakeText() {
  const TTextDialogParams& p = context_.LastTextParams();
  TTextNumbering numbering;
  numbering.SetEnabled(p.AddNumber);
  // Numbering starts at the stored counter. Its advanced Counter is saved only after generation
  // succeeds, so a failed text leaves the counter unchanged.
  numbering.Start(context_.TextCounter());
  TTextParams params;
  params.content = numbering.NextText(p.Text);
  params.height = p.Height;
  params.thickness = p.Weight;
  params.style = p.Style;
  params.mirrorH = p.MirrorH;
  params.mirrorV = p.MirrorV;
  params.angle = p.Angle;
  const int layer = context_.Project().View.AktiverLayer;
  TObjekt text = CreateText(kNewTextPosition, params, static_cast<uint8_t>(layer));
  text.Freistanz = context_.Clearance();
  // The generator builds the text from the active layer and the clearance. A false result warns
  // the user and ends the mode.
  if (!context_.TextGenerator()(text, TTextEditorState{layer, context_.Clearance()})) {
    TEditorHost& host = context_.Host();
    host.Warn("The text could not be generated.", "Layout-text");
    ReturnToEdit();
    return false;
  }
  context_.SetTextCounter(numbering.Counter());
  // All other elements are deselected, and the change is reported, before the new text is appended
  // selected.
  const std::vector<uint8_t> before = context_.SelectionFlags();
  DeselectAll(context_.List());
  context_.SelectionChangedFrom(before);
  text.Markiert = 1;
  pending_ = text.Id();
  auto change = context_.Begin();
  change->Append(std::make_unique<TObjekt>(std::move(text)));
  change->Commit();
  // The pointer stays confined until the text is placed or deleted.
  context_.Host().ConfinePointer(true);
  return true;
}

TFloatPoint TTextTool::Displacement(const TViewMouseEvent& e, const TObjekt& text) const {
  const TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  const TIntRect b = ElementBounds(text, context_.Layers());
  const TBoardView& view = context_.View();
  // The lower-left corner goes to the pointer, as far as the rectangle stays
  // left of the board's right edge and below its top edge (y = 0); the
  // board's left and bottom edges hold it too.
  double x = std::max<double>(p.x, 0), y = std::max<double>(p.y, -static_cast<double>(view.BoardHeight()));
  x = std::min<double>(x, view.BoardWidth() - (static_cast<double>(b.right) - b.left));
  y = std::min<double>(y, -(static_cast<double>(b.bottom) - b.top));
  // Example: the box is 200 wide and 50 high, the board is 1000 by 800, and the pointer is at
  // (950, -10). Then x = min(950, 800) = 800 and y = min(-10, -50) = -50, so the corner (b.left,
  // b.top) lands at (800, -50).
  return {static_cast<float>(x - b.left), static_cast<float>(y - b.top)};
}

void TTextTool::HideGhost() {
  TFeedback& f = context_.MutableFeedback();
  if (f.Ghost.empty()) return;
  f.Ghost.clear();
  f.GhostOffset = {0, 0};
  context_.FeedbackChanged();
}

void TTextTool::Mouse(const TViewMouseEvent& e) {
  TModeTool::Mouse(e);  // the cross-hair
  // The index is looked up once before the branches; it is -1 when no text was made or the text is
  // no longer in the list.
  const long i = Pending();
  if (e.Action == TViewMouseAction::Press && e.Button == vbRight) {
    HideGhost();
    if (i >= 0) {
      pending_ = kNoRef;
      auto change = context_.Begin();
      change->Remove(static_cast<std::size_t>(i));
      change->Commit();
    }
    context_.Host().ConfinePointer(false);
    context_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Action == TViewMouseAction::Move) {
    if (i < 0) return;
    const TObjekt& text = context_.List()[static_cast<std::size_t>(i)];
    const TFloatPoint d = Displacement(e, text);
    TFeedback& f = context_.MutableFeedback();
    // Nothing is redrawn while the ghost is already shown at the same displacement.
    if (!f.Ghost.empty() && d == shown_) return;
    shown_ = d;
    // The ghost holds a pointer to the list's element, not a copy of it.
    f.Ghost.assign(1, &text);
    f.GhostOffset = d;
    context_.FeedbackChanged();
    return;
  }
  if (e.Action != TViewMouseAction::Press || e.Button != vbLeft) return;
  if (i < 0) {
    // Without a pending text, a left click opens the dialog again.
    AskForText();
    return;
  }
  HideGhost();
  {
    // The text's own undo step (its insertion) covers the move.
    auto change = context_.Begin(/*recordUndo=*/false);
    TObjekt& text = change->Modify(static_cast<std::size_t>(i));
    // The displacement is computed again from the element being modified, at the click's pointer
    // position.
    const TFloatPoint d = Displacement(e, text);
    MoveElement(text, d.x, d.y);
    text.Markiert = 0;
    change->Commit();
  }
  pending_ = kNoRef;
  context_.Host().ConfinePointer(false);
  // With AddNumber set, the next numbered text is made at once from the same values; otherwise the
  // dialog opens again.
  if (context_.LastTextParams().AddNumber)
    MakeText();
  else
    AskForText();
}

}  // namespace corvane
