/*
 * Gives a tool access to the editor it runs in. Each method forwards to one editor member or call,
 * and the context holds nothing but the editor reference. Reads return the editor's objects,
 * mostly by reference, so a tool's writes through List, MutableState or MutableFeedback act on the
 * editor at once. Calls such as FeedbackChanged, SelectionChanged and CheckOutsideBoard only set
 * flags on the editor; the editor reads those flags after the current input.
 */
#include "edit/tool_context.h"

#include "edit/editor.h"

namespace corvane {

bool TToolContext::HasBoard() const { return editor_.HasBoard(); }
TProject& TToolContext::Project() { return editor_.project_; }
ElementList& TToolContext::List() { return editor_.List(); }
// Returned by value, so the copy does not follow later layer changes.
TLayerState TToolContext::Layers() const { return editor_.Layers(); }
TBoardView& TToolContext::View() { return editor_.view_; }
TEditorHost& TToolContext::Host() { return editor_.host_; }
TZwischenablage& TToolContext::Clipboard() { return editor_.clipboard_; }
TElementIndex& TToolContext::Index() { return editor_.index_; }
const TEditorOptions& TToolContext::Options() const { return editor_.options_; }
const TToolSizes& TToolContext::Sizes() const { return editor_.sizes_; }
int32_t TToolContext::Clearance() const { return editor_.clearance_; }
const TInteractionState& TToolContext::State() const { return editor_.state_; }
const TFeedback& TToolContext::Feedback() const { return editor_.feedback_; }
// The mode is read from the interaction state, the same one that MutableState hands out.
ToolMode TToolContext::Mode() const { return editor_.state_.Mode; }
bool TToolContext::CutoutDown() const { return editor_.CutoutDown(); }
bool TToolContext::PropertiesShown() const { return editor_.propertiesShown_; }
bool TToolContext::ThroughPad() const { return editor_.throughPad_; }
int32_t TToolContext::RouteWidth() const { return editor_.routeWidth_; }
int32_t TToolContext::RouteDistance() const { return editor_.routeDistance_; }
// Returns an index into List(), or a negative value when nothing is hit, as the tools test it.
long TToolContext::Pick(TFloatPoint world, bool copperOnly) { return editor_.Pick(world, copperOnly); }

// Changes to the board go through the returned transaction. Its Commit makes them one step, and
// with recordUndo false no undo step is kept.
std::unique_ptr<TEditTransaction> TToolContext::Begin(bool recordUndo) { return editor_.Begin(recordUndo); }
// Only the flag is set here; the check itself runs in the editor on the commits of this input.
void TToolContext::CheckOutsideBoard() { editor_.checkOutside_ = true; }
void TToolContext::MoveSelection(double dx, double dy) { editor_.MoveSelection(dx, dy); }
TInteractionState& TToolContext::MutableState() { return editor_.state_; }
TFeedback& TToolContext::MutableFeedback() { return editor_.feedback_; }
// Only the response flag is set; the erase and redraw happen later from the response.
void TToolContext::FeedbackChanged() { editor_.response_.FeedbackChanged = true; }
void TToolContext::EraseFeedback() { editor_.EraseFeedback(); }
std::vector<uint8_t> TToolContext::SelectionFlags() const { return editor_.SelectionFlags(); }
// Takes flags saved by SelectionFlags before a change, so the editor can compare them against the
// list as it is now.
void TToolContext::SelectionChangedFrom(const std::vector<uint8_t>& before) { editor_.SelectionChangedFrom(before); }
void TToolContext::SelectionChanged() { editor_.response_.SelectionChanged = true; }
TEditorResponse& TToolContext::Response() { return editor_.response_; }
void TToolContext::SetCoordinates(const TCoordinateDisplay& c) { editor_.SetCoordinates(c); }
void TToolContext::ViewChanged() { editor_.ViewChangedByTool(); }
// Mode switches from inside a tool always pass false as the second argument of EnterMode.
void TToolContext::SwitchMode(ToolMode mode) { editor_.EnterMode(mode, false); }
void TToolContext::RememberRightClick(TIntPoint surface) { editor_.lastRightClick_ = surface; }
void TToolContext::SetMenuNode(long element, int node) {
  editor_.menuElement_ = element;
  editor_.menuNode_ = node;
}
// The name is only stored; the command runs after the mouse event, when the editor works through
// its queue.
void TToolContext::QueueCommand(const std::string& name) { editor_.queuedCommands_.push_back(name); }
void TToolContext::SetRouteStatus(std::string status, const std::optional<TIntRect>& window) {
  editor_.SetRouteStatus(std::move(status), window);
}
int32_t TToolContext::TextCounter() const { return editor_.textCounter_; }
void TToolContext::SetTextCounter(int32_t n) { editor_.textCounter_ = n; }
TTextDialogParams& TToolContext::LastTextParams() { return editor_.lastTextParams_; }
TToolContext::TTextGenerator TToolContext::TextGenerator() const { return editor_.textGenerator_; }
// Returned by reference to the editor's member, so the caller sees any later replacement of it.
const TToolContext::TConnectionHover& TToolContext::ConnectionHover() const { return editor_.connectionHover_; }

}  // namespace corvane
