/*
 * Runs the special form mode. Enter takes a shape from the host's chooser, clears each element's
 * selection flag and moves the element into shape_. Mouse moves a ghost copy of the shape with the
 * pointer, and a left press calls Place, which drops the shape into the board list inside one
 * change. A cancelled or empty choice switches back to Edit at once, and so does the right button.
 * Leave clears the ghost only when one is shown.
 */
#include "edit/tool_special_form.h"

#include <optional>
#include <utility>

#include "edit/tool_context.h"
#include "edit/macro_drop.h"

namespace corvane {

void TSpecialFormTool::Enter() {
  TModeTool::Enter();
  std::optional<std::vector<TObjekt>> shape = context_.Host().ChooseSpecialForm();
  if (!shape || shape->empty()) {
    // A local reference is taken so that nothing reaches through this tool's members after
    // SwitchMode ends it.
    TToolContext& context = context_;
    context.Host().ReturnToEditLater();
    context.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  for (TObjekt& e : *shape) {
    e.Markiert = 0;
    shape_.Add(std::move(e));
  }
}

void TSpecialFormTool::Place(TFloatPoint at) {
  auto change = context_.Begin();
  // Inserted as a dropped macro is (selected, grouped as Build group does), then deselected.
  ElementList& list = change->List();
  // Elements that DropMacro appends start at this index, so the loop below deselects only the new
  // copies and leaves existing elements as they were.
  const std::size_t first = list.size();
  DropMacro(change->Change(), shape_, at);
  for (std::size_t i = first; i < list.size(); ++i) list[i].Markiert = 0;
  change->Commit();
}

void TSpecialFormTool::Mouse(const TViewMouseEvent& e) {
  TModeTool::Mouse(e);
  // With Ctrl held the raw world point is used instead of the grid-snapped one.
  const TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  TFeedback& f = context_.MutableFeedback();
  if (e.Action == TViewMouseAction::Move) {
    context_.MutableState().CursorPoint = p;
    // The ghost is filled only on the first move; later moves only shift GhostOffset, and a move
    // to the same point causes no redraw.
    if (f.OwnGhost.empty()) {
      for (const TObjekt& element : shape_) f.OwnGhost.push_back(element);
    } else if (f.GhostOffset == p) {
      return;
    }
    f.GhostOffset = p;
    context_.FeedbackChanged();
    return;
  }
  if (e.Action != TViewMouseAction::Press) return;
  if (e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool; the shape goes with it
    return;
  }
  if (e.Button != vbLeft) return;
  context_.MutableState().CursorPoint = p;
  Place(p);
}

void TSpecialFormTool::Leave() {
  TFeedback& f = context_.MutableFeedback();
  if (!f.OwnGhost.empty()) {
    f.OwnGhost.clear();
    f.GhostOffset = {};
    context_.FeedbackChanged();
  }
  TModeTool::Leave();
}

}  // namespace corvane
