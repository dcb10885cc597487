/*
 * Carries out what the mode table says for a mode. Enter adjusts the selection for the new mode,
 * Mouse keeps the cross-hair on the pointer when the mode shows one and the Fadenkreuz option is
 * on, and Leave removes it.
 */
#include "edit/tool_mode_base.h"

#include "core/element_ops.h"
#include "edit/tool_context.h"
#include "edit/selection.h"
#include "edit/tool_modes.h"

namespace corvane {

bool SnapsToGrid(ToolMode mode) { return ToolModeEntry(mode).SnapsToGrid; }

bool ShowsCrossHair(ToolMode mode) { return ToolModeEntry(mode).CrossHair; }

void TModeTool::Enter() {
  ElementList& list = context_.List();
  // The flags from before the change let SelectionChangedFrom report only what differs.
  const std::vector<uint8_t> before = context_.SelectionFlags();
  // Connections clears the marks of pads alone and resets the pending pad to -1; Placement keeps
  // the selection; every other mode deselects everything.
  if (mode_ == ToolMode::Connections) {
    for (TObjekt& e : list)
      if (IsAnyPad(e)) e.Markiert = 0;
    context_.MutableState().PendingPad = -1;
  } else if (mode_ != ToolMode::Placement) {
    DeselectAll(list);
  }
  context_.SelectionChangedFrom(before);
}

void TModeTool::Leave() {
  TFeedback& f = context_.MutableFeedback();
  if (f.CrossHair) {
    f.CrossHair.reset();
    context_.FeedbackChanged();
  }
}

void TModeTool::Mouse(const TViewMouseEvent& e) {
  if (!ShowsCrossHair(mode_) || !context_.Options().Fadenkreuz) return;
  TFeedback& f = context_.MutableFeedback();
  if (e.Action == TViewMouseAction::Press) {
    // A press hides the cross-hair, and a change is signalled only if one was shown.
    if (f.CrossHair) context_.FeedbackChanged();
    f.CrossHair.reset();
    return;
  }
  if (e.Action != TViewMouseAction::Move) return;
  const TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  if (f.CrossHair && *f.CrossHair == p) return;
  f.CrossHair = p;
  context_.FeedbackChanged();
}

THint TModeTool::Hint() const { return ToolModeEntry(mode_).IdleHint; }

TCursorKind TModeTool::Cursor() const { return ToolModeEntry(mode_).Cursor; }

}  // namespace corvane
