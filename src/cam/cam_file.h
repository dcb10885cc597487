#pragma once
// TCamFile: a text output file that is either written completely or not at
// all, through the program's safe writer (TSafeFile): the lines go to a new
// file beside the target, and Commit checks every write, syncs and closes the
// file and renames it over the target. Any failure removes the new file,
// keeps an old target intact and is reported by Commit (and Error), naming
// the file and the system's reason. Lines end with "\r\n".

#include <string>
#include <string_view>

#include "io/file_bytes.h"

namespace corvane {

class TCamFile {
 public:
  TCamFile() = default;
  TCamFile(const TCamFile&) = delete;
  TCamFile& operator=(const TCamFile&) = delete;
  ~TCamFile() { Abandon(); }

  // Creates the new file beside `path`. False (with Error) when it cannot be
  // created, e.g. because the folder does not exist, or when the target is
  // read-only and the options do not allow replacing it.
  bool Open(const std::string& path, const TWriteOptions& options = {});
  // Appends text + "\r\n". After a failure further lines are ignored.
  void Line(std::string_view text);
  // Appends raw bytes (lines already terminated).
  void Write(std::string_view bytes);
  // Finishes the file and puts it in place; false (with Error) on any failure,
  // in which case nothing is left behind.
  bool Commit();
  // Closes and removes the new file; the target stays as it was.
  void Abandon();

  bool IsOpen() const { return file_.IsOpen(); }
  bool Failed() const { return !file_.Error().ok() || !error_.empty(); }
  const std::string& Error() const { return error_; }
  // The last failure as a value (kind, file, system reason).
  const IoError& IoFailure() const { return file_.Error(); }
  const std::string& Path() const { return path_; }

 private:
  TSafeFile file_;
  std::string path_;
  std::string error_;
};

}  // namespace corvane
