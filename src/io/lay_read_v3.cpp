// Reader of version-3 and version-4 boards.
#include <vector>

#include "core/disk_image.h"
#include "io/board_cleanup.h"
#include "io/lay_format.h"
#include "io/lay_readers.h"
#include "io/old_records.h"
#include "io/old_versions.h"

namespace corvane {

namespace {

// Points of two i32, converted to Single.
bool ReadIntPoints(LayParser& p, std::vector<TFloatPoint>& points) {
  // 8 is the smallest size of one point, two i32 values, which Count checks the count against.
  int32_t count = 0;
  if (!p.Count<int32_t>(8, "Punkte", count, TCounted::Points)) return false;
  points.resize(static_cast<std::size_t>(count));
  for (TFloatPoint& pt : points) {
    int32_t x = 0, y = 0;
    if (!p.Get(x, "Punkte") || !p.Get(y, "Punkte")) return false;
    // The whole-number coordinates become floats, so a stored 1500 reads as 1500.0f.
    pt = {static_cast<float>(x), static_cast<float>(y)};
  }
  return true;
}

bool ReadStrokesV4(LayParser& p, TObjekt& text) {
  int32_t count = 0;
  // Each stroke needs at least the V4 record plus its i32 point count.
  if (!p.Count<int32_t>(kRecordSizeV4 + 4, "Striche", count, TCounted::Elements)) return false;
  text.Striche.resize(static_cast<std::size_t>(count));
  for (TObjekt& stroke : text.Striche) {
    const uint8_t* record = nullptr;
    if (!p.Take(kRecordSizeV4, "Striche", record)) return false;
    ConvertRecordV4(record, stroke);
    // Whatever ConvertRecordV4 set in Markiert is overwritten with 0, so no stroke is loaded
    // selected.
    stroke.Markiert = 0;
    if (!ReadIntPoints(p, stroke.Punkte)) return false;
  }
  return true;
}

}  // namespace

bool ReadElementV3(LayParser& p, TObjekt& e) {
  // Any version other than 4 is read with the version-3 layout.
  const bool v4 = p.Version() == 4;
  // The start offset is kept for the error reports below and for CheckElement.
  const std::size_t at = p.In().Offset();
  const uint8_t* record = nullptr;
  if (!p.Take(v4 ? kRecordSizeV4 : kRecordSizeV3, "Typ", record)) return false;
  if (v4) {
    ConvertRecordV4(record, e);
    // Version 4 stores Text after the record as a long string. In version 3 it lies inside the
    // record, and a too-long text there is reported 24 bytes into the record.
    if (!p.LongString(e.Text, kElementStringLength, "Text")) return false;
  } else if (!ConvertRecordV3(record, e)) {
    return p.FailAt(IoErrorKind::StringTooLong, "Text", at + 24);
  }
  int32_t groups = 0;
  // Each group id is a 4-byte i32.
  if (!p.Count<int32_t>(4, "Gruppen", groups, TCounted::Groups)) return false;
  e.Gruppen.resize(static_cast<std::size_t>(groups));
  for (int32_t& id : e.Gruppen)
    if (!p.Get(id, "Gruppen")) return false;
  // In these versions only zones and tracks carry points in the file.
  if ((e.Typ == otFlaeche || e.Typ == otLeiterbahn) && !ReadIntPoints(p, e.Punkte)) return false;
  // Text strokes exist in the file only in version 4.
  if (v4 && e.Typ == otText && !ReadStrokesV4(p, e)) return false;
  // A pad's twin index is read into Partner, after its points and strokes.
  if (e.Typ == otLoetauge && !p.Get(e.Partner, "Partner")) return false;
  // Checking happens only after the whole block is read, and errors are reported at the block's
  // start offset.
  return CheckElement(p, e, at);
}

namespace {

bool ReadHeader(LayParser& p, TPlatinenKopf& h) {
  const bool v4 = p.Version() == 4;
  const std::size_t at = p.In().Offset();
  const uint8_t* old = nullptr;
  // The header size depends on the version.
  if (!p.Take(v4 ? kHeaderSizeV4 : kHeaderSizeV3, "TPlatinenKopf", old)) return false;
  BoardHeaderImage image{};
  if (!v4)
    image = ConvertHeaderV3(old);
  else if (!ConvertHeaderV4(old, image))
    return p.FailAt(IoErrorKind::BadValue, "UrsprungX", at + 482);
  if (!DecodeBoardHeader(image.data(), h))
    return p.FailAt(IoErrorKind::StringTooLong, old[48] > kTemplateNameLength ? "Vorlage1Datei" : "Vorlage2Datei",
                    at);
  return CheckHeader(p, h, at);
}

}  // namespace

bool ReadBoardV3(LayParser& p, TPlatine& board) {
  const bool v4 = p.Version() == 4;
  // The board's start offset is what CheckConvertedBoard reports against.
  const std::size_t boardAt = p.In().Offset();
  if (!p.ShortString(kBoardNameLength, board.Name, "Name")) return false;
  if (!ReadHeader(p, board.Kopf)) return false;

  int32_t count = 0;
  // Smallest element block: the record, (version 4: an empty text,) no groups.
  const std::size_t minElement = v4 ? kRecordSizeV4 + 8 : kRecordSizeV3 + 4;
  if (!p.Count<int32_t>(minElement, "Elemente", count, TCounted::Elements)) return false;
  ElementList& list = board.Elemente;
  list.Reserve(static_cast<std::size_t>(count));
  // Connections and autoroute links hold file indices, so the references of every element are
  // collected before any list is read; an index may point forward.
  std::vector<ObjRef> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // The element index gives errors their context. SetElement(-1) below clears it again.
    p.SetElement(i);
    TObjekt& e = list.Add(TObjekt{});
    if (!ReadElementV3(p, e)) return false;
    ids.push_back(e.Id());
  }
  // Connection lists: version 3 stores them for pads, version 4 for pads and SMD pads.
  for (std::size_t i = 0; i < list.size(); ++i) {
    TObjekt& e = list[i];
    if (!(IsPad(e) || (v4 && IsSmdPad(e)))) continue;
    p.SetElement(static_cast<long>(i));
    if (!ReadConnections(p, ids, e)) return false;
  }
  // Only version 4 has an autoroute block here.
  if (v4 && !ReadAutorouteLinks(p, list, ids)) return false;
  p.SetElement(-1);

  // These steps run in order: defaults first, then the side swap, then MergeTwinPads ahead of
  // TidyConnections, which relies on the merged pads, and CleanUpBoard last.
  ApplyOldVersionDefaults(list, p.Version());
  if (!v4) SwapCopperSides(list);
  MergeTwinPads(list);
  TidyConnections(list);
  MigrateOldElements(list);
  CleanUpBoard(list);
  // For version 3 only, the header's MasseAn entries for lyC1 and lyC2 are exchanged, as
  // SwapCopperSides does for the elements.
  if (!v4) std::swap(board.Kopf.MasseAn[lyC1 - 1], board.Kopf.MasseAn[lyC2 - 1]);
  // The points made by the conversions are checked, with errors reported at the board's start.
  return CheckConvertedBoard(p, list, boardAt);
}

}  // namespace corvane
