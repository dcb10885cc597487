/*
 * Implements LayParser, the reading context of the project file readers. Every read goes through a
 * bounded ByteReader, and a failure becomes one IoError carrying the file, version, board,
 * element, field and byte offset. Only the first failure is kept, so later reads that fail as a
 * consequence cannot overwrite the cause. Counts are checked twice: against the bytes left in the
 * file, and against the per-item and per-file limits of TReadLimits. The totals build up across
 * every board read through the same parser.
 */
#include "io/lay_parser.h"

namespace corvane {

namespace {

// For example, OverLimit(1500, 1000, "boards in a file") gives "count 1500, limit 1000 boards in a
// file".
std::string OverLimit(int64_t count, int64_t limit, const char* what) {
  return "count " + std::to_string(count) + ", limit " + std::to_string(limit) + " " + what;
}

}  // namespace

IoError CheckFileSize(std::size_t size, const std::string& file, const TReadLimits& limits) {
  IoError error;
  // A size equal to the limit still passes.
  if (size <= limits.FileBytes) return error;
  error.Kind = IoErrorKind::CountTooLarge;
  error.File = file;
  error.Offset = 0;
  error.Field = "file size";
  error.Detail = std::to_string(size) + " bytes, limit " + std::to_string(limits.FileBytes) + " bytes";
  return error;
}

LayParser::LayParser(std::span<const uint8_t> data, const std::string& file, int version,
                     const TReadLimits& limits)
    : in_(data), file_(file), version_(version), limits_(limits) {}

bool LayParser::Fail(IoErrorKind kind, const char* field, std::string detail) {
  return FailAt(kind, field, in_.Offset(), std::move(detail));
}

bool LayParser::FailAt(IoErrorKind kind, const char* field, std::size_t offset, std::string detail) {
  // Only the first failure is recorded; every later call just returns false.
  if (error_.ok()) {
    error_.Kind = kind;
    error_.File = file_;
    error_.Version = version_;
    error_.Board = board_;
    error_.Element = element_;
    error_.Offset = static_cast<int64_t>(offset);
    // A null field becomes empty, and Describe then leaves it out.
    error_.Field = field ? field : "";
    error_.Detail = std::move(detail);
  }
  return false;
}

bool LayParser::Take(std::size_t n, const char* field, const uint8_t*& bytes) {
  // The offset from before the take is reported, which is where the cut-off item starts.
  const std::size_t at = in_.Offset();
  bytes = in_.Take(n);
  return bytes ? true : FailAt(IoErrorKind::EndsEarly, field, at);
}

bool LayParser::CheckCount(int64_t raw, std::size_t minItemBytes, const char* field, std::size_t at,
                           int32_t& n) {
  // Negative counts fail here, before the unsigned cast below could turn them into huge values.
  if (raw < 0) return FailAt(IoErrorKind::BadValue, field, at, "count " + std::to_string(raw));
  // Dividing the remaining bytes by minItemBytes, rather than multiplying the count, cannot
  // overflow. For example, with 100 bytes left and 4-byte items at most 25 fit, so 26 fails. A
  // minItemBytes of 0 skips this check.
  if (minItemBytes > 0 && static_cast<uint64_t>(raw) > in_.Remaining() / minItemBytes)
    return FailAt(IoErrorKind::CountTooLarge, field, at,
                  "count " + std::to_string(raw) + ", " + std::to_string(in_.Remaining()) + " bytes left");
  n = static_cast<int32_t>(raw);
  return true;
}

bool LayParser::Tally(TCounted counted, int32_t n, const char* field, std::size_t at) {
  struct TLimit {
    int64_t each, total;
    const char* eachText;
    const char* totalText;
  };
  // The rows are indexed by TCounted, so their order must follow the enum. Each row pairs a limit
  // on one count with a limit on the file's total of that kind.
  const TLimit kLimits[] = {
      {limits_.Boards, limits_.Boards, "boards in a file", "boards in a file"},
      {limits_.Elements, limits_.Elements, "elements in a file", "elements in a file"},
      {limits_.ElementPoints, limits_.Points, "points of an element", "points in a file"},
      {limits_.ElementGroups, limits_.Groups, "group ids of an element", "group ids in a file"},
      {limits_.Connections, limits_.Connections, "connections in a file", "connections in a file"},
  };
  const auto k = static_cast<std::size_t>(counted);
  const TLimit& limit = kLimits[k];
  // Example with the defaults: an element with 5,000,000 points fails here against 4,194,304. Five
  // elements of 4,000,000 points each pass this check, but the fifth raises the total to
  // 20,000,000, which fails below against 16,777,216.
  if (n > limit.each) return FailAt(IoErrorKind::CountTooLarge, field, at, OverLimit(n, limit.each, limit.eachText));
  totals_[k] += n;
  if (totals_[k] > limit.total)
    return FailAt(IoErrorKind::CountTooLarge, field, at, OverLimit(totals_[k], limit.total, limit.totalText));
  return true;
}

bool LayParser::LongString(std::string& s, std::size_t limit, const char* field) {
  const std::size_t at = in_.Offset();
  int32_t len = 0;
  if (!Get(len, field)) return false;
  s.clear();
  // A length of zero or less reads no characters and leaves s empty.
  if (len <= 0) return true;
  // The limit is checked before Take, so an oversized length is reported as StringTooLong even
  // when the file still holds that many bytes.
  if (static_cast<std::size_t>(len) > limit)
    return FailAt(IoErrorKind::StringTooLong, field, at,
                  "length " + std::to_string(len) + ", limit " + std::to_string(limit));
  const uint8_t* p = nullptr;
  if (!Take(static_cast<std::size_t>(len), field, p)) return false;
  s.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len));
  return true;
}

bool LayParser::ShortString(std::size_t n, std::string& s, const char* field) {
  const std::size_t at = in_.Offset();
  const uint8_t* p = nullptr;
  // The whole field, the length byte plus n characters, is consumed whatever the length, so the
  // next item starts right after it.
  if (!Take(n + 1, field, p)) return false;
  // A length byte larger than the field would reach past the field's characters.
  if (p[0] > n) return FailAt(IoErrorKind::StringTooLong, field, at, "length " + std::to_string(p[0]));
  // Characters after the stated length are padding and are ignored.
  s.assign(reinterpret_cast<const char*>(p + 1), p[0]);
  return true;
}

}  // namespace corvane
