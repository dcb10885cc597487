/*
 * Turns an IoError value into one line of text: a fixed phrase for the error kind, followed by the
 * file, the version, the 1-based board and element numbers, the field, the byte offset and the
 * detail, each added only when it is set.
 */
#include "io/io_error.h"

namespace corvane {

std::string FileNameOnly(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  // Both slash and backslash count as separators. For example, "a/b\c.lay" gives "c.lay". A path
  // with neither separator comes back whole, and a path ending in a separator gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

const char* KindText(IoErrorKind kind) {
  switch (kind) {
    case IoErrorKind::None: return "no error";
    case IoErrorKind::FileNotFound: return "file not found";
    case IoErrorKind::CannotRead: return "cannot be read";
    case IoErrorKind::NotLayoutFile: return "not a Corvane file";
    case IoErrorKind::NewerVersion: return "created with a newer version";
    case IoErrorKind::EndsEarly: return "the file ends early";
    case IoErrorKind::CountTooLarge: return "a count is larger than the rest of the file";
    case IoErrorKind::BadIndex: return "an index lies outside its list";
    case IoErrorKind::StringTooLong: return "a text is longer than its field";
    case IoErrorKind::BadValue: return "a value is out of range";
    case IoErrorKind::CannotWrite: return "cannot be written";
    case IoErrorKind::ReadOnly: return "is read-only";
    case IoErrorKind::Unsupported: return "this kind of file is not supported";
    case IoErrorKind::OpenProject: return "is the open project; no other output is written onto it";
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an integer.
  return "unknown error";
}

}  // namespace

std::string IoError::Describe() const {
  std::string s;
  // The file is shown as stored in the error, path included; FileNameOnly is not applied here.
  s.append("\"").append(File).append("\": ").append(KindText(Kind));
  if (Kind == IoErrorKind::NewerVersion) s.append(" (Version ").append(std::to_string(Version)).append(")");
  // Board and element are stored 0-based and shown 1-based, so Board 0 with Element 4 reads ",
  // board 1, element 5".
  if (Board >= 0) s.append(", board ").append(std::to_string(Board + 1));
  if (Element >= 0) s.append(", element ").append(std::to_string(Element + 1));
  if (!Field.empty()) s.append(", ").append(Field);
  // The offset is shown as stored, where 0 is the file's first byte.
  if (Offset >= 0) s.append(", byte offset ").append(std::to_string(Offset));
  if (!Detail.empty()) s.append(" (").append(Detail).append(")");
  return s;
}

}  // namespace corvane
