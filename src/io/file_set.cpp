/*
 * Replaces several files together. Stage checks a target, reserves an empty staging file beside it
 * and records the entry, and the caller then writes that staging file. Commit renames the staged
 * files over their targets in staging order. Abandon unlinks the staging files of the entries
 * still listed, and both Commit and Abandon clear the list.
 */
#include "io/file_set.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace corvane {

IoError TFileSet::Stage(const std::string& path, std::string& staging) {
  staging.clear();
  TEntry entry;
  entry.Path = path;
  if (IoError e = InspectTarget(path, options_, entry.Target); !e.ok()) return e;
  // Private while an old file's contents may be private; a new target's file
  // is made with the usual mode at once.
  const int fd = CreateUniqueFile(entry.Target.Path, "set", entry.Target.Exists ? 0600 : 0666, entry.Staging);
  if (fd < 0) return SystemError(IoErrorKind::CannotWrite, path, errno);
  ::close(fd);
  staging = entry.Staging;
  entries_.push_back(std::move(entry));
  return {};
}

IoError TFileSet::Commit() {
  IoError error;
  std::size_t done = 0;
  for (; done < entries_.size() && error.ok(); ++done) {
    const TEntry& e = entries_[done];
    const int fd = ::open(e.Staging.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      error = SystemError(IoErrorKind::CannotWrite, e.Path, errno);
      break;
    }
    // The caller's write puts a new file at the staging name, so the target's mode and owner are
    // given here, just before the rename.
    TakeOverAttributes(fd, e.Target);
    ::close(fd);
    if (::rename(e.Staging.c_str(), e.Target.Path.c_str()) != 0) {
      error = SystemError(IoErrorKind::CannotWrite, e.Path, errno);
      break;
    }
  }
  // done counts the renamed entries: with three entries and a failed second rename, done is 1, so
  // the staging files of the second and third are removed while the first target is already
  // replaced.
  for (std::size_t i = done; i < entries_.size(); ++i) ::unlink(entries_[i].Staging.c_str());
  for (const TEntry& e : entries_) SyncFolderOf(e.Target.Path);
  entries_.clear();
  return error;
}

void TFileSet::Abandon() {
  for (const TEntry& e : entries_) ::unlink(e.Staging.c_str());
  entries_.clear();
}

std::vector<std::string> RemoveWriterLeftovers(const std::string& folder, const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  std::vector<std::string> removed;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Only plain files: the writers make nothing else.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const std::string name = it->path().filename().string();
    for (const std::string& n : names) {
      if (!IsWriterLeftover(name, n)) continue;
      if (::unlink(it->path().c_str()) == 0) removed.push_back(it->path().string());
      break;
    }
  }
  return removed;
}

}  // namespace corvane
