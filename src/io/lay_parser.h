#pragma once
// LayParser: the reading context shared by the readers of every file version.
// It wraps the bounded cursor, remembers where reading is (board, element) and
// turns every failed read into an IoError naming the file, the item and the
// byte offset. Counts are checked against the bytes left before anything is
// allocated for them.

#include <cstdint>
#include <cstddef>
#include <span>
#include <string>

#include "io/byte_reader.h"
#include "io/io_error.h"

namespace corvane {

// Limits of what a project or macro file may hold. No real project comes
// near them (the largest boards the program is measured on have 100,000
// elements of a few points each); a file beyond one is refused with
// CountTooLarge (StringTooLong for the comment), its Field naming the item
// and its Detail the count and the limit, instead of taking minutes and
// gigabytes to open. Totals count every board of the file.
struct TReadLimits {
  std::size_t FileBytes = std::size_t{256} << 20;   // 256 MiB
  int64_t Boards = 1000;
  int64_t Elements = int64_t{1} << 20;              // elements and text strokes in all: 1,048,576
  int64_t ElementPoints = int64_t{1} << 22;         // points of one element: 4,194,304
  int64_t Points = int64_t{1} << 24;                // points in all: 16,777,216
  int64_t ElementGroups = 1000;                     // group ids of one element
  int64_t Groups = int64_t{1} << 24;                // group ids in all
  int64_t Connections = int64_t{1} << 24;           // connection entries in all, repeats included
  std::size_t CommentLength = std::size_t{1} << 20;  // the project comment: 1 MiB
};

// What a count counts, for the limits above.
enum class TCounted { Boards, Elements, Points, Groups, Connections };

// Fails with CountTooLarge when the file is larger than limits.FileBytes.
IoError CheckFileSize(std::size_t size, const std::string& file, const TReadLimits& limits = {});

class LayParser {
 public:
  LayParser(std::span<const uint8_t> data, const std::string& file, int version, const TReadLimits& limits = {});

  ByteReader& In() { return in_; }
  int Version() const { return version_; }
  const TReadLimits& Limits() const { return limits_; }
  const IoError& Error() const { return error_; }

  void SetBoard(int board) { board_ = board; element_ = -1; }
  void SetElement(long element) { element_ = element; }

  // Records the first failure (with the current board and element) and
  // returns false, so callers can write `return p.Fail(...)`.
  bool Fail(IoErrorKind kind, const char* field, std::string detail = {});
  bool FailAt(IoErrorKind kind, const char* field, std::size_t offset, std::string detail = {});

  // Reads a value; fails with EndsEarly.
  template <typename T>
  bool Get(T& value, const char* field) {
    const std::size_t at = in_.Offset();
    if (in_.Get(value)) return true;
    return FailAt(IoErrorKind::EndsEarly, field, at);
  }
  bool Take(std::size_t n, const char* field, const uint8_t*& bytes);

  // Reads a count of type T (i16 or i32). Negative counts and counts whose
  // items, each at least `minItemBytes` long, cannot fit in the rest of the
  // file fail.
  // Each count also adds to the file's total of its kind and fails with
  // CountTooLarge above the limits of that kind.
  template <typename T>
  bool Count(std::size_t minItemBytes, const char* field, int32_t& n, TCounted counted) {
    const std::size_t at = in_.Offset();
    T raw{};
    if (!Get(raw, field)) return false;
    return CheckCount(static_cast<int64_t>(raw), minItemBytes, field, at, n) && Tally(counted, n, field, at);
  }

  // A long string: i32 length, characters. A length of 0 or less is empty;
  // more than `limit` characters fail.
  bool LongString(std::string& s, std::size_t limit, const char* field);
  // A short string of n: length byte and a field of n characters.
  bool ShortString(std::size_t n, std::string& s, const char* field);

 private:
  bool CheckCount(int64_t raw, std::size_t minItemBytes, const char* field, std::size_t at, int32_t& n);
  bool Tally(TCounted counted, int32_t n, const char* field, std::size_t at);

  ByteReader in_;
  std::string file_;
  int version_;
  int board_ = -1;
  long element_ = -1;
  IoError error_;
  TReadLimits limits_;
  int64_t totals_[5] = {};  // by TCounted
};

}  // namespace corvane
