#include "edit/copy_commands.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/objekt.h"
#include "edit/paste.h"
#include "edit/selection.h"
#include "geom/element_bounds.h"
#include "geom/element_create.h"

namespace corvane {

bool TileMakesCopies(const TTileParams& p) { return p.Row ? p.Count >= 2 : (p.Columns >= 2 || p.Rows >= 2); }

std::vector<TFloatPoint> TileOffsets(const TTileParams& p) {
  std::vector<TFloatPoint> offsets;
  auto add = [&](int column, int row) {
    offsets.push_back({static_cast<float>(column * p.Dx), static_cast<float>(-row * p.Dy)});
  };
  if (p.Row) {
    for (int b = 0; b < p.Count; ++b) add(b, b);
  } else {
    for (int r = 0; r < p.Rows; ++r)
      for (int c = 0; c < p.Columns; ++c) add(c, r);
  }
  return offsets;
}

namespace {

// The largest outermost group id of the list, counted on as ids are added:
// one more than it is what NewGroupId would answer. The list only grows by
// appended elements (and their new outermost ids) while it is kept, so each
// element is looked at once instead of the whole list per new id.
class TLargestGroupId {
 public:
  explicit TLargestGroupId(const ElementList& list) : largest_(NewGroupId(list) - 1) {}
  // Takes in the outermost ids of elements [first, last).
  void Take(const ElementList& list, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) largest_ = std::max(largest_, list[i].LastGroupId());
  }
  // NewGroupId of the list as it is now.
  int32_t Next() const { return largest_ + 1; }
  // The id Next() answered became the outermost id of some elements.
  void Used() { largest_ = Next(); }

 private:
  int32_t largest_;
};

// Appends a new outermost group id to elements [first, last) of the list
// unless they already share one (the grouping rule of pasting).
void GroupRange(ElementList& list, std::size_t first, std::size_t last, TLargestGroupId& largest) {
  if (last - first < 2) return;
  const int32_t outer = list[first].LastGroupId();
  bool shared = outer != 0;
  for (std::size_t i = first + 1; shared && i < last; ++i) shared = list[i].LastGroupId() == outer;
  if (shared) return;
  const int32_t id = largest.Next();
  for (std::size_t i = first; i < last; ++i) list[i].Gruppen.push_back(id);
  largest.Used();
}

}  // namespace

std::size_t TileSelection(TBoardChange& change, TZwischenablage& clipboard, const TTileParams& p) {
  ElementList& list = change.List();
  if (!TileMakesCopies(p) || !AnySelected(list)) return 0;
  CutSelection(change, clipboard);
  const std::size_t n = list.size();
  // Each copy is inserted as pasting inserts it: its group ids moved past
  // every id in use, connections among its elements kept, the group ids
  // compacted, its elements one group. Compacting once for all copies gives
  // the same groups as pasting them one by one, only numbered differently,
  // and saves a pass over the whole list per copy. For the same reason the
  // list is deselected once, room is made once, and the next free group id
  // is counted on rather than searched for: the command costs time in
  // proportion to the elements it makes.
  for (TObjekt& e : list) e.Markiert = 0;
  const std::vector<TFloatPoint> offsets = TileOffsets(p);
  list.Reserve(n + offsets.size() * clipboard.size());
  TLargestGroupId largest(list);
  std::vector<std::size_t> starts;
  starts.reserve(offsets.size() + 1);
  for (const TFloatPoint& d : offsets) {
    const std::size_t first = AppendMovedCopiesKeepingSelection(change, clipboard, d.x, d.y, largest.Next(), true);
    largest.Take(list, first, list.size());
    starts.push_back(first);
  }
  CompactGroupIds(change);
  starts.push_back(list.size());
  TLargestGroupId compacted(list);
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) GroupRange(list, starts[k], starts[k + 1], compacted);
  // The copies were inserted selected, the rest deselected above.
  GroupRange(list, n, list.size(), compacted);
  return list.size() - n;
}

std::size_t DeleteOutsideBoard(TBoardChange& change, int32_t width, int32_t height, const TLayerState& state) {
  ElementList& list = change.List();
  const TIntRect board{0, -height, width, 0};
  std::unordered_set<ObjRef> outside;
  std::unordered_set<ObjRef> pads;
  for (const TObjekt& e : list) {
    if (RectsMeet(ElementBounds(e, state), board)) continue;
    outside.insert(e.Id());
    if (IsAnyPad(e)) pads.insert(e.Id());
  }
  if (outside.empty()) return 0;
  if (!pads.empty()) {
    // Partners that stay lose their connections to the removed pads.
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TObjekt& e = list[i];
      if (outside.count(e.Id()) || !IsAnyPad(e)) continue;
      if (std::none_of(e.Luftlinien.begin(), e.Luftlinien.end(), [&](ObjRef r) { return pads.count(r) != 0; }))
        continue;
      std::erase_if(change.Modify(i).Luftlinien, [&](ObjRef r) { return pads.count(r) != 0; });
    }
  }
  return change.RemoveIf([&](const TObjekt& e) { return outside.count(e.Id()) != 0; });
}

bool CornerValid(const TObjekt& e, int k) {
  return (e.Typ == otLeiterbahn || e.Typ == otFlaeche) && k >= 0 && static_cast<std::size_t>(k) < e.Punkte.size();
}

bool CornerRemovable(const TObjekt& e) {
  return e.Typ == otLeiterbahn ? e.Punkte.size() > 2 : e.Typ == otFlaeche && e.Punkte.size() > 3;
}

bool TrackSplittable(const TObjekt& e, int k) {
  return e.Typ == otLeiterbahn && k > 0 && static_cast<std::size_t>(k) + 1 < e.Punkte.size();
}

TFloatPoint NewCornerBefore(const TObjekt& e, int k, const TGridSnap& snap) {
  const TFloatPoint c = e.Punkte[static_cast<std::size_t>(k)];
  if (k == 0) return snap({c.x - 254.0f, c.y + 254.0f});
  const TFloatPoint b = e.Punkte[static_cast<std::size_t>(k - 1)];
  return snap({(b.x + c.x) / 2, (b.y + c.y) / 2});
}

std::size_t SplitTrack(TBoardChange& change, std::size_t index, int k, int32_t clearance) {
  const TObjekt& old = change.List()[index];
  auto track = std::make_unique<TObjekt>(CreateTrack(LineWidth(old), old.Layer));
  track->Sperrflaeche = old.Sperrflaeche;
  track->Freistanz = clearance;
  // The corners after k go over from the end of the old track, last first;
  // corner k then ends both tracks.
  TObjekt& cut = change.Modify(index);
  const std::size_t keep = static_cast<std::size_t>(k) + 1;
  while (cut.Punkte.size() > keep) {
    track->Punkte.push_back(cut.Punkte.back());
    cut.Punkte.pop_back();
  }
  track->Punkte.push_back(cut.Punkte.back());
  change.Append(std::move(track));
  return change.List().size() - 1;
}

std::string FirstSelectedName(const ElementList& list) {
  for (const TObjekt& e : list)
    if (e.Markiert && !e.Name.empty()) return e.Name;
  return {};
}

std::string TrimmedName(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t NameSelection(TBoardChange& change, const std::string& name) {
  std::size_t n = 0;
  ElementList& list = change.List();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].Markiert || list[i].Name == name) continue;
    change.Modify(i).Name = name;
    ++n;
  }
  return n;
}

std::size_t ResetSolderMask(TBoardChange& change) {
  std::size_t n = 0;
  ElementList& list = change.List();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& e = list[i];
    const uint8_t wanted = IsAnyPad(e) && IsCopperLayer(e.Layer) ? 1 : 0;
    if (e.Loetstopp == wanted) continue;
    change.Modify(i).Loetstopp = wanted;
    ++n;
  }
  return n;
}

}  // namespace corvane
