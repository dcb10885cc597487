/*
 * Records one command's changes in order. Revert walks them backwards and Apply walks them
 * forwards, each leaving the step ready for the other. Modify swaps contents between the live
 * element and the held copy, so the same copy holds the other version each time. Insert and Remove
 * move ownership of an element between the list and `Held`. RemoveMany keeps its taken elements
 * and, after Revert, their positions.
 */
#include "core/undo_step.h"

#include <algorithm>
#include <utility>

namespace corvane {

void TUndoStep::RecordModify(const ElementList& list, std::size_t index) {
  const TObjekt& e = list[index];
  // Only the first modify per identity keeps a copy. An element the step inserted is already in
  // `recorded_`, so modifying it records nothing.
  if (!recorded_.insert(e.Id()).second) return;
  // A plain copy: every field as it is (a copy gets its own identity, which
  // is never used: contents are swapped, identities stay).
  changes_.push_back({TKind::Modify, index, 0, e.Id(), std::make_unique<TObjekt>(e), {}, {}});
}

void TUndoStep::RecordInsert(const ElementList& list, std::size_t index) {
  recorded_.insert(list[index].Id());
  changes_.push_back({TKind::Insert, index, 0, list[index].Id(), nullptr, {}, {}});
}

void TUndoStep::RecordRemove(std::size_t index, std::unique_ptr<TObjekt> removed) {
  const ObjRef id = removed->Id();
  changes_.push_back({TKind::Remove, index, 0, id, std::move(removed), {}, {}});
}

void TUndoStep::RecordRemoveMany(ElementList::TTaken removed) {
  if (removed.empty()) return;
  changes_.push_back({TKind::RemoveMany, 0, 0, kNoRef, nullptr, std::move(removed), {}});
}

void TUndoStep::RecordMove(const ElementList& list, std::size_t from, std::size_t to) {
  // No-op moves are skipped. The identity is read at `to`, after the move.
  if (from != to && to < list.size()) changes_.push_back({TKind::Move, from, to, list[to].Id(), nullptr, {}, {}});
}

std::vector<TUndoStep::TTouched> TUndoStep::Touched(const ElementList& list) const {
  std::vector<TTouched> touched;
  for (const TChange& c : changes_) {
    switch (c.Kind) {
      case TKind::Modify: touched.push_back({c.Held.get(), list.Find(c.Id)}); break;
      case TKind::Insert:
      case TKind::Move: touched.push_back({nullptr, list.Find(c.Id)}); break;
      case TKind::Remove: touched.push_back({c.Held.get(), nullptr}); break;
      case TKind::RemoveMany:
        for (const auto& taken : c.HeldMany) touched.push_back({taken.second.get(), nullptr});
        break;
    }
  }
  return touched;
}

// Swapping with an empty set releases the buckets, which clear() may keep.
void TUndoStep::EndRecording() { std::unordered_set<ObjRef>().swap(recorded_); }

void TUndoStep::Swap(ElementList& list, TChange& c) {
  // Changes are undone and redone in order, so the position is exact; the
  // identity check guards against lists changed behind the step's back.
  TObjekt* live = c.Index < list.size() && list[c.Index].Id() == c.Id ? &list[c.Index] : list.Find(c.Id);
  if (live) SwapContents(*live, *c.Held);
}

void TUndoStep::ApplyRemoveMany(ElementList& list, TChange& c) {
  // The positions are kept from the last Revert: take those again.
  std::vector<std::size_t> positions = std::move(c.Positions);
  std::size_t next = 0;
  std::size_t at = 0;
  // The predicate counts its calls in `at` and takes an element when the count equals the next
  // position. With positions {1,3}, the second and fourth calls take.
  c.HeldMany = list.TakeIf([&](const TObjekt&) {
    const bool take = next < positions.size() && positions[next] == at;
    if (take) ++next;
    ++at;
    return take;
  });
}

void TUndoStep::Revert(ElementList& list) {
  // Changes are undone newest first, so each index refers to the list as it was when that change
  // was recorded.
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
    TChange& c = *it;
    switch (c.Kind) {
      case TKind::Modify: Swap(list, c); break;
      case TKind::Insert:
        if (c.Index < list.size()) c.Held = list.Take(c.Index);
        break;
      case TKind::Remove:
        // The index is clamped, so a shorter list gets the element appended.
        if (c.Held) list.Insert(std::min(c.Index, list.size()), std::move(c.Held));
        break;
      case TKind::RemoveMany:
        c.Positions.clear();
        // Positions are saved before PutBack empties `HeldMany`, so Apply can take the same
        // elements again.
        for (const auto& taken : c.HeldMany) c.Positions.push_back(taken.first);
        list.PutBack(std::move(c.HeldMany));
        c.HeldMany.clear();
        break;
      case TKind::Move:
        if (c.Index < list.size() && c.To < list.size()) list.Move(c.To, c.Index);
        break;
    }
  }
}

void TUndoStep::Apply(ElementList& list) {
  for (TChange& c : changes_) {
    switch (c.Kind) {
      case TKind::Modify: Swap(list, c); break;
      case TKind::Insert:
        if (c.Held) list.Insert(std::min(c.Index, list.size()), std::move(c.Held));
        break;
      case TKind::Remove:
        if (c.Index < list.size()) c.Held = list.Take(c.Index);
        break;
      case TKind::RemoveMany: ApplyRemoveMany(list, c); break;
      case TKind::Move:
        if (c.Index < list.size() && c.To < list.size()) list.Move(c.Index, c.To);
        break;
    }
  }
}

namespace {

// An estimate: the object size plus the capacities of its lists and strings, adding its strokes
// recursively.
std::size_t ElementBytes(const TObjekt& e) {
  std::size_t n = sizeof(TObjekt) + e.Punkte.capacity() * sizeof(TFloatPoint) +
                  e.Gruppen.capacity() * sizeof(int32_t) + e.Luftlinien.capacity() * sizeof(ObjRef) +
                  e.DrcTreffer.capacity() * sizeof(ObjRef) + e.Text.capacity() + e.Name.capacity();
  for (const TObjekt& stroke : e.Striche) n += ElementBytes(stroke);
  return n;
}

}  // namespace

std::size_t TUndoStep::MemoryBytes() const {
  std::size_t n = changes_.capacity() * sizeof(TChange);
  for (const TChange& c : changes_) {
    if (c.Held) n += ElementBytes(*c.Held);
    n += c.HeldMany.capacity() * sizeof(c.HeldMany[0]) + c.Positions.capacity() * sizeof(std::size_t);
    for (const auto& taken : c.HeldMany) n += ElementBytes(*taken.second);
  }
  return n;
}

}  // namespace corvane
