/*
 * Parses a whole project file held in memory. It checks the 4-byte little-endian version word and
 * the file size, then passes a LayParser to the board reader for that version. Versions 0..2 hold
 * one board read by ReadBoardV0. Versions 3..5 hold a board count, the boards, and a trailer with
 * the active board index; version 3's trailer ends in 8 skipped bytes, and later versions add the
 * project info. The caller's TLayoutData receives the result only on success; any failure comes
 * back as the parser's first recorded IoError.
 */
#include "io/lay_parse.h"

#include <cstdint>
#include <utility>

#include "core/project.h"
#include "io/lay_format.h"
#include "io/lay_readers.h"

namespace corvane {

IoError CheckVersionWord(uint32_t word, const std::string& fileName, int& version) {
  const uint32_t d = word - kLayVersionBase;  // unsigned: words below the base wrap to large values
  IoError error;
  error.File = fileName;
  // For example, the base plus 3 gives d = 3 and version 3. A word one below the base wraps to the
  // largest uint32 value and ends in NotLayoutFile.
  if (d <= static_cast<uint32_t>(kLayVersionCurrent)) {
    version = static_cast<int>(d);
    return error;
  }
  // Values between the current version and the limit are taken as a later program's project, so
  // the version number is reported instead of calling the file foreign.
  if (d < kLayVersionNewerLimit) {
    error.Kind = IoErrorKind::NewerVersion;
    error.Version = static_cast<int>(d);
  } else {
    error.Kind = IoErrorKind::NotLayoutFile;
  }
  // The offset is 0 because the version word is the file's first item.
  error.Offset = 0;
  return error;
}

namespace {

bool ReadBoards(LayParser& p, TLayoutData& data) {
  int32_t count = 0;
  // Smallest board block: name, header and an element count.
  const std::size_t minBoard = (kBoardNameLength + 1) + (p.Version() == 3 ? kHeaderSizeV3
                                                         : p.Version() == 4 ? kHeaderSizeV4
                                                                            : kBoardHeaderSize) + 4;
  const std::size_t at = p.In().Offset();
  // The board count is bounded by the bytes left divided by minBoard before anything is reserved,
  // and it is also added to the parser's board total.
  if (!p.Count<int32_t>(minBoard, "Platinen", count, TCounted::Boards)) return false;
  // At least one board is required, since ActiveBoard must index into the list.
  if (count < 1) return p.FailAt(IoErrorKind::BadValue, "Platinen", at, "no boards");
  data.Boards.reserve(static_cast<std::size_t>(count));
  for (int32_t b = 0; b < count; ++b) {
    // SetBoard also clears the element, so an error is attributed to this board and not to an
    // element of the previous one.
    p.SetBoard(b);
    TPlatine& board = data.Boards.emplace_back();
    // Versions 3 and 4 both go to ReadBoardV3.
    if (!(p.Version() == 5 ? ReadBoardV5(p, board) : ReadBoardV3(p, board))) return false;
  }
  // The board is cleared so that trailer errors are not attributed to the last board.
  p.SetBoard(-1);
  return true;
}

bool ReadTrailer(LayParser& p, TLayoutData& data) {
  // The offset is taken before the read, so a bad index is reported at the position where it
  // starts.
  const std::size_t at = p.In().Offset();
  if (!p.Get(data.ActiveBoard, "ActiveBoard")) return false;
  if (data.ActiveBoard < 0 || static_cast<std::size_t>(data.ActiveBoard) >= data.Boards.size())
    return p.FailAt(IoErrorKind::BadIndex, "ActiveBoard", at, "index " + std::to_string(data.ActiveBoard));
  // A version 3 file has no project info; its trailer ends with 8 bytes that are consumed and not
  // used.
  if (p.Version() == 3) {
    const uint8_t* unused = nullptr;
    return p.Take(8, "ActiveBoard", unused);
  }
  // The && chain stops at the first field that fails, and the parser keeps that field's error.
  return p.ShortString(kProjectInfoFieldLength, data.Info.Title, "Title") &&
         p.ShortString(kProjectInfoFieldLength, data.Info.Author, "Author") &&
         p.ShortString(kProjectInfoFieldLength, data.Info.Company, "Company") &&
         p.LongString(data.Info.Comment, p.Limits().CommentLength, "Comment");
}

}  // namespace

IoError ParseLayout(std::span<const uint8_t> bytes, const std::string& fileName, int language, TLayoutData& out,
                    const TReadLimits& limits) {
  // Cleared first so that out is empty after every early return below.
  out = TLayoutData{};
  uint32_t word = 0;
  int version = -1;
  if (bytes.size() < 4) {
    IoError error;
    error.Kind = IoErrorKind::NotLayoutFile;
    error.File = fileName;
    error.Offset = 0;
    error.Field = "Version";
    return error;
  }
  word = GetLE<uint32_t>(bytes.data());
  if (IoError error = CheckVersionWord(word, fileName, version); !error.ok()) return error;
  // The size is checked after the version, so a foreign file reports NotLayoutFile rather than a
  // size error.
  if (IoError error = CheckFileSize(bytes.size(), fileName, limits); !error.ok()) return error;

  LayParser p(bytes, fileName, version, limits);
  // Steps past the version word, which has already been decoded.
  p.In().Take(4);
  TLayoutData data;
  data.Version = version;
  bool ok = false;
  if (version <= 2) {
    p.SetBoard(0);
    TPlatine& board = data.Boards.emplace_back();
    // Files of these versions store no board name, so the single board gets the first default name
    // in the requested language.
    board.Name = NewBoardName(1, language);
    ok = ReadBoardV0(p, board);
    data.ActiveBoard = 0;
  } else {
    ok = ReadBoards(p, data) && ReadTrailer(p, data);
  }
  if (!ok) return p.Error();
  // Moved only after every read has succeeded.
  out = std::move(data);
  return IoError{};
}

}  // namespace corvane
