#pragma once
// Undo and redo: every changing command records what it changes as one undo
// step of the active board (TBoardChange); undo and redo revert and apply the
// newest step of the board's undo or redo stack.

#include <cstddef>

#include "core/board.h"
#include "core/element_list.h"
#include "core/project.h"
#include "core/undo_step.h"

namespace corvane {

inline constexpr int kMinUndoDepth = 1;
inline constexpr int kMaxUndoDepth = 50;
inline constexpr int kDefaultUndoDepth = 50;

// The undo depth and the suppression switch, owned by the main window and
// handed to every operation that may record an undo step.
class TUndoControl {
 public:
  // Number of undo steps kept, 1..50 (values outside are clamped).
  int UndoDepth() const { return depth_; }
  void SetUndoDepth(int depth);

  // While suppressed, changes record no undo step (board switching, board
  // copying, the conversion of font texts).
  bool Suppressed() const { return suppressed_; }
  void SetSuppressed(bool on) { suppressed_ = on; }

 private:
  int depth_ = kDefaultUndoDepth;
  bool suppressed_ = false;
};

// Suppresses undo steps for its lifetime and restores the previous state
// afterwards, so suppressing sections may nest. A null control does nothing.
class TUndoSuppression {
 public:
  explicit TUndoSuppression(TUndoControl* control);
  ~TUndoSuppression();
  TUndoSuppression(const TUndoSuppression&) = delete;
  TUndoSuppression& operator=(const TUndoSuppression&) = delete;

 private:
  TUndoControl* control_;
  bool before_ = false;
};

// One command's change of a board's element list: every change goes through
// it, so that it can be committed as one undo step (oldest steps dropped to
// the undo depth, the redo stack emptied) or cancelled (the list as before,
// both stacks untouched). While suppressed, a commit keeps the changes but
// records no step. Destroyed while open, it cancels.
class TBoardChange {
 public:
  TBoardChange(TPlatine& board, const TUndoControl& control);
  ~TBoardChange();
  TBoardChange(const TBoardChange&) = delete;
  TBoardChange& operator=(const TBoardChange&) = delete;

  TPlatine& Board() { return board_; }
  ElementList& List() { return board_.Elemente; }
  const ElementList& List() const { return board_.Elemente; }
  bool Open() const { return open_; }
  // Whether anything was changed so far.
  bool Changed() const { return !step_.empty(); }
  // What the change touched so far (TUndoStep::Touched).
  std::vector<TUndoStep::TTouched> Touched() const { return step_.Touched(board_.Elemente); }

  // The element at `index`, to be changed in place.
  TObjekt& Modify(std::size_t index);
  TObjekt& Append(std::unique_ptr<TObjekt> element);
  TObjekt& Insert(std::size_t index, std::unique_ptr<TObjekt> element);
  // The element at `index`, put into the list earlier by a change that
  // recorded no step (a track while it is drawn), is recorded as inserted by
  // this change: undoing the step takes it out, cancelling the change too.
  void Adopt(std::size_t index);
  // Takes the element out of the list (the step keeps it for undo).
  void Remove(std::size_t index);
  // Takes out every element for which pred holds, in one pass.
  template <typename Pred>
  std::size_t RemoveIf(Pred pred) {
    ElementList::TTaken taken = board_.Elemente.TakeIf(pred);
    const std::size_t n = taken.size();
    step_.RecordRemoveMany(std::move(taken));
    return n;
  }
  // The element at `from` ends up at `to`.
  void Move(std::size_t from, std::size_t to);

  // Ends the change. Returns whether an undo step was recorded (false when
  // nothing changed or undo steps are suppressed).
  bool Commit();
  // Puts the list back as it was before the change.
  void Cancel();
  // Ends the change without touching the board again (it may be gone): no
  // step is recorded and nothing is put back.
  void Abandon() { open_ = false; }

 private:
  TPlatine& board_;
  const TUndoControl& control_;
  TUndoStep step_;
  bool open_ = true;
};

// Ignored (false) while the stack is empty or a track is being drawn.
// Otherwise the newest step of the stack is undone (redone) and moves to the
// other stack; nothing is selected afterwards. Redo puts the step onto the
// undo stack without the depth check.
bool Undo(TPlatine& board, bool trackBeingDrawn);
bool Redo(TPlatine& board, bool trackBeingDrawn);

// The same on the project's active board. An undo or redo marks the project
// modified, since the list then differs from what was last saved.
bool Undo(TProject& project, bool trackBeingDrawn);
bool Redo(TProject& project, bool trackBeingDrawn);

}  // namespace corvane
