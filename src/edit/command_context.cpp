/*
 * Gives commands a narrow view of the editor's internals. TCommandQuery reads state through a
 * const editor for enable rules. TCommandContext adds mutable access and the editor actions a
 * command's run needs. Most members forward one-to-one to editor fields. ChangeSelection,
 * SwitchMode and HistoryRestored bundle several editor steps in a fixed order.
 */
#include "edit/command_context.h"

#include "edit/editor.h"
#include "edit/selection.h"
#include "edit/tool.h"

namespace corvane {

const TProject& TCommandQuery::Project() const { return editor_.project_; }
// Calls ActiveBoard unconditionally, so this needs an active board, as enable rules assume.
const TPlatine& TCommandQuery::Board() const { return editor_.project_.ActiveBoard(); }
const ElementList& TCommandQuery::List() const { return editor_.project_.ActiveBoard().Elemente; }
// The qualified name reaches the free function; unqualified, it would call this member again.
bool TCommandQuery::AnySelected() const { return corvane::AnySelected(List()); }
TLayerState TCommandQuery::Layers() const { return editor_.Layers(); }
ToolMode TCommandQuery::Mode() const { return editor_.state_.Mode; }
bool TCommandQuery::TrackBeingDrawn() const { return editor_.TrackBeingDrawn(); }
const TZwischenablage& TCommandQuery::Clipboard() const { return editor_.clipboard_; }
const TBoardView& TCommandQuery::View() const { return editor_.view_; }
bool TCommandQuery::ThroughPadEnabled() const { return editor_.ThroughPadEnabled(); }
long TCommandQuery::MenuElement() const { return editor_.menuElement_; }
int TCommandQuery::MenuNode() const { return editor_.menuNode_; }

// Both the base and the derived class hold the same editor. The base's reference is const, so the
// derived class keeps its own non-const one.
TCommandContext::TCommandContext(TEditor& editor) : TCommandQuery(editor), editor_(editor) {}

TProject& TCommandContext::Project() { return editor_.project_; }
ElementList& TCommandContext::List() { return editor_.List(); }
TBoardView& TCommandContext::View() { return editor_.view_; }
TZwischenablage& TCommandContext::Clipboard() { return editor_.clipboard_; }
TEditorHost& TCommandContext::Host() { return editor_.host_; }
TElementIndex& TCommandContext::Index() { return editor_.index_; }
TEditorResponse& TCommandContext::Response() { return editor_.response_; }
std::unique_ptr<TEditTransaction> TCommandContext::Begin(bool recordUndo) { return editor_.Begin(recordUndo); }

// Snapshot the flags before the change so the editor can compare afterwards and repaint only the
// elements whose flag changed. The order matters: the snapshot must precede `change`.
void TCommandContext::ChangeSelection(const std::function<void(ElementList&)>& change) {
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  change(editor_.List());
  editor_.SelectionChangedFrom(before);
}

// Resetting RememberedMode forgets a temporary Zoom mode, so it is not returned to afterwards.
// spaceZoom is cleared along with it.
void TCommandContext::SwitchMode(ToolMode mode, bool keepPhotoView, bool reenter) {
  if (!keepPhotoView) editor_.showPhotoView_ = false;
  editor_.state_.RememberedMode.reset();
  editor_.spaceZoom_ = false;
  // A mode that is already current is entered again only when `reenter` is set.
  if (reenter || editor_.state_.Mode != mode) editor_.EnterMode(mode, false);
}

void TCommandContext::ViewChanged() { editor_.ViewChangedByTool(); }
void TCommandContext::EraseFeedback() { editor_.EraseFeedback(); }

// The tool's Leave comes first so the gesture ends before the feedback it drew is erased.
void TCommandContext::HistoryRestored() {
  editor_.tool_->Leave();
  editor_.EraseFeedback();
  // The restored list no longer matches the element index, so the index must be rebuilt.
  editor_.index_.Invalidate();
  TEditorResponse& r = editor_.response_;
  // Everything may have changed, so every change flag of the response is raised.
  r.RepaintAll = true;
  r.ElementsChanged = true;
  r.ListChanged = true;
  r.SelectionChanged = true;
  // The markers belonged to the state left behind.
  editor_.DropLiveMarkers();
}

void TCommandContext::ToolInputsChanged() { editor_.tool_->InputsChanged(); }
void TCommandContext::Run(const std::string& name) { editor_.RunCommand(name); }

TToolSizes& TCommandContext::Sizes() { return editor_.sizes_; }
int32_t TCommandContext::Clearance() const { return editor_.clearance_; }
double TCommandContext::RotationAngle() const { return editor_.rotationAngle_; }
// A reference, so a command can toggle the through-pad mark in place. ToolInputsChanged then lets
// the mode follow.
bool& TCommandContext::ThroughPad() { return editor_.throughPad_; }
bool TCommandContext::PropertiesShown() const { return editor_.propertiesShown_; }
bool TCommandContext::SolderMaskView() const { return editor_.solderView_; }
TIntPoint TCommandContext::LastRightClick() const { return editor_.lastRightClick_; }

}  // namespace corvane
