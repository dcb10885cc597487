/*
 * Gives a mode without a drawing tool of its own the mode's entry actions, cursor, hint and
 * cross-hair, deciding each by a switch over the mode. Clicks do nothing beyond hiding the
 * cross-hair.
 */
#include "edit/tool_pending.h"

#include "core/element_ops.h"
#include "edit/editor.h"
#include "edit/selection.h"

namespace corvane {

// The drawing modes plus Measure snap to the grid; the rest, Edit, Zoom and Test among them, take
// the pointer unsnapped.
bool SnapsToGrid(ToolMode mode) {
  switch (mode) {
    case ToolMode::Track:
    case ToolMode::Zone:
    case ToolMode::Pad:
    case ToolMode::SmdPad:
    case ToolMode::Circle:
    case ToolMode::Text:
    case ToolMode::SpecialForm:
    case ToolMode::Measure: return true;
    default: return false;
  }
}

// Measure snaps to the grid but gets no cross-hair.
bool ShowsCrossHair(ToolMode mode) { return SnapsToGrid(mode) && mode != ToolMode::Measure; }

void TPendingTool::Enter() {
  ElementList& list = editor_.List();
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  // Connections unmarks only pads and clears the pending pad; Placement keeps the selection; the
  // rest deselect everything. Each case is reported against the flags saved beforehand.
  if (mode_ == ToolMode::Connections) {
    for (TObjekt& e : list)
      if (IsAnyPad(e)) e.Markiert = 0;
    editor_.MutableState().PendingPad = -1;
  } else if (mode_ != ToolMode::Placement) {
    DeselectAll(list);
  }
  editor_.SelectionChangedFrom(before);
}

void TPendingTool::Leave() {
  TFeedback& f = editor_.MutableFeedback();
  if (f.CrossHair) {
    f.CrossHair.reset();
    editor_.FeedbackChanged();
  }
}

void TPendingTool::Mouse(const TViewMouseEvent& e) {
  if (!ShowsCrossHair(mode_) || !editor_.Options().Fadenkreuz) return;
  TFeedback& f = editor_.MutableFeedback();
  if (e.Action == TViewMouseAction::Press) {
    // A change is signalled only when a cross-hair was shown; the reset follows either way.
    if (f.CrossHair) editor_.FeedbackChanged();
    f.CrossHair.reset();
    return;
  }
  if (e.Action != TViewMouseAction::Move) return;
  const TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  if (f.CrossHair && *f.CrossHair == p) return;
  f.CrossHair = p;
  editor_.FeedbackChanged();
}

THint TPendingTool::Hint() const {
  switch (mode_) {
    case ToolMode::Track: return THint::TrackStart;
    case ToolMode::Pad: return THint::Pad;
    case ToolMode::Zone: return THint::ZoneStart;
    case ToolMode::Circle: return THint::Circle;
    case ToolMode::Text: return THint::Text;
    case ToolMode::Test: return THint::Test;
    case ToolMode::Connections: return THint::ConnectionFirst;
    case ToolMode::SpecialForm: return THint::SpecialForm;
    case ToolMode::Autoroute: return THint::Autoroute;
    case ToolMode::Measure: return THint::Measure;
    case ToolMode::SmdPad: return THint::SmdPad;
    case ToolMode::SolderMask: return THint::SolderMask;
    // Edit, Zoom and Placement get no idle hint here.
    default: return THint::None;
  }
}

TCursorKind TPendingTool::Cursor() const {
  switch (mode_) {
    case ToolMode::Test: return TCursorKind::TestProbe;
    case ToolMode::Connections:
    case ToolMode::SolderMask: return TCursorKind::Connect;
    case ToolMode::Autoroute: return TCursorKind::Autoroute;
    case ToolMode::Circle: return TCursorKind::Circle;
    // Every mode not listed, Edit and Zoom among them, gets the arrow.
    default: return TCursorKind::Arrow;
  }
}


}  // namespace corvane
