/*
 * Selects, moves, reshapes and opens menus and dialogs for elements in the default editing mode.
 * Mouse sends presses, moves, releases and double-clicks to handlers. LeftDown chooses between
 * three gestures: a selection frame (frame_), moving the selection (move_), or dragging one node
 * of an element that was already selected (node_). Dragging and LeftUp then drive whichever
 * gesture is active. A right press chooses a command from a corner menu or an element menu and
 * queues it. A double-click edits a text or font text through a host dialog. All of these share
 * the editor's interaction state and feedback through the context.
 */
#include "edit/tool_edit.h"

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "edit/edit_menus.h"
#include "edit/pick_element.h"
#include "edit/tool_context.h"
#include "edit/selection.h"
#include "geom/element_bounds.h"
#include "geom/hit_test.h"
#include "geom/text_strokes.h"

namespace corvane {

void TEditTool::Leave() {
  if (frame_) {
    frame_ = false;
    context_.MutableFeedback().Frame.reset();
    context_.FeedbackChanged();
  }
  // Both gestures are cancelled whether active or not, so leaving mid-drag ends any move or node
  // drag in progress.
  move_.Cancel();
  node_.Cancel();
  context_.MutableState().OperationInProgress = false;
  context_.Host().ShowNameTip({}, {});
}

void TEditTool::Abandon() {
  // Abandon lets the node gesture end in its own way before the usual cleanup.
  node_.Abandon();
  Leave();
}

THint TEditTool::Hint() const {
  // The frame takes priority over node hints, and hovering over a node shows the node hint even
  // before a drag begins.
  if (frame_) return THint::EditFrame;
  if (overNode_ || node_.Active()) return THint::EditNode;
  return THint::Edit;
}

void TEditTool::Mouse(const TViewMouseEvent& e) {
  switch (e.Action) {
    case TViewMouseAction::Press:
      if (e.Button == vbLeft) LeftDown(e);
      // A right press while the left button is held is ignored, so a drag is not interrupted by a
      // menu.
      if (e.Button == vbRight && !(e.Buttons & vbLeft)) RightDown(e);
      break;
    case TViewMouseAction::Move:
      if (e.Buttons & vbLeft)
        Dragging(e);
      else
        Hover(e);
      break;
    case TViewMouseAction::Release:
      if (e.Button == vbLeft) LeftUp(e);
      break;
    case TViewMouseAction::DoubleClick:
      if (e.Button == vbLeft) DoubleClick(e);
      break;
  }
}

void TEditTool::LeftDown(const TViewMouseEvent& e) {
  TInteractionState& s = context_.MutableState();
  // Set by DoubleClick after a dialog, so the press that follows the dialog is dropped once.
  if (s.SwallowNextClick) {
    s.SwallowNextClick = false;
    return;
  }
  context_.Host().ConfinePointer(true);
  ElementList& list = context_.List();
  const std::vector<uint8_t> before = context_.SelectionFlags();
  const long i = context_.Pick(e.World, false);
  s.OperationInProgress = true;
  s.AnchorPoint = e.World;
  // A press on empty space starts a frame. Without Shift it clears the selection first, and with
  // Shift the frame adds to it.
  if (i < 0) {
    s.Moving = false;
    if (!e.Shift) DeselectAll(list);
    frame_ = true;
    s.CursorPoint = e.World;
    context_.MutableFeedback().Frame = std::make_pair(e.World, e.World);
    context_.FeedbackChanged();
    context_.SelectionChangedFrom(before);
    return;
  }
  context_.Host().ShowNameTip({}, {});
  TObjekt& el = list[static_cast<std::size_t>(i)];
  const bool wasSelected = el.Markiert != 0;
  // A press on an element that is already selected keeps the rest of the selection, so a group can
  // be dragged.
  if (!wasSelected && !e.Shift) DeselectAll(list);
  // Shift toggles the element. Without Shift an element is selected only when ElementVisible
  // reports it visible on the current layers.
  if (e.Shift)
    SetSelected(list, static_cast<std::size_t>(i), !el.Markiert, e.Alt);
  else if (ElementVisible(el, context_.Layers()))
    SetSelected(list, static_cast<std::size_t>(i), true, e.Alt);
  s.SelectionRect = SelectionBounds(list);
  context_.SelectionChangedFrom(before);
  // Node dragging is offered only when the element was selected before this press; a first press
  // on an element always begins a move.
  const int node = wasSelected ? NodeOfSelected(el, e.World, context_.View().Zoom(), context_.Options().VirtuelleKnoten,
                                                context_.Layers())
                               : -1;
  if (node >= 0)
    node_.Arm(i, node);
  else
    move_.Begin(e.World, s.SelectionRect);
}

void TEditTool::Dragging(const TViewMouseEvent& e) {
  // Gestures are tried in the order frame, move, node. With none active, only the coordinate
  // read-out follows the pointer.
  if (frame_) {
    context_.MutableState().CursorPoint = e.World;
    context_.MutableFeedback().Frame = std::make_pair(context_.State().AnchorPoint, e.World);
    context_.FeedbackChanged();
    context_.SetCoordinates({e.World, false, std::nullopt});
    return;
  }
  if (move_.Active()) {
    move_.Move(e);
    return;
  }
  if (node_.Active()) {
    node_.Move(e);
    return;
  }
  context_.SetCoordinates({e.World, false, std::nullopt});
}

void TEditTool::FinishFrame() {
  frame_ = false;
  TFeedback& f = context_.MutableFeedback();
  if (!f.Frame) return;
  const TFloatPoint a = f.Frame->first, b = f.Frame->second;
  f.Frame.reset();
  context_.FeedbackChanged();
  ElementList& list = context_.List();
  const std::vector<uint8_t> before = context_.SelectionFlags();
  // A frame dragged up or left has its corners reversed, so the rounded rectangle is normalised.
  // Example: (50.6,10) to (20,40.2) gives (20,10)-(51,40).
  const TIntRect frame = NormaliseRect({Rnd(a.x), Rnd(a.y), Rnd(b.x), Rnd(b.y)});
  // Elements touching the frame are added through SelectWithGroups. Without Shift the selection
  // was already cleared in LeftDown.
  SelectWithGroups(list, ElementsTouchingFrame(list, context_.Layers(), frame));
  context_.SelectionChangedFrom(before);
}

void TEditTool::LeftUp(const TViewMouseEvent& e) {
  context_.Host().ConfinePointer(false);
  // The read-out shows the pointer again, no longer a displacement.
  context_.SetCoordinates({e.World, false, std::nullopt});
  if (frame_)
    FinishFrame();
  else if (move_.Active())
    move_.Finish();
  else if (node_.Active())
    node_.Finish();
  TInteractionState& s = context_.MutableState();
  s.OperationInProgress = false;
  s.Moving = false;
  // Signalled on every left release, even when no gesture ran.
  context_.SelectionChanged();
}

void TEditTool::Hover(const TViewMouseEvent& e) {
  context_.SetCoordinates({e.World, false, std::nullopt});
  const bool wasOverNode = overNode_;
  overNode_ = false;
  const long i = context_.Pick(e.World, false);
  if (i < 0) {
    context_.Host().ShowNameTip({}, {});
  } else {
    const TObjekt& el = context_.List()[static_cast<std::size_t>(i)];
    // The tip is shown only when the surface point has moved since the last hover, and only for
    // elements with a name.
    if (!(e.Surface == lastHover_) && !el.Name.empty()) context_.Host().ShowNameTip(el.Name, e.Surface);
    // overNode_ feeds Hint. When it flips, StatusChanged is set so that the hint shown is
    // refreshed.
    overNode_ = NodeOfSelected(el, e.World, context_.View().Zoom(), context_.Options().VirtuelleKnoten,
                               context_.Layers()) >= 0;
  }
  lastHover_ = e.Surface;
  if (overNode_ != wasOverNode) context_.Response().StatusChanged = true;
}

void TEditTool::RightDown(const TViewMouseEvent& e) {
  context_.Host().ShowNameTip({}, {});
  ElementList& list = context_.List();
  const std::vector<uint8_t> before = context_.SelectionFlags();
  const long i = context_.Pick(e.World, false);
  const bool wasSelected = i >= 0 && list[static_cast<std::size_t>(i)].Markiert;
  // A right press on an unselected element selects only it; on empty space it clears the
  // selection.
  if (!wasSelected) {
    DeselectAll(list);
    if (i >= 0) list[static_cast<std::size_t>(i)].Markiert = 1;
  }
  context_.SelectionChangedFrom(before);
  context_.RememberRightClick(e.Surface);

  long nodeElement = -1;
  int node = -1;
  // Nodes are searched for only when the pressed element was already selected. The search covers
  // every selected, ungrouped track or area, and the last hit in list order wins.
  if (wasSelected) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      const TObjekt& el = list[k];
      if (!el.Markiert || !el.Gruppen.empty() || (el.Typ != otLeiterbahn && el.Typ != otFlaeche)) continue;
      const int n = NodeAt(el, e.World, context_.View().Zoom(), false);
      if (n >= 0) {
        nodeElement = static_cast<long>(k);
        node = n;
      }
    }
  }
  std::string chosen;
  // A hit node opens the corner menu for that element and node. Otherwise the element menu opens,
  // after the feedback is erased.
  if (node >= 0) {
    context_.SetMenuNode(nodeElement, node);
    chosen = context_.Host().ChooseFromMenu(CornerMenu(context_.Editor(), list[static_cast<std::size_t>(nodeElement)], node),
                                           e.Surface);
  } else {
    context_.EraseFeedback();
    std::string name = i >= 0 ? list[static_cast<std::size_t>(i)].Name : std::string();
    // With no name on the pressed element, the first selected element that has a name supplies it.
    if (name.empty())
      for (const TObjekt& el : list)
        if (el.Markiert && !el.Name.empty()) {
          name = el.Name;
          break;
        }
    const bool inner = context_.Project().View.Innenlagen != 0;
    chosen = context_.Host().ChooseFromMenu(ElementMenu(context_.Editor(), name, inner, context_.PropertiesShown()), e.Surface);
  }
  // An empty choice means nothing was chosen. Otherwise the command runs after this mouse event.
  if (!chosen.empty()) context_.QueueCommand(chosen);
}

void TEditTool::DoubleClick(const TViewMouseEvent& e) {
  const long i = context_.Pick(e.World, false);
  if (i < 0) return;
  TObjekt& el = context_.List()[static_cast<std::size_t>(i)];
  if (el.Typ == otText) {
    TTextDialogParams p;
    p.Text = el.Text;
    p.Height = static_cast<int32_t>(TextHeight(el));
    p.Weight = static_cast<int32_t>(TextWeight(el));
    p.Style = TextStyle(el);
    p.Angle = TextAngle(el);
    p.MirrorH = TextMirroredH(el) != 0;
    p.MirrorV = TextMirroredV(el) != 0;
    const std::optional<TTextDialogParams> edited = context_.Host().EditText(p);
    // Set whether the dialog was accepted or cancelled, so the next left press is swallowed either
    // way.
    context_.MutableState().SwallowNextClick = true;
    if (!edited) return;
    auto change = context_.Begin();
    TObjekt& t = change->Modify(static_cast<std::size_t>(i));
    t.Text = edited->Text;
    TextHeight(t) = static_cast<float>(edited->Height);
    TextWeight(t) = static_cast<float>(edited->Weight);
    TextStyle(t) = edited->Style;
    TextAngle(t) = edited->Angle;
    TextMirroredH(t) = edited->MirrorH ? 1 : 0;
    TextMirroredV(t) = edited->MirrorV ? 1 : 0;
    // The strokes are built again from the new fields before Commit, so the stored outline matches
    // the edited text.
    GenerateTextStrokes(t, TTextEditorState{context_.Project().View.AktiverLayer, context_.Clearance()});
    change->Commit();
    // After an accepted edit, the numbering counter is set to the dialog's start value.
    context_.SetTextCounter(edited->StartAt);
  } else if (el.Typ == otFontText) {
    const std::optional<TFontTextEdit> edited = context_.Host().EditFontText(el);
    context_.MutableState().SwallowNextClick = true;
    if (!edited) return;
    // The font-text dialog records no undo step.
    auto change = context_.Begin(/*recordUndo=*/false);
    TObjekt& t = change->Modify(static_cast<std::size_t>(i));
    FontHeight(t) = edited->FontHeight;
    FontRotation(t) = edited->Rotation;
    t.Text = edited->Text;
    SecondPointX(t) = edited->SecondX;
    SecondPointY(t) = edited->SecondY;
    change->Commit();
  }
}

}  // namespace corvane
