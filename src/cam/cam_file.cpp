/*
 * Wraps a TSafeFile with a first-error string. Open records the path and clears the error, Write
 * and Line stop writing after the first failure, and Commit reports the earliest error kept.
 */
#include "cam/cam_file.h"

namespace corvane {

bool TCamFile::Open(const std::string& path, const TWriteOptions& options) {
  path_ = path;
  error_.clear();
  const IoError e = file_.Open(path, options);
  if (!e.ok()) error_ = e.Describe();
  return e.ok();
}

void TCamFile::Write(std::string_view bytes) {
  // Once an error is stored, writing stops, so only the first failure's description survives.
  if (!file_.IsOpen() || !error_.empty() || bytes.empty()) return;
  if (const IoError e = file_.Write(bytes); !e.ok()) error_ = e.Describe();
}

void TCamFile::Line(std::string_view text) {
  Write(text);
  Write("\r\n");
}

bool TCamFile::Commit() {
  if (!file_.IsOpen()) {
    if (error_.empty()) error_ = "\"" + path_ + "\": no file open";
    return false;
  }
  const IoError e = file_.Commit();
  if (!e.ok() && error_.empty()) error_ = e.Describe();
  return e.ok() && error_.empty();
}

void TCamFile::Abandon() { file_.Abandon(); }

}  // namespace corvane
