#pragma once
// TEditTransaction: the one path every change of the shown board takes.
// Begin (construct), change the list through it, then Commit or Cancel. It
// records the undo step, marks the project modified and tells its listener
// which world areas changed (old and new places of every touched element and
// the rubber bands of touched pads), so that the element index, the board
// image and the command states follow without any command doing it by hand.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/project.h"
#include "core/undo.h"
#include "geom/int_point.h"

namespace corvane {

// What a finished change reports.
struct TBoardChangeReport {
  std::vector<TIntRect> Areas;  // world rectangles whose drawing changed
  bool ListChanged = false;     // elements added, removed or reordered
  std::vector<ObjRef> Changed;  // elements changed in place (still in the list)
  std::vector<ObjRef> Added;    // elements the change added (in the list when committed)
  bool StepRecorded = false;    // an undo step was recorded
  bool Committed = false;       // a commit, not a cancel
};

// Receives the report of every committed or cancelled change.
class TChangeListener {
 public:
  virtual ~TChangeListener() = default;
  virtual void BoardChanged(const TBoardChangeReport& report) = 0;
};

class TEditTransaction {
 public:
  // Begins a change of the project's active board, which must exist.
  TEditTransaction(TProject& project, const TUndoControl& undo, TChangeListener& listener);
  // Cancels when neither committed nor cancelled.
  ~TEditTransaction();
  TEditTransaction(const TEditTransaction&) = delete;
  TEditTransaction& operator=(const TEditTransaction&) = delete;

  ElementList& List() { return change_.List(); }
  // The recording change, for operations that take one (paste, delete, ...).
  TBoardChange& Change() { return change_; }
  bool Open() const { return change_.Open(); }
  bool Changed() const { return change_.Changed(); }

  TObjekt& Modify(std::size_t index) { return change_.Modify(index); }
  TObjekt& Append(std::unique_ptr<TObjekt> e) { return change_.Append(std::move(e)); }
  TObjekt& Insert(std::size_t index, std::unique_ptr<TObjekt> e) { return change_.Insert(index, std::move(e)); }
  void Remove(std::size_t index) { change_.Remove(index); }
  void Move(std::size_t from, std::size_t to) { change_.Move(from, to); }

  // Commits: the undo step (unless suppressed), the modified mark when
  // anything changed, the report. Returns whether anything changed.
  bool Commit();
  // Puts the list back; reports the areas to draw again; stacks untouched.
  void Cancel();
  // Ends the change without touching the board or reporting (the board was
  // replaced behind the change's back).
  void Abandon() { change_.Abandon(); }

 private:
  TBoardChangeReport Report();

  TProject& project_;
  TChangeListener& listener_;
  TBoardChange change_;
};

}  // namespace corvane
