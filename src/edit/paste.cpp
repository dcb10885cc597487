/*
 * Inserts moved copies of a list into the board within a TBoardChange and builds pasting on it.
 * The copies get offset group ids, then the board's ids are compacted with the old ids recorded
 * for undo, the copies grouped and the repaint area computed.
 */
#include "edit/paste.h"

#include <memory>
#include <vector>
#include <utility>

#include "core/element_ops.h"
#include "core/grouping.h"
#include "geom/element_bounds.h"
#include "geom/transforms.h"
#include "io/board_cleanup.h"

namespace corvane {

std::size_t AppendMovedCopies(TBoardChange& change, ElementList& source, double dx, double dy, int32_t groupOffset,
                              bool clearAltGruppe) {
  for (TObjekt& e : change.List()) e.Markiert = 0;
  return AppendMovedCopiesKeepingSelection(change, source, dx, dy, groupOffset, clearAltGruppe);
}

std::size_t AppendMovedCopiesKeepingSelection(TBoardChange& change, ElementList& source, double dx, double dy,
                                              int32_t groupOffset, bool clearAltGruppe) {
  ElementList& list = change.List();
  const std::size_t first = list.size();
  list.Reserve(first + source.size());
  for (TObjekt& e : source) {
    auto copy = std::make_unique<TObjekt>();
    CopyElement(e, *copy);
    MoveElement(*copy, dx, dy);
    copy->Markiert = 1;
    if (clearAltGruppe) copy->AltGruppe = 0;
    for (int32_t& id : copy->Gruppen) id += groupOffset;
    change.Append(std::move(copy));
  }
  // Runs after all copies exist, so a reference from an early copy to a later one can be
  // re-pointed.
  RemapReferences(source, list, first);
  for (TObjekt& e : source) e.Kopiert = 0;
  return first;
}

void CompactGroupIds(TBoardChange& change) {
  ElementList& list = change.List();
  std::vector<std::vector<int32_t>> before(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) before[i] = list[i].Gruppen;
  CompactGroupIds(list);
  // Elements whose ids changed are recorded as they were, then take the new ids.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each changed element gets its old ids back before Modify, so the change records the old
    // state; the new ids go into what Modify returns.
    if (list[i].Gruppen == before[i]) continue;
    std::vector<int32_t> now = std::move(list[i].Gruppen);
    list[i].Gruppen = std::move(before[i]);
    change.Modify(i).Gruppen = std::move(now);
  }
}

TPasteResult PasteClipboard(TBoardChange& change, TZwischenablage& clipboard, double dx, double dy,
                            const TLayerState& state) {
  TPasteResult result;
  if (clipboard.empty()) return result;
  ElementList& list = change.List();
  // Taken before anything is appended, so it depends only on the board's existing ids.
  const int32_t g = NewGroupId(list);
  result.First = AppendMovedCopies(change, clipboard, dx, dy, g, true);
  result.Count = clipboard.size();
  CompactGroupIds(change);
  // Only the inserted elements are selected, and the step inserted them.
  GroupSelection(list);
  // Includes the partners of inserted pads, whose connections end at the moved pads.
  result.Area = SelectionAreaWithPartners(list, state);
  return result;
}

std::optional<TIntRect> SelectionAreaWithPartners(const ElementList& list, const TLayerState& state) {
  std::optional<TIntRect> area;
  auto add = [&](const TObjekt& e) {
    const TIntRect r = ElementBounds(e, state);
    area = area ? UnionRect(*area, r) : r;
  };
  for (const TObjekt& e : list) {
    if (!e.Markiert) continue;
    add(e);
    if (!IsAnyPad(e)) continue;
    // References that Find does not resolve are skipped.
    for (ObjRef ref : e.Luftlinien)
      if (const TObjekt* partner = list.Find(ref)) add(*partner);
  }
  return area;
}

}  // namespace corvane
