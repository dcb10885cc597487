/*
 * Holds the undo depth and the suppression switch, a scoped suppression, and TBoardChange, which
 * does each edit on a board's element list while recording it into one TUndoStep. Commit pushes
 * that step onto the board's undo stack, trimmed to the depth, and empties the redo stack. Cancel,
 * also run by the destructor while open, reverts the edits. Undo and Redo revert or apply the
 * newest step and move it to the other stack.
 */
#include "core/undo.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/element_ops.h"

namespace corvane {

void TUndoControl::SetUndoDepth(int depth) { depth_ = std::clamp(depth, kMinUndoDepth, kMaxUndoDepth); }

// The previous state is saved, so the destructor restores it and nested suppressions end
// correctly.
TUndoSuppression::TUndoSuppression(TUndoControl* control) : control_(control) {
  if (!control_) return;
  before_ = control_->Suppressed();
  control_->SetSuppressed(true);
}

TUndoSuppression::~TUndoSuppression() {
  if (control_) control_->SetSuppressed(before_);
}

TBoardChange::TBoardChange(TPlatine& board, const TUndoControl& control) : board_(board), control_(control) {}

TBoardChange::~TBoardChange() {
  if (open_) Cancel();
}

TObjekt& TBoardChange::Modify(std::size_t index) {
  // Recorded before the caller gets the reference, so the kept copy is the state before the
  // change.
  step_.RecordModify(board_.Elemente, index);
  return board_.Elemente[index];
}

TObjekt& TBoardChange::Append(std::unique_ptr<TObjekt> element) {
  return Insert(board_.Elemente.size(), std::move(element));
}

TObjekt& TBoardChange::Insert(std::size_t index, std::unique_ptr<TObjekt> element) {
  // The element is inserted first because RecordInsert reads its identity from the list.
  TObjekt& e = board_.Elemente.Insert(index, std::move(element));
  step_.RecordInsert(board_.Elemente, index);
  return e;
}

void TBoardChange::Adopt(std::size_t index) { step_.RecordInsert(board_.Elemente, index); }

// The element is taken out before the call, and the step owns it from then on.
void TBoardChange::Remove(std::size_t index) { step_.RecordRemove(index, board_.Elemente.Take(index)); }

void TBoardChange::Move(std::size_t from, std::size_t to) {
  board_.Elemente.Move(from, to);
  step_.RecordMove(board_.Elemente, from, to);
}

bool TBoardChange::Commit() {
  if (!open_) return false;
  open_ = false;
  // An empty or suppressed step is dropped, and the edits stay in the list.
  if (step_.empty() || control_.Suppressed()) return false;
  step_.EndRecording();
  TUndoStack& undo = board_.Undo;
  // One slot is left for the new step: at depth 50 with 50 steps the oldest is erased, and at
  // depth 1 every step is.
  const std::size_t keep = static_cast<std::size_t>(control_.UndoDepth()) - 1;
  if (undo.size() > keep) undo.erase(undo.begin(), undo.begin() + static_cast<std::ptrdiff_t>(undo.size() - keep));
  undo.push_back(std::move(step_));
  board_.Redo.clear();
  return true;
}

void TBoardChange::Cancel() {
  if (!open_) return;
  open_ = false;
  step_.Revert(board_.Elemente);
}

namespace {

void DeselectAll(ElementList& list) {
  for (TObjekt& e : list) e.Markiert = 0;
}

}  // namespace

bool Undo(TPlatine& board, bool trackBeingDrawn) {
  if (board.Undo.empty() || trackBeingDrawn) return false;
  // Reverted while still on the stack, then moved, so the step is ready for Apply.
  board.Undo.back().Revert(board.Elemente);
  board.Redo.push_back(std::move(board.Undo.back()));
  board.Undo.pop_back();
  DeselectAll(board.Elemente);
  return true;
}

bool Redo(TPlatine& board, bool trackBeingDrawn) {
  if (board.Redo.empty() || trackBeingDrawn) return false;
  board.Redo.back().Apply(board.Elemente);
  board.Undo.push_back(std::move(board.Redo.back()));
  board.Redo.pop_back();
  DeselectAll(board.Elemente);
  return true;
}

bool Undo(TProject& project, bool trackBeingDrawn) {
  if (!project.HasActiveBoard() || !Undo(project.ActiveBoard(), trackBeingDrawn)) return false;
  project.Modified = true;
  return true;
}

bool Redo(TProject& project, bool trackBeingDrawn) {
  if (!project.HasActiveBoard() || !Redo(project.ActiveBoard(), trackBeingDrawn)) return false;
  project.Modified = true;
  return true;
}

}  // namespace corvane
