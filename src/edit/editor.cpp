/*
 * Connects the active board, its view, undo, clipboard and the current tool: mouse, key, command
 * and mode inputs each enter through a TEditor method, and board changes go through a
 * TEditTransaction whose report comes back to BoardChanged. Each input's effects collect in
 * response_ until Finish hands them over and starts afresh. Finish also counts elements the
 * changes left wholly outside the board and, once per input, updates the live design rule check's
 * markers. The element index is refreshed or invalidated from the same reports.
 */
#include "edit/editor.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/element_ops.h"
#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/properties_pages.h"
#include "edit/selection.h"
#include "edit/size_apply.h"
#include "edit/rubber_band_hover.h"
#include "edit/tool.h"
#include "edit/tool_mode_base.h"
#include "geom/element_bounds.h"
#include "geom/transforms.h"

namespace corvane {

namespace {

// More elements than this changing their selection repaint as one hull.
constexpr std::size_t kMaxSelectionAreas = 64;

}  // namespace

TEditor::TEditor(TProject& project, TBoardView& view, TUndoControl& undo, TZwischenablage& clipboard,
                 const THotkeys& hotkeys, TEditorHost& host)
    : project_(project), view_(view), undo_(undo), clipboard_(clipboard), hotkeys_(hotkeys), host_(host) {
  // Transactions begun with recordUndo false use noUndo_, a control whose recording is suppressed:
  // they still report to BoardChanged but leave no undo step.
  noUndo_.SetSuppressed(true);
  // The editor starts in Edit mode with a tool; Cursor, Hint and Busy use tool_ without a check.
  tool_ = MakeTool(ToolMode::Edit, toolContext_);
  // The rubber band under the pointer, as the autorouter classifies it.
  connectionHover_ = [this](TFloatPoint world) -> std::optional<std::pair<long, long>> {
    if (!HasBoard()) return std::nullopt;
    return RubberBandAt(List(), view_, view_.WorldToDevice(world));
  };
}

// The tool is destroyed in the body, before any member of the editor, so it goes while the context
// it was made with is still whole.
TEditor::~TEditor() { tool_.reset(); }

void TEditor::CountOutside() {
  checkOutside_ = false;
  if (outsideCandidates_.empty()) return;
  // Sorting and removing duplicates counts an element touched by several commits of one input only
  // once.
  std::sort(outsideCandidates_.begin(), outsideCandidates_.end());
  outsideCandidates_.erase(std::unique(outsideCandidates_.begin(), outsideCandidates_.end()), outsideCandidates_.end());
  if (HasBoard()) {
    const ElementList& list = List();
    const TLayerState layers = Layers();
    // Candidates no longer in the list are skipped; without a board they are dropped uncounted.
    for (ObjRef ref : outsideCandidates_)
      if (const TObjekt* e = list.Find(ref); e && WhollyOutsideBoard(*e, project_.View.Breite, project_.View.Hoehe, layers))
        ++response_.OutsideBoard;
  }
  outsideCandidates_.clear();
}

TEditorResponse TEditor::Finish() {
  CountOutside();
  // liveEdited_ is set by BoardChanged for commits made while the live check is on.
  if (liveEdited_) {
    // Once per input, after all its commits: drawing is never slowed between them.
    liveEdited_ = false;
    // Without a board the markers are only cleared; either way the returned areas are repainted.
    const std::vector<TIntRect> areas =
        HasBoard() ? liveDrc_.EditCommitted(project_.ActiveBoard(), Layers(), liveTouched_, &index_) : liveDrc_.Clear();
    liveTouched_.clear();
    response_.Repaint.insert(response_.Repaint.end(), areas.begin(), areas.end());
  }
  // The response is moved out and reset, so the next input starts with no flags or areas.
  TEditorResponse r = std::move(response_);
  response_ = TEditorResponse{};
  return r;
}

std::unique_ptr<TEditTransaction> TEditor::Begin(bool recordUndo) {
  TChangeListener& listener = *this;
  // The editor itself is the listener, so every commit or cancel reaches BoardChanged.
  return std::make_unique<TEditTransaction>(project_, recordUndo ? undo_ : noUndo_, listener);
}

TEditorResponse TEditor::Change(const std::function<void(TEditTransaction&)>& edit, bool recordUndo) {
  if (!HasBoard()) return {};
  // A gesture held by the tool is ended first, so it keeps no state about elements the edit
  // changes.
  CancelHeldGesture();
  checkOutside_ = true;
  // Elements the change deselects keep no selection drawn on the board image.
  const std::vector<ObjRef> selectedBefore = SelectedIds();
  {
    const std::unique_ptr<TEditTransaction> change = Begin(recordUndo);
    // The edit may commit or cancel itself; a still open transaction is committed here, and the
    // scope ends it before the selection is compared.
    edit(*change);
    if (change->Open()) change->Commit();
  }
  // The selection is compared by id, since the edit may shift indices: each element whose selected
  // state differs from before repaints.
  SelectionChangedFromIds(selectedBefore);
  return Finish();
}

void TEditor::BoardChanged(const TBoardChangeReport& report) {
  response_.Repaint.insert(response_.Repaint.end(), report.Areas.begin(), report.Areas.end());
  response_.ElementsChanged = true;
  response_.SelectionChanged = true;
  response_.ListChanged |= report.ListChanged;
  response_.ChangedElements.insert(response_.ChangedElements.end(), report.Changed.begin(), report.Changed.end());
  // A list change makes every stored position stale, so the whole index is invalidated; otherwise
  // only the changed elements are refreshed.
  if (report.ListChanged)
    index_.Invalidate();
  else
    index_.Refresh(List(), report.Changed);
  // The tool is told first, then feedback pointing at elements no longer in the list is dropped.
  if (report.ListChanged && tool_) {
    tool_->ListChanged();
    DropStaleFeedback();
  }
  // Only committed changes made while checkOutside_ is set (by Change, key moves and Command)
  // become candidates for CountOutside.
  if (report.Committed && checkOutside_) {
    outsideCandidates_.insert(outsideCandidates_.end(), report.Changed.begin(), report.Changed.end());
    outsideCandidates_.insert(outsideCandidates_.end(), report.Added.begin(), report.Added.end());
  }
  if (report.Committed && liveDrc_.On()) {
    liveTouched_.insert(liveTouched_.end(), report.Changed.begin(), report.Changed.end());
    liveTouched_.insert(liveTouched_.end(), report.Added.begin(), report.Added.end());
    liveEdited_ = true;
  }
}

void TEditor::CancelHeldGesture() {
  if (tool_) tool_->CancelGesture();
}

void TEditor::DropStaleFeedback() {
  if (feedback_.Ghost.empty() && feedback_.Highlighted.empty()) return;
  // Pointers are compared against the elements now in the list; without a board every feedback
  // element counts as gone.
  std::unordered_set<const TObjekt*> present;
  if (HasBoard())
    for (const TObjekt& e : List()) present.insert(&e);
  const auto gone = [&](const TObjekt* e) { return present.count(e) == 0; };
  // The two counts are added, not joined with ||, so both lists are filtered.
  if (std::erase_if(feedback_.Ghost, gone) + std::erase_if(feedback_.Highlighted, gone) > 0)
    response_.FeedbackChanged = true;
}

TEditorResponse TEditor::SetLiveDrc(bool on) {
  const std::vector<TIntRect> areas = liveDrc_.SetOn(on);
  response_.Repaint.insert(response_.Repaint.end(), areas.begin(), areas.end());
  return Finish();
}

void TEditor::DropLiveMarkers() {
  const std::vector<TIntRect> areas = liveDrc_.Clear();
  response_.Repaint.insert(response_.Repaint.end(), areas.begin(), areas.end());
  liveTouched_.clear();
  liveEdited_ = false;
}

long TEditor::Pick(TFloatPoint world, bool copperOnly) {
  if (!HasBoard()) return -1;
  const TPickContext context{List(), Layers(), view_.Zoom(), options_.VirtuelleKnoten, &index_};
  return PickElement(context, world, copperOnly);
}

std::vector<uint8_t> TEditor::SelectionFlags() const {
  std::vector<uint8_t> flags;
  if (!project_.HasActiveBoard()) return flags;
  const ElementList& list = project_.ActiveBoard().Elemente;
  flags.reserve(list.size());
  for (const TObjekt& e : list) flags.push_back(e.Markiert ? 1 : 0);
  return flags;
}

std::vector<ObjRef> TEditor::SelectedIds() const {
  std::vector<ObjRef> ids;
  if (!project_.HasActiveBoard()) return ids;
  for (const TObjekt& e : project_.ActiveBoard().Elemente)
    if (e.Markiert) ids.push_back(e.Id());
  return ids;
}

void TEditor::SelectionChangedFromIds(std::vector<ObjRef> before) {
  if (!HasBoard()) return;
  // Sorted for binary_search; the flags follow the current list order, so an element the change
  // added counts as not selected before.
  std::sort(before.begin(), before.end());
  std::vector<uint8_t> flags;
  const ElementList& list = List();
  flags.reserve(list.size());
  for (const TObjekt& e : list) flags.push_back(std::binary_search(before.begin(), before.end(), e.Id()) ? 1 : 0);
  SelectionChangedFrom(flags);
}

void TEditor::SelectionChangedFrom(const std::vector<uint8_t>& before) {
  const ElementList& list = List();
  const TLayerState layers = Layers();
  std::vector<TIntRect> areas;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A list longer than before treats its extra positions as not selected: with before {1,0} and
    // a third element now selected, that third one repaints.
    const bool was = i < before.size() && before[i];
    if (was != (list[i].Markiert != 0)) areas.push_back(ElementBounds(list[i], layers));
  }
  if (areas.empty()) return;
  // Past 64 changed elements, one hull of all their bounds is repainted instead.
  if (areas.size() > kMaxSelectionAreas) {
    TIntRect hull = areas.front();
    for (const TIntRect& r : areas) hull = UnionRect(hull, r);
    areas = {hull};
  }
  response_.Repaint.insert(response_.Repaint.end(), areas.begin(), areas.end());
  response_.SelectionChanged = true;
}

void TEditor::SetCoordinates(const TCoordinateDisplay& c) {
  if (c == coordinates_) return;
  coordinates_ = c;
  response_.StatusChanged = true;
}

void TEditor::EraseFeedback() {
  if (feedback_.Empty()) return;
  feedback_.Clear();
  response_.FeedbackChanged = true;
}

TCursorKind TEditor::Cursor() const { return tool_->Cursor(); }

THint TEditor::Hint() const { return tool_->Hint(); }

bool TEditor::Busy() const { return tool_->Busy() || panning_; }

// A negative corner count means no track or zone is being drawn.
bool TEditor::TrackBeingDrawn() const { return tool_->DrawnCorners() >= 0; }

long TEditor::DrawnElement() const { return tool_->DrawnElement(); }

TViewMouseEvent TEditor::Confine(const TViewMouseEvent& e) const {
  // The pointer stays inside the visible area while a button is held.
  const bool held = (e.Buttons & (vbLeft | vbRight)) != 0 || e.Action == TViewMouseAction::Release;
  // Only while the left or right button is held, or on a release; a view with no visible area
  // leaves the event alone.
  if (!held || view_.VisibleWidth() <= 0 || view_.VisibleHeight() <= 0) return e;
  // Clamped to the visible surface: with HPos 100 and a visible width of 500, x 700 becomes 599.
  const TIntPoint clamped{std::clamp(e.Surface.x, view_.HPos(), view_.HPos() + view_.VisibleWidth() - 1),
                          std::clamp(e.Surface.y, view_.VPos(), view_.VPos() + view_.VisibleHeight() - 1)};
  if (clamped == e.Surface) return e;
  // Rebuilt through MakeViewMouseEvent so the world and snapped points follow the clamped
  // position; Click is copied across.
  TViewMouseEvent c = MakeViewMouseEvent(view_, e.Action, clamped, e.Button, e.Buttons, e.Shift, e.Ctrl, e.Alt);
  c.Click = e.Click;
  return c;
}

void TEditor::UpdateCoordinates(const TViewMouseEvent& e) {
  // Ctrl turns snapping off in the modes that snap to the grid.
  const bool snapped = SnapsToGrid(state_.Mode) && !e.Ctrl;
  SetCoordinates({snapped ? e.Snapped : e.World, false, std::nullopt});
}

TEditorResponse TEditor::Mouse(const TViewMouseEvent& raw) {
  if (!HasBoard()) return {};
  const TViewMouseEvent e = Confine(raw);
  // Viewport coordinates are relative to the visible area's corner; they and the event are kept
  // for auto-scrolling and for setting the origin at the mouse.
  const TIntPoint viewport{e.Surface.x - view_.HPos(), e.Surface.y - view_.VPos()};
  lastViewport_ = viewport;
  lastEvent_ = e;
  // Middle button: panning, in every mode.
  if (e.Action == TViewMouseAction::Press && e.Button == vbMiddle) {
    // The middle button pans in every mode, and the tool never sees these events.
    panning_ = true;
    panStart_ = viewport;
    panH_ = view_.HPos();
    panV_ = view_.VPos();
    return Finish();
  }
  if (panning_) {
    if (e.Action == TViewMouseAction::Release && e.Button == vbMiddle) {
      panning_ = false;
    } else if (e.Action == TViewMouseAction::Move) {
      // Dragging 30 pixels right scrolls to panH_ − 30, so the board follows the pointer.
      view_.ScrollTo(panH_ - (viewport.x - panStart_.x), panV_ - (viewport.y - panStart_.y));
      response_.ViewChanged = true;
      response_.FeedbackChanged = !feedback_.Empty();
    }
    return Finish();
  }
  if (e.Action == TViewMouseAction::Press && e.Button == vbLeft) state_.LeftHeld = true;
  if (e.Action == TViewMouseAction::Release && e.Button == vbLeft) state_.LeftHeld = false;
  if (e.Action == TViewMouseAction::Move) UpdateCoordinates(e);
  // Hint and cursor are read before the tool runs, so a change the tool causes sets StatusChanged.
  const THint hint = Hint();
  const TCursorKind cursor = Cursor();
  tool_->Mouse(e);
  if (hint != Hint() || cursor != Cursor()) response_.StatusChanged = true;
  TEditorResponse r = Finish();
  // Commands the tool queued run after Finish, each with its own response merged into this one.
  RunQueuedCommands(r);
  return r;
}

void TEditor::RunQueuedCommands(TEditorResponse& response) {
  while (!queuedCommands_.empty()) {
    const std::string name = queuedCommands_.front();
    // Taken from the front, first queued first; a command queued while another runs is run in the
    // same loop.
    queuedCommands_.erase(queuedCommands_.begin());
    response.Merge(Command(name));
  }
}

bool TEditor::AutoScrollWanted() const {
  // While the left button is held, and on every move while a track or zone is
  // drawn and in the modes that follow the pointer with feedback.
  const ToolMode m = state_.Mode;
  // A corner-drawing mode follows the pointer only while a track or zone is being drawn.
  const bool following = (DrawsCorners(m) && TrackBeingDrawn()) || m == ToolMode::Text ||
                         m == ToolMode::Connections || m == ToolMode::SolderMask || m == ToolMode::Placement;
  if ((!state_.LeftHeld && !following) || !lastViewport_) return false;
  const TIntPoint p = *lastViewport_;
  // True within kAutoScrollMargin pixels of any edge of the visible area.
  return p.x < kAutoScrollMargin || p.y < kAutoScrollMargin || p.x >= view_.VisibleWidth() - kAutoScrollMargin ||
         p.y >= view_.VisibleHeight() - kAutoScrollMargin;
}

void TEditor::PointerLeft() {
  // Without a held button the window no longer reports the pointer: nothing
  // scrolls on behalf of a position it left.
  if (!state_.LeftHeld) lastViewport_.reset();
}

TEditorResponse TEditor::AutoScrollTick() {
  if (!AutoScrollWanted() || !lastEvent_) return {};
  const TIntPoint viewport = *lastViewport_;
  const TScrollStep step = view_.AutoScroll(viewport.x + view_.HPos(), viewport.y + view_.VPos());
  if (!step.Scrolled()) return {};
  response_.ViewChanged = true;
  response_.FeedbackChanged = true;
  TEditorResponse r = Finish();
  // The pointer stands still over a board that moved: the tool sees a move.
  const TViewMouseEvent& last = *lastEvent_;
  // A move with no button changing, the last held buttons and modifiers, at the same viewport
  // spot, which now lies over a different surface point.
  r.Merge(Mouse(MakeViewMouseEvent(view_, TViewMouseAction::Move,
                                   {viewport.x + view_.HPos(), viewport.y + view_.VPos()}, vbNone, last.Buttons,
                                   last.Shift, last.Ctrl, last.Alt)));
  return r;
}

void TEditor::EnterMode(ToolMode mode, bool cutout) {
  tool_->Leave();
  EraseFeedback();
  state_.Mode = mode;
  state_.OperationInProgress = false;
  state_.Moving = false;
  // The cutout flag is set only for Zone mode and cleared for every other mode.
  project_.View.Sperrflaeche = cutout && mode == ToolMode::Zone;
  // The solder-mask view follows its mode, but not the temporary Zoom mode.
  const bool solderView = spaceZoom_ ? solderView_ : mode == ToolMode::SolderMask;
  // While the space-bar zoom is in force the solder-mask view stays as it was; the full image
  // repaints only when the view flips.
  if (solderView != solderView_) {
    solderView_ = solderView;
    response_.RepaintAll = true;
  }
  tool_ = MakeTool(mode, toolContext_);
  if (HasBoard()) tool_->Enter();
  response_.ModeChanged = true;
  response_.SelectionChanged = true;
  response_.StatusChanged = true;
}

TEditorResponse TEditor::SelectMode(ToolMode mode, bool cutout) {
  showPhotoView_ = false;
  state_.RememberedMode.reset();
  spaceZoom_ = false;
  EnterMode(mode, cutout);
  return Finish();
}

TEditorResponse TEditor::SpaceDown() {
  const ToolMode m = state_.Mode;
  // Refused in zoom, special-form and text modes, with the left button held, when a mode is
  // already remembered, or while a track or zone is drawn.
  if (m == ToolMode::Zoom || m == ToolMode::SpecialForm || m == ToolMode::Text || state_.LeftHeld ||
      state_.RememberedMode || (DrawsCorners(m) && TrackBeingDrawn()))
    return {};
  state_.RememberedMode = m;
  // The cutout state is kept so that SpaceUp restores Zone mode with or without cutout as before.
  rememberedCutout_ = CutoutDown();
  spaceZoom_ = true;
  EnterMode(ToolMode::Zoom, false);
  return Finish();
}

TEditorResponse TEditor::SpaceUp() {
  if (!state_.RememberedMode) return {};
  const ToolMode back = *state_.RememberedMode;
  state_.RememberedMode.reset();
  EnterMode(back, rememberedCutout_);
  // spaceZoom_ is cleared only after EnterMode, so returning keeps the solder-mask view that
  // entering Zoom left untouched.
  spaceZoom_ = false;
  return Finish();
}

TEditorResponse TEditor::EndGesture() {
  tool_->Leave();
  EraseFeedback();
  panning_ = false;
  state_.OperationInProgress = false;
  state_.Moving = false;
  state_.LeftHeld = false;
  host_.ConfinePointer(false);
  return Finish();
}

TEditorResponse TEditor::ViewMoved() {
  if (!feedback_.Empty()) response_.FeedbackChanged = true;
  return Finish();
}

void TEditor::BoardReplaced() {
  tool_->Abandon();
  feedback_.Clear();
  index_.Invalidate();
  panning_ = false;
  state_.LeftHeld = false;
  state_.OperationInProgress = false;
  state_.Moving = false;
  state_.HoveredPad = state_.PendingPad = state_.HoveredElement = -1;
  DropLiveMarkers();
  // Anything gathered for the old board is discarded: the next Finish reports only later inputs.
  response_ = TEditorResponse{};
}

TKeyContext TEditor::KeyContext() const {
  TKeyContext c;
  c.Mode = state_.Mode;
  c.Drawing = TrackBeingDrawn();
  c.DrawnCorners = std::max(0, tool_->DrawnCorners());
  c.BendMode = state_.BendMode;
  c.Sizes = sizes_;
  c.Grid = view_.Grid();
  c.AnySelected = project_.HasActiveBoard() && AnySelected(project_.ActiveBoard().Elemente);
  c.ThroughPadEnabled = ThroughPadEnabled();
  return c;
}

TEditorResponse TEditor::Key(TKey key, TModifiers modifiers) {
  // A busy tool sees the key first; if it takes the key, the drawing area records it as Ignored.
  if (tool_->Busy() && tool_->Key(key, modifiers)) {
    lastKeyAction_ = TKeyActionKind::Ignored;
    return Finish();
  }
  const TKeyAction a = DrawingAreaKeyAction(key, modifiers, KeyContext(), hotkeys_);
  lastKeyAction_ = a.Kind;
  // Keys that change elements end a gesture of the held button first.
  if (a.Kind == TKeyActionKind::MoveSelection || a.Kind == TKeyActionKind::Delete ||
      a.Kind == TKeyActionKind::ThroughPad)
    CancelHeldGesture();
  switch (a.Kind) {
    case TKeyActionKind::NotHandled:
    case TKeyActionKind::Ignored: break;
    case TKeyActionKind::SwitchMode:
      state_.RememberedMode.reset();
      spaceZoom_ = false;
      EnterMode(a.Mode, false);
      showPhotoView_ = a.ShowPhotoView;
      break;
    case TKeyActionKind::NextBendMode:
      state_.BendMode = a.BendMode;
      tool_->InputsChanged();
      break;
    case TKeyActionKind::ChangeSizes:
      sizes_ = a.Sizes;
      response_.SizesChanged = true;
      tool_->InputsChanged();
      break;
    case TKeyActionKind::MoveSelection:
      checkOutside_ = true;
      MoveSelection(a.Dx, a.Dy);
      break;
    case TKeyActionKind::Delete:
      // A Delete action may both drop the drawn element's last corner and delete the selection.
      if (a.RemoveLastCorner) tool_->RemoveLastCorner();
      if (a.DeleteSelection) RunCommand("delete");
      break;
    case TKeyActionKind::SetOriginAtMouse:
      if (lastEvent_ && view_.SetOriginAtClick(lastEvent_->Surface, modifiers.Ctrl)) ViewChangedByTool();
      break;
    case TKeyActionKind::SetActiveLayer:
      if (project_.SetActiveLayer(a.Layer)) {
        response_.LayersChanged = true;
        response_.RepaintAll = true;
      }
      break;
    case TKeyActionKind::ToggleLayerVisible:
      if (project_.ToggleLayerVisible(a.Layer)) {
        response_.LayersChanged = true;
        response_.RepaintAll = true;
        index_.Invalidate();
      }
      break;
    case TKeyActionKind::ThroughPad: RunCommand("through-pad"); break;
  }
  return Finish();
}

TEditorResponse TEditor::SizesEdited() {
  tool_->InputsChanged();
  return Finish();
}

void TEditor::MoveSelection(double dx, double dy) {
  if (!HasBoard() || !AnySelected(List())) return;
  // One transaction for all moved elements, so the move is one undo step and one report.
  auto change = Begin();
  for (std::size_t i = 0; i < change->List().size(); ++i)
    if (change->List()[i].Markiert) MoveElement(change->Modify(i), dx, dy);
  change->Commit();
}

bool TEditor::CommandEnabled(const std::string& name) const {
  if (!project_.HasActiveBoard()) return false;
  const TCommandLine line = FindEditorCommand(name);
  // The command table decides; a line with an unknown name is disabled.
  return line.Command && line.Command->Enabled(TCommandQuery(*this), line.Argument);
}

bool TEditor::ThroughPadEnabled() const {
  // Disabled while elements are selected but none is a pad on a copper layer.
  if (!project_.HasActiveBoard()) return true;
  bool selected = false;
  for (const TObjekt& e : project_.ActiveBoard().Elemente) {
    if (!e.Markiert) continue;
    // One selected pad on a copper layer enables it, whatever else is selected.
    if (IsPad(e) && IsCopperLayer(e.Layer)) return true;
    selected = true;
  }
  // With nothing selected it stays enabled.
  return !selected;
}

bool TEditor::RunCommand(const std::string& name) {
  const TCommandLine line = FindEditorCommand(name);
  // RunCommand does not check Enabled; Command does before calling it.
  if (!line.Command) return false;
  if (!line.Command->KeepsGesture) CancelHeldGesture();
  TCommandContext context(*this);
  line.Command->Run(context, line.Argument);
  return true;
}

TEditorResponse TEditor::Command(const std::string& name, bool* handled) {
  const TCommandLine line = FindEditorCommand(name);
  // Runs only with a board and an enabled command; checkOutside_ lets its commits count elements
  // left outside the board.
  if (HasBoard() && line.Command && line.Command->Enabled(TCommandQuery(*this), line.Argument)) {
    checkOutside_ = true;
    RunCommand(name);
  }
  // handled reports whether the name is known, even when the command was disabled and did not run.
  if (handled) *handled = line.Command != nullptr;
  return Finish();
}

}  // namespace corvane
