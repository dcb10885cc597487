#pragma once
// TUndoStep: what one command changed in a board's element list. Each change
// holds the other state of what it touched (the element as it was before a
// change in place, a removed element, where an element was inserted), so a
// step costs memory in proportion to what the command changed, not to the
// board. Reverting a step undoes it and leaves it ready to be applied again
// (redo); applying it leaves it ready to be reverted again.

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/element_list.h"

namespace corvane {

class TUndoStep {
 public:
  TUndoStep() = default;
  TUndoStep(TUndoStep&&) noexcept = default;
  TUndoStep& operator=(TUndoStep&&) noexcept = default;

  bool empty() const { return changes_.empty(); }
  std::size_t ChangeCount() const { return changes_.size(); }

  // --- recording, while the command changes the list ---
  // Before the element at `index` is changed in place: keeps a copy of it as
  // it is now. Only the first call per element counts, and elements the step
  // inserted need none.
  void RecordModify(const ElementList& list, std::size_t index);
  // After an element was inserted at `index`.
  void RecordInsert(const ElementList& list, std::size_t index);
  // An element taken out of the list at `index`; the step keeps it.
  void RecordRemove(std::size_t index, std::unique_ptr<TObjekt> removed);
  // Elements taken out together (ElementList::TakeIf); the step keeps them.
  void RecordRemoveMany(ElementList::TTaken removed);
  // After the element at `from` was moved to `to` (ElementList::Move).
  void RecordMove(const ElementList& list, std::size_t from, std::size_t to);
  // Recording ends: the bookkeeping of what was recorded is released.
  void EndRecording();

  // While recording: for every change, the element as it was before the
  // step (nullptr for one the step inserted) and as it is in `list` now
  // (nullptr for one it removed). An element may appear more than once.
  struct TTouched {
    const TObjekt* Before;
    const TObjekt* After;
  };
  std::vector<TTouched> Touched(const ElementList& list) const;

  // Undoes the step on `list` (changes in reverse order).
  void Revert(ElementList& list);
  // Does the step again after Revert (changes in order).
  void Apply(ElementList& list);

  // Every element the step keeps out of the list (earlier versions, removed
  // or undone insertions): what renumbering the board's groups must reach too.
  template <typename F>
  void ForEachHeld(F f) {
    for (TChange& c : changes_) {
      if (c.Held) f(*c.Held);
      for (auto& taken : c.HeldMany) f(*taken.second);
    }
  }

  // Heap bytes the step holds (element copies with their lists), for memory
  // reports.
  std::size_t MemoryBytes() const;

 private:
  enum class TKind : uint8_t { Modify, Insert, Remove, RemoveMany, Move };
  struct TChange {
    TKind Kind;
    std::size_t Index;  // Modify, Insert, Remove: position; Move: from
    std::size_t To;     // Move: to
    ObjRef Id;          // Modify: the element changed in place
    // Modify: the other version of the element; Insert: the element while it
    // is out of the list (after Revert); Remove: the element while it is out
    // of the list (before Revert).
    std::unique_ptr<TObjekt> Held;
    // RemoveMany: the elements while they are out of the list, with their
    // positions (empty after Revert).
    ElementList::TTaken HeldMany;
    std::vector<std::size_t> Positions;  // RemoveMany after Revert: where they went back
  };

  void Swap(ElementList& list, TChange& c);
  static void ApplyRemoveMany(ElementList& list, TChange& c);

  std::vector<TChange> changes_;
  // While recording: elements already kept or inserted by this step.
  std::unordered_set<ObjRef> recorded_;
};

using TUndoStack = std::vector<TUndoStep>;

}  // namespace corvane
