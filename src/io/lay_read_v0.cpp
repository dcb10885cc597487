// Reader of the single board of version 0..2 files.
#include <vector>

#include "core/grouping.h"
#include "io/board_cleanup.h"
#include "io/lay_format.h"
#include "io/lay_readers.h"
#include "io/old_records.h"
#include "io/old_versions.h"

namespace corvane {

bool ReadElementV0(LayParser& p, TObjekt& e) {
  const std::size_t at = p.In().Offset();
  const uint8_t* record = nullptr;
  // The fixed-size record is taken whole first, so a short file fails with EndsEarly before any
  // conversion.
  if (!p.Take(kRecordSizeV0, "Typ", record)) return false;
  // A failed conversion is reported as a too-long Text, 14 bytes into the record.
  if (!ConvertRecordV0(record, e)) return p.FailAt(IoErrorKind::StringTooLong, "Text", at + 14);
  // Only version 2 stores group ids, as an i16 count followed by i16 values; the 2-byte minimum
  // bounds that count.
  if (p.Version() == 2) {
    int32_t groups = 0;
    if (!p.Count<int16_t>(2, "Gruppen", groups, TCounted::Groups)) return false;
    e.Gruppen.resize(static_cast<std::size_t>(groups));
    for (int32_t& id : e.Gruppen) {
      int16_t raw = 0;
      if (!p.Get(raw, "Gruppen")) return false;
      id = raw;
    }
  }
  // Only these two kinds carry points: an i16 count followed by i16 x,y pairs, 4 bytes each,
  // widened to float.
  if (e.Typ == otFlaeche || e.Typ == otLeiterbahn) {
    int32_t count = 0;
    if (!p.Count<int16_t>(4, "Punkte", count, TCounted::Points)) return false;
    e.Punkte.resize(static_cast<std::size_t>(count));
    for (TFloatPoint& pt : e.Punkte) {
      int16_t x = 0, y = 0;
      if (!p.Get(x, "Punkte") || !p.Get(y, "Punkte")) return false;
      pt = {static_cast<float>(x), static_cast<float>(y)};
    }
  }
  return CheckElement(p, e, at);
}

bool ReadBoardV0(LayParser& p, TPlatine& board) {
  const std::size_t at = p.In().Offset();  // the board starts with its size
  if (!p.Get(board.Kopf.Breite, "Breite") || !p.Get(board.Kopf.Hoehe, "Hoehe")) return false;
  // These files store no scroll position or origin, so all four start at 0.
  board.Kopf.ScrollX = 0;
  board.Kopf.ScrollY = 0;
  board.Kopf.UrsprungX = 0;
  board.Kopf.UrsprungY = 0;
  if (!CheckHeader(p, board.Kopf, at)) return false;

  int32_t count = 0;
  // In version 2, each record is followed by at least its 2-byte group count.
  const std::size_t minElement = kRecordSizeV0 + (p.Version() == 2 ? 2 : 0);
  if (!p.Count<int16_t>(minElement, "Elemente", count, TCounted::Elements)) return false;
  ElementList& list = board.Elemente;
  list.Reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    p.SetElement(i);
    if (!ReadElementV0(p, list.Add(TObjekt{}))) return false;
  }
  p.SetElement(-1);

  // The conversions run only after every element has been read, on the complete list.
  ApplyOldVersionDefaults(list, p.Version());
  SwapCopperSides(list);
  MigrateOldElements(list);
  CleanUpBoard(list);
  // The group conversion applies to version 1 files only.
  if (p.Version() == 1) ConvertVersion1Groups(list);
  // The converted board must satisfy the current version's value rules before it is accepted.
  return CheckConvertedBoard(p, list, at);
}

}  // namespace corvane
