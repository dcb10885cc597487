/*
 * Copies, deletes and snapshots elements while keeping the pads' connection lists consistent.
 * Copies are made one by one with CopyElement, then RemapReferences re-points their references
 * into the new list, and Kopiert is cleared on the source afterwards. Deletion first removes
 * references to the deleted pads from the pads that stay, then removes the elements themselves.
 */
#include "core/clipboard.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "core/element_ops.h"

namespace corvane {

namespace {

// Removes every connection to one of `gone` from the pads of the list.
void DropConnectionsTo(ElementList& list, const std::unordered_set<ObjRef>& gone) {
  // Only pads and SMD pads carry connection lists.
  for (TObjekt& e : list)
    if (IsAnyPad(e)) std::erase_if(e.Luftlinien, [&](ObjRef ref) { return gone.count(ref) != 0; });
}

bool AnySelected(const ElementList& list) {
  return std::any_of(list.begin(), list.end(), [](const TObjekt& e) { return e.Markiert != 0; });
}

}  // namespace

std::size_t CopySelection(ElementList& list, TZwischenablage& clipboard) {
  clipboard.Clear();
  // Every element starts this copy pass unmarked.
  for (TObjekt& e : list) e.Kopiert = 0;
  for (TObjekt& e : list) {
    if (!e.Markiert) continue;
    auto copy = std::make_unique<TObjekt>();
    CopyElement(e, *copy);
    clipboard.Add(std::move(copy));
  }
  RemapReferences(list, clipboard, 0);
  for (TObjekt& e : list) e.Kopiert = 0;
  return clipboard.size();
}

void DeleteElementAt(ElementList& list, std::size_t index) {
  if (index >= list.size()) return;
  TObjekt& e = list[index];
  // Only a pad can be in a connection list, so other kinds skip the scan; the element itself is
  // still in the list during that scan.
  if (IsAnyPad(e)) DropConnectionsTo(list, {e.Id()});
  FreeElement(list[index]);
  list.Erase(index);
}

std::size_t DeleteSelection(TBoardChange& change) {
  ElementList& list = change.List();
  // Nothing selected: the change is left untouched.
  if (!AnySelected(list)) return 0;
  std::unordered_set<ObjRef> gone;
  for (TObjekt& e : list)
    if (e.Markiert && IsAnyPad(e)) gone.insert(e.Id());
  if (!gone.empty()) {
    // Partners that stay lose their connections to the deleted pads.
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TObjekt& e = list[i];
      // Selected pads go away whole, and Modify is called only for pads that actually hold a
      // reference to a deleted pad.
      if (e.Markiert || !IsAnyPad(e)) continue;
      if (std::none_of(e.Luftlinien.begin(), e.Luftlinien.end(), [&](ObjRef r) { return gone.count(r) != 0; }))
        continue;
      std::erase_if(change.Modify(i).Luftlinien, [&](ObjRef ref) { return gone.count(ref) != 0; });
    }
  }
  // The removed elements stay whole in the undo step.
  return change.RemoveIf([](const TObjekt& e) { return e.Markiert != 0; });
}

std::size_t CutSelection(TBoardChange& change, TZwischenablage& clipboard) {
  // Copies first, as the deletion removes the very elements being copied.
  CopySelection(change.List(), clipboard);
  return DeleteSelection(change);
}

ElementList TakeSnapshot(ElementList& list) {
  ElementList snapshot;
  snapshot.Reserve(list.size());
  for (TObjekt& e : list) {
    auto copy = std::make_unique<TObjekt>();
    CopyElement(e, *copy);
    // Snapshot elements are unselected; the source keeps its selection.
    copy->Markiert = 0;
    snapshot.Add(std::move(copy));
  }
  RemapReferences(list, snapshot, 0);
  for (TObjekt& e : list) e.Kopiert = 0;
  return snapshot;
}

}  // namespace corvane
