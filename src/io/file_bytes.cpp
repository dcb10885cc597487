#include "io/file_bytes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// No project or macro file comes near this size; larger files are refused
// instead of being read into memory.
constexpr std::size_t kMaxReadSize = std::size_t{1} << 30;

// Output is passed to the system in blocks of this size.
constexpr std::size_t kBufferSize = std::size_t{64} << 10;

// Names of the writers' own files: "<target>.corvane-<kind>-XXXXXXXX".
constexpr std::string_view kMarker = ".corvane-";
constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kSuffixLength];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::random_device device;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  }
  std::string s;
  for (unsigned char b : bytes) s += kAlphabet[b % (sizeof kAlphabet - 1)];
  return s;
}

// Read-only is decided from the mode bits: root may write anything, yet a
// file without any write bit is one the user marked read-only. Other users
// are asked the system whether they may write it.
bool IsReadOnly(const struct stat& st, const std::string& path) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::geteuid() != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

IoError ReadUpTo(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  Fd f;
  f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (f.fd < 0)
    return SystemError(errno == ENOENT ? IoErrorKind::FileNotFound : IoErrorKind::CannotRead, path, errno);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return SystemError(IoErrorKind::CannotRead, path, errno);
  if (!S_ISREG(st.st_mode)) return SystemError(IoErrorKind::CannotRead, path, EISDIR);
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  if (limit == SIZE_MAX && size > kMaxReadSize) return SystemError(IoErrorKind::CannotRead, path, EFBIG);
  bytes.resize(std::min(size, limit));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError(IoErrorKind::CannotRead, path, errno);
    if (n == 0) break;  // the file shrank meanwhile
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return IoError{};
}

}  // namespace

IoError ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  return ReadUpTo(path, SIZE_MAX, bytes);
}

IoError ReadFileStart(const std::string& path, std::size_t n, std::vector<uint8_t>& bytes) {
  return ReadUpTo(path, n, bytes);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A failure changes nothing about the files themselves, so it is not reported.
void SyncFolderOf(const std::string& path) {
  std::string folder = PathFolder(path);
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

IoError SystemError(IoErrorKind kind, const std::string& path, int err) {
  IoError e;
  e.Kind = kind;
  e.File = path;
  e.Detail = std::strerror(err);
  return e;
}

std::string PathFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string PathName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

IoError ResolveLinks(const std::string& path, std::string& target) {
  // The limit the system itself applies to a chain of links.
  constexpr int kMaxLinks = 40;
  std::string current = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      // A name that does not exist (yet) ends the chain as well: it is created.
      target = current;
      return {};
    }
    if (hops >= kMaxLinks) return SystemError(IoErrorKind::CannotWrite, path, ELOOP);
    std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) return SystemError(IoErrorKind::CannotWrite, path, errno);
    if (static_cast<std::size_t>(n) >= link.size()) return SystemError(IoErrorKind::CannotWrite, path, ENAMETOOLONG);
    const std::string next(link.data(), static_cast<std::size_t>(n));
    if (next.empty()) return SystemError(IoErrorKind::CannotWrite, path, ENOENT);
    if (next[0] == '/') {
      current = next;
    } else {
      const std::string folder = PathFolder(current);
      current = folder.empty() ? next : (folder == "/" ? "/" + next : folder + "/" + next);
    }
  }
}

int CreateExclusiveFile(const std::string& path, unsigned mode) {
  // O_EXCL refuses every existing name, a dangling link included; O_NOFOLLOW
  // keeps that so on systems where the two are checked apart.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int CreateUniqueFile(const std::string& target, std::string_view kind, unsigned mode, std::string& created) {
  // Names are random, so a name planted in advance is met only by chance and
  // then refused by CreateExclusiveFile; a few tries settle such a meeting.
  constexpr int kTries = 64;
  const std::string stem = target + std::string(kMarker) + std::string(kind) + "-";
  int err = EEXIST;
  for (int i = 0; i < kTries && err == EEXIST; ++i) {
    const std::string name = stem + RandomSuffix();
    const int fd = CreateExclusiveFile(name, mode);
    if (fd >= 0) {
      created = name;
      return fd;
    }
    err = errno;
  }
  errno = err;
  return -1;
}

bool IsWriterLeftover(std::string_view fileName, std::string_view targetName) {
  if (targetName.empty() || fileName.substr(0, targetName.size()) != targetName) return false;
  std::string_view rest = fileName.substr(targetName.size());
  bool any = false;
  while (!rest.empty()) {
    if (rest.substr(0, kMarker.size()) != kMarker) return false;
    rest.remove_prefix(kMarker.size());
    const std::string_view kind = rest.substr(0, 4);
    if (kind != "tmp-" && kind != "set-") return false;
    rest.remove_prefix(kind.size());
    if (rest.size() < kSuffixLength) return false;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
      if (!std::isalnum(static_cast<unsigned char>(rest[i]))) return false;
    rest.remove_prefix(kSuffixLength);
    any = true;
  }
  return any;
}

std::vector<std::string> RemoveEarlierLeftovers(const std::string& target, const struct timespec& before,
                                                const std::string& keep) {
  std::vector<std::string> removed;
  const std::string folder = PathFolder(target);
  const std::string name = PathName(target);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return removed;
  const auto older = [&](const struct timespec& t) {
    return t.tv_sec < before.tv_sec || (t.tv_sec == before.tv_sec && t.tv_nsec < before.tv_nsec);
  };
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (!IsWriterLeftover(entryName, name)) continue;
    const std::string path = folder.empty() ? std::string(entryName) : folder + "/" + std::string(entryName);
    if (path == keep) continue;
    struct stat st {};
    // Never through a link, never another user's file or a newer one (a write running beside this one).
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || !older(st.st_mtim))
      continue;
    if (::unlink(path.c_str()) == 0) removed.push_back(path);
  }
  ::closedir(dir);
  return removed;
}

namespace {

std::function<std::string()>& OpenProjectName() {
  static std::function<std::string()> name;
  return name;
}

}  // namespace

void SetOpenProjectFile(std::function<std::string()> name) { OpenProjectName() = std::move(name); }

bool IsOpenProjectFile(const std::string& path) {
  const std::function<std::string()>& name = OpenProjectName();
  if (!name) return false;
  const std::string project = name();
  if (project.empty() || path.empty()) return false;
  struct stat a {}, b {};
  return ::stat(project.c_str(), &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

IoError CheckNotOpenProject(const std::string& path) {
  IoError e;
  if (!IsOpenProjectFile(path)) return e;
  e.Kind = IoErrorKind::OpenProject;
  e.File = path;
  return e;
}

IoError InspectTarget(const std::string& path, const TWriteOptions& options, TTargetFile& target) {
  target = TTargetFile{};
  if (path.empty()) return SystemError(IoErrorKind::CannotWrite, path, ENOENT);
  if (IoError e = ResolveLinks(path, target.Path); !e.ok()) return e;
  struct stat st {};
  if (::lstat(target.Path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};  // a new file
    return SystemError(IoErrorKind::CannotWrite, path, errno);
  }
  if (S_ISDIR(st.st_mode)) return SystemError(IoErrorKind::CannotWrite, path, EISDIR);
  if (!S_ISREG(st.st_mode)) {
    // A device or pipe is never replaced by a renamed file.
    IoError e = SystemError(IoErrorKind::CannotWrite, path, EINVAL);
    e.Detail = "not a regular file";
    return e;
  }
  if (!options.ProjectSave && IsOpenProjectFile(target.Path)) {
    IoError e = CheckNotOpenProject(target.Path);
    e.File = path;
    return e;
  }
  target.Exists = true;
  target.Mode = static_cast<unsigned>(st.st_mode & 07777);
  target.Uid = st.st_uid;
  target.Gid = st.st_gid;
  if (!options.OverwriteReadOnly && IsReadOnly(st, target.Path)) {
    IoError e;
    e.Kind = IoErrorKind::ReadOnly;
    e.File = path;
    return e;
  }
  return {};
}

void TakeOverAttributes(int fd, const TTargetFile& target) {
  if (!target.Exists) return;  // created with 0666 less the umask
  struct stat st {};
  if (::fstat(fd, &st) == 0 && (st.st_uid != target.Uid || st.st_gid != target.Gid)) {
    // Only the owner root may hand a file to another user; a group the user
    // belongs to can still be kept. Neither is a reason to stop the save.
    if (::fchown(fd, target.Uid, target.Gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), target.Gid);
  }
  // After fchown, which clears set-id bits.
  (void)!::fchmod(fd, static_cast<mode_t>(target.Mode));
}

IoError TSafeFile::Open(const std::string& path, const TWriteOptions& options) {
  Abandon();
  path_ = path;
  error_ = {};
  buffer_.clear();
  error_ = InspectTarget(path, options, target_);
  if (!error_.ok()) return error_;
  // An old file's contents may be private: the new one is created private
  // and opened up to the old mode before anything is written.
  fd_ = CreateUniqueFile(target_.Path, "tmp", target_.Exists ? 0600 : 0666, tempPath_);
  if (fd_ < 0) {
    error_ = SystemError(IoErrorKind::CannotWrite, path, errno);
    tempPath_.clear();
    return error_;
  }
  TakeOverAttributes(fd_, target_);
  struct stat st {};
  if (::fstat(fd_, &st) == 0) started_ = st.st_mtim;
  return {};
}

void TSafeFile::Fail(int err) {
  if (error_.ok()) error_ = SystemError(IoErrorKind::CannotWrite, path_, err);
}

void TSafeFile::Flush() {
  if (fd_ < 0 || !error_.ok()) {
    buffer_.clear();
    return;
  }
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : EIO);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

IoError TSafeFile::Write(std::string_view bytes) {
  if (fd_ < 0) {
    if (error_.ok()) error_ = SystemError(IoErrorKind::CannotWrite, path_, EBADF);
    return error_;
  }
  if (!error_.ok()) return error_;
  if (buffer_.size() + bytes.size() > kBufferSize) Flush();
  if (bytes.size() >= kBufferSize) {
    buffer_.assign(bytes);
    Flush();
  } else {
    buffer_.append(bytes);
  }
  return error_;
}

IoError TSafeFile::Write(std::span<const uint8_t> bytes) {
  return Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IoError TSafeFile::Commit() {
  if (fd_ < 0) {
    if (error_.ok()) error_ = SystemError(IoErrorKind::CannotWrite, path_, EBADF);
    return error_;
  }
  Flush();
  // Some file systems cannot sync a file (EINVAL); their writes still count.
  if (error_.ok() && ::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && error_.ok() && errno != EINTR) Fail(errno);
  if (error_.ok() && ::rename(tempPath_.c_str(), target_.Path.c_str()) != 0) Fail(errno);
  if (!error_.ok()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
    return error_;
  }
  // What stopped earlier writes of this target left goes now that a whole file stands there.
  RemoveEarlierLeftovers(target_.Path, started_, tempPath_);
  tempPath_.clear();
  SyncFolderOf(target_.Path);
  return {};
}

void TSafeFile::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
  buffer_.clear();
}

IoError WriteFileReplacing(const std::string& path, std::string_view bytes, const TWriteOptions& options) {
  TSafeFile file;
  if (IoError e = file.Open(path, options); !e.ok()) return e;
  file.Write(bytes);
  return file.Commit();
}

IoError WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes, const TWriteOptions& options) {
  return WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                            options);
}

}  // namespace corvane
