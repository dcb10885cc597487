#pragma once
// Whole-file reading and the one safe writer every file of the program goes
// through.
//
// The writer never writes into the target itself: the bytes go to a new file
// beside the real target (after following symbolic links), created under a
// random name that must not exist yet and is never reached through a link.
// Every write, the sync and the close are checked; only then is the new file
// renamed over the target. A failure removes the new file and leaves an old
// target byte-identical. The new file takes over the old file's mode (and,
// where allowed, its owner and group); a new target gets 0666 less the umask.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <time.h>

#include "io/io_error.h"

namespace corvane {

// Reads the whole file. FileNotFound when it does not exist, CannotRead when
// it cannot be opened or read.
IoError ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// Reads at most `n` bytes from the start of the file.
IoError ReadFileStart(const std::string& path, std::size_t n, std::vector<uint8_t>& bytes);

bool FileExists(const std::string& path);

struct TWriteOptions {
  // Replace a target whose mode has no write bit (or that this user may not
  // write). Without it such a target is refused with ReadOnly.
  bool OverwriteReadOnly = false;
  // The bytes are a project being saved: the one output that may replace the
  // open project's file.
  bool ProjectSave = false;
};

// The open project's file is never replaced by other output (a macro, a
// picture, a manufacturing file): the writer refuses such a target with
// OpenProject. The window and the command line name the file for as long as
// the project is open; `name` is asked at every write, so that it follows
// Save As. The same file is found behind links and hard links (device and
// inode). An empty function or name protects nothing.
void SetOpenProjectFile(std::function<std::string()> name);
// Whether `path` is the open project's file.
bool IsOpenProjectFile(const std::string& path);
// OpenProject naming `path` when it is the open project's file, else no error
// (for outputs that a library writes itself, such as a printer's PDF file).
IoError CheckNotOpenProject(const std::string& path);

// Follows the chain of symbolic links that starts at `path` and sets `target`
// to the name the chain ends at (which need not exist). CannotWrite on a loop
// or a link that cannot be read.
IoError ResolveLinks(const std::string& path, std::string& target);

// Creates `path` for writing; fails (EEXIST) when any entry of that name
// exists, a symbolic link included. `mode` is reduced by the umask. Returns
// the descriptor, or -1 with errno set.
int CreateExclusiveFile(const std::string& path, unsigned mode);

// Creates a file of a new random name "<target>.corvane-<kind>-XXXXXXXX"
// beside `target` through CreateExclusiveFile; the name goes to `created`.
// Returns the descriptor, or -1 with errno set.
int CreateUniqueFile(const std::string& target, std::string_view kind, unsigned mode, std::string& created);

// The file name (without folder) is one that the writers above leave behind
// for `targetName` when they are stopped before they finish.
bool IsWriterLeftover(std::string_view fileName, std::string_view targetName);

// Removes what stopped earlier writes of `target` (the real target, links
// followed) left beside it: only names of the writers' pattern, only regular
// files of this user, only files last written before `before` (the start of
// the running write, which made `keep`). Returns the names removed.
std::vector<std::string> RemoveEarlierLeftovers(const std::string& target, const struct timespec& before,
                                                const std::string& keep);

// What is known of an existing target before it is replaced.
struct TTargetFile {
  std::string Path;  // the real target, links followed
  bool Exists = false;
  unsigned Mode = 0;  // permission bits of the existing file
  unsigned Uid = 0, Gid = 0;
};

// Follows links from `path`, refuses a target that is not a regular file
// (CannotWrite) or is read-only without permission (ReadOnly). Errors name
// `path` as given.
IoError InspectTarget(const std::string& path, const TWriteOptions& options, TTargetFile& target);

// Gives the open file the mode, and where allowed the owner and group, of
// the target it is to replace; a new target's file gets 0666 less the umask.
void TakeOverAttributes(int fd, const TTargetFile& target);

// The streaming form of the writer, for large outputs.
class TSafeFile {
 public:
  TSafeFile() = default;
  TSafeFile(const TSafeFile&) = delete;
  TSafeFile& operator=(const TSafeFile&) = delete;
  ~TSafeFile() { Abandon(); }

  // Checks the target and creates the new file beside it.
  IoError Open(const std::string& path, const TWriteOptions& options = {});
  // Appends bytes. After a failure further writes are ignored; the first
  // error is kept and returned by Commit.
  IoError Write(std::string_view bytes);
  IoError Write(std::span<const uint8_t> bytes);
  // Writes what is buffered, syncs and closes the file and renames it over
  // the target. On failure nothing is left behind and the target is unchanged.
  IoError Commit();
  // Closes and removes the new file; the target stays as it was.
  void Abandon();

  bool IsOpen() const { return fd_ >= 0; }
  const IoError& Error() const { return error_; }
  const std::string& Path() const { return path_; }
  // The real target (links followed).
  const std::string& Target() const { return target_.Path; }
  // The new file while it is open.
  const std::string& TempPath() const { return tempPath_; }

 private:
  void Fail(int err);
  void Flush();

  int fd_ = -1;
  std::string path_;
  TTargetFile target_;
  struct timespec started_ {};  // when the new file was made
  std::string tempPath_;
  std::string buffer_;
  IoError error_;
};

// The whole buffer through TSafeFile. Errors: CannotWrite with the system's
// reason in Detail, ReadOnly for a read-only target without permission.
IoError WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes, const TWriteOptions& options = {});
IoError WriteFileReplacing(const std::string& path, std::string_view bytes, const TWriteOptions& options = {});

// Makes renames in the folder of `path` durable (best effort).
void SyncFolderOf(const std::string& path);

// The folder part of a path ("" for a bare name) and the name part.
std::string PathFolder(const std::string& path);
std::string PathName(const std::string& path);

// An IoError of the given kind naming `path`, with the system's text for `err`.
IoError SystemError(IoErrorKind kind, const std::string& path, int err);

}  // namespace corvane
