/*
 * Helpers shared by the board readers. They check a read element, a header or a converted board
 * against the value rules, and read connection lists and autoroute links. These links refer to
 * elements by a file index that ids maps to an element reference; each index is checked against
 * the size of ids. TidyConnections then drops self-references and repeats from the connection
 * lists and makes pad-to-pad connections mutual.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "io/lay_format.h"
#include "io/lay_readers.h"
#include "io/value_checks.h"

namespace corvane {

bool CheckElement(LayParser& p, const TObjekt& e, std::size_t offset) {
  // A bad value is reported at the element's start offset, naming the field and the element's
  // kind.
  if (const char* field = FindBadElementValue(e, p.Version()))
    return p.FailAt(IoErrorKind::BadValue, field, offset, "kind " + std::to_string(e.Typ));
  return true;
}

bool CheckHeader(LayParser& p, const TPlatinenKopf& h, std::size_t offset) {
  if (const char* field = FindBadHeaderValue(h)) return p.FailAt(IoErrorKind::BadValue, field, offset);
  return true;
}

bool CheckConvertedBoard(LayParser& p, const ElementList& list, std::size_t boardOffset) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    p.SetElement(static_cast<long>(i));
    // The check uses the current version because the list now holds converted elements. Each
    // failure is reported at the board's offset, with the element index set just above.
    if (const char* field = FindBadElementValue(list[i], kLayVersionCurrent))
      return p.FailAt(IoErrorKind::BadValue, field, boardOffset, "after conversion");
  }
  p.SetElement(-1);
  return true;
}

bool ReadConnections(LayParser& p, const std::vector<ObjRef>& ids, TObjekt& e) {
  int32_t count = 0;
  // Each entry is a 4-byte index, so the count is bounded by the bytes left divided by 4.
  if (!p.Count<int32_t>(4, "Luftlinien", count, TCounted::Connections)) return false;
  e.Luftlinien.clear();
  e.Luftlinien.reserve(static_cast<std::size_t>(count));
  for (int32_t c = 0; c < count; ++c) {
    int32_t index = 0;
    const std::size_t at = p.In().Offset();
    if (!p.Get(index, "Luftlinien")) return false;
    // For example, with 10 ids, an index of 10 or of -1 fails.
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size())
      return p.FailAt(IoErrorKind::BadIndex, "Luftlinien", at, "index " + std::to_string(index));
    e.Luftlinien.push_back(ids[static_cast<std::size_t>(index)]);
  }
  return true;
}

void TidyConnections(ElementList& list) {
  const std::size_t n = list.size();
  // The positions of the pads each pad lists, sorted: partners[start[i]..start[i+1]).
  std::vector<std::size_t> start(n + 1, 0);
  std::vector<uint32_t> partners;
  std::vector<std::size_t> seenBy(n, 0);  // 1 + the position of the last list that named it
  // For each element, references to itself and repeats of an element already named in its own list
  // are dropped. References that IndexOf does not find in the list are kept unchanged.
  for (std::size_t i = 0; i < n; ++i) {
    TObjekt& e = list[i];
    std::vector<ObjRef>& links = e.Luftlinien;
    std::size_t kept = 0;
    for (ObjRef ref : links) {
      const long at = list.IndexOf(ref);
      if (at >= 0) {
        const auto j = static_cast<std::size_t>(at);
        // seenBy holds i + 1 so that its zero fill means "unseen" and needs no reset between
        // elements. For example, if list 2 names element 5 twice, the first is kept and seenBy[5]
        // becomes 3, so the second is skipped.
        if (j == i || seenBy[j] == i + 1) continue;
        seenBy[j] = i + 1;
        // Only pad-to-pad links are recorded, for the pass below that makes them mutual.
        if (IsAnyPad(e) && IsAnyPad(list[j])) partners.push_back(static_cast<uint32_t>(j));
      }
      links[kept++] = ref;
    }
    links.resize(kept);
    // Sorts only the range this element added, which gives the sorted ranges that binary_search
    // below needs.
    std::sort(partners.begin() + static_cast<std::ptrdiff_t>(start[i]), partners.end());
    start[i + 1] = partners.size();
  }
  // A pad its partner does not list is appended to the partner's list.
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t k = start[a]; k < start[a + 1]; ++k) {
      const uint32_t b = partners[k];
      const auto first = partners.begin() + static_cast<std::ptrdiff_t>(start[b]);
      const auto last = partners.begin() + static_cast<std::ptrdiff_t>(start[b + 1]);
      // For example, if pad 3 lists pad 7 but pad 7 does not list pad 3, pad 3's Id is appended to
      // pad 7's list. The appended entries are not added to partners, so this pass never reads
      // what it writes.
      if (!std::binary_search(first, last, static_cast<uint32_t>(a))) list[b].Luftlinien.push_back(list[a].Id());
    }
}

bool ReadAutorouteLinks(LayParser& p, ElementList& list, const std::vector<ObjRef>& ids) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    TObjekt& e = list[i];
    // Only elements with a nonzero Autoroute value have two link indices in the file, so this
    // value decides how many bytes are read.
    if (e.Autoroute == 0) continue;
    p.SetElement(static_cast<long>(i));
    ObjRef links[2] = {kNoRef, kNoRef};
    for (int k = 0; k < 2; ++k) {
      const char* field = k == 0 ? "RouteStart" : "RouteEnde";
      int32_t index = 0;
      const std::size_t at = p.In().Offset();
      if (!p.Get(index, field)) return false;
      // A negative index means no link and leaves kNoRef; only indices of 0 or more must lie
      // within ids.
      if (index >= 0 && static_cast<std::size_t>(index) >= ids.size())
        return p.FailAt(IoErrorKind::BadIndex, field, at, "index " + std::to_string(index));
      if (index >= 0) links[k] = ids[static_cast<std::size_t>(index)];
    }
    // Only tracks are autorouted; the links of any other kind are read past.
    if (e.Typ == otLeiterbahn) {
      e.RouteStart = links[0];
      e.RouteEnde = links[1];
    }
  }
  p.SetElement(-1);
  return true;
}

}  // namespace corvane
