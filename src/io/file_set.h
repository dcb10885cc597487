#pragma once
// TFileSet: several files that replace their old versions together or not at
// all, such as the manufacturing files of one board in one folder.
//
// Stage reserves, beside each real target (links followed), a staging file
// "<target>.corvane-set-XXXXXXXX" under a new random name; the caller writes
// it with the safe writer, which replaces it. Commit then gives every staging
// file its target's mode and owner and renames it over the target; until then
// no target has changed. Abandon (and the destructor) removes the staging
// files. What a stopped run leaves behind is recognised by IsWriterLeftover
// and removed by RemoveWriterLeftovers on the next run of the same set.

#include <string>
#include <vector>

#include "io/file_bytes.h"

namespace corvane {

class TFileSet {
 public:
  explicit TFileSet(const TWriteOptions& options = {}) : options_(options) {}
  TFileSet(const TFileSet&) = delete;
  TFileSet& operator=(const TFileSet&) = delete;
  ~TFileSet() { Abandon(); }

  // Checks the target as the safe writer does (CannotWrite, ReadOnly) and
  // reserves its staging file, whose name goes to `staging`.
  IoError Stage(const std::string& path, std::string& staging);
  // Puts every staged file in place, in the order staged. A rename that
  // fails stops the commit (the files not yet renamed are removed) and is
  // returned naming its target.
  IoError Commit();
  // Removes the staging files; every target stays as it was.
  void Abandon();

 private:
  struct TEntry {
    std::string Path;  // as given
    TTargetFile Target;
    std::string Staging;
  };
  TWriteOptions options_;
  std::vector<TEntry> entries_;
};

// Removes the files in `folder` that the writers left behind for any of
// `names` (file names without folder) and returns their paths.
std::vector<std::string> RemoveWriterLeftovers(const std::string& folder, const std::vector<std::string>& names);

}  // namespace corvane
