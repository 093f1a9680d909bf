#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/errors.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

// The folder's entries are made durable too, so the rename survives a crash.
void SyncFolder(const fs::path& folder) {
  const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return;
  fsync(dir);  // best effort: some file systems refuse fsync on a folder
  close(dir);
}

// Batched replacements put in place without a flush, and when the last one was flushed.
struct BatchedSyncs {
  std::vector<fs::path> unflushed;
  std::chrono::steady_clock::time_point lastFlush;
  bool flushedOnce = false;
};

BatchedSyncs& Batched() {
  static BatchedSyncs batched;
  return batched;
}

void FlushFile(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// True when the file holds exactly these bytes.
bool HoldsBytes(const fs::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat info {};
  bool same = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::size_t>(info.st_size) == bytes.size();
  std::string held(same ? bytes.size() : 0, '\0');
  std::size_t got = 0;
  while (same && got < held.size()) {
    const ssize_t n = read(fd, held.data() + got, held.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) same = false;
    got += n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  close(fd);
  return same && held == bytes;
}

// A batched replacement is in place: a flushed one takes the waiting ones along.
void NoteBatched(const fs::path& target, bool flushed) {
  BatchedSyncs& b = Batched();
  auto& waiting = b.unflushed;
  waiting.erase(std::remove(waiting.begin(), waiting.end(), target), waiting.end());
  if (!flushed) {
    waiting.push_back(target);
    return;
  }
  b.lastFlush = std::chrono::steady_clock::now();
  b.flushedOnce = true;
  SyncBatchedReplacements();
}

// Permissions the new file takes: the old file's, else those of a newly created file.
mode_t NewFileMode(const fs::path& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(fs::path target, SyncPolicy policy)
    : target_(std::move(target)), policy_(policy) {
  std::error_code ec;
  if (fs::is_symlink(target_, ec)) {
    const fs::path real = fs::weakly_canonical(target_, ec);  // replace what the link names
    if (!ec) target_ = real;
  }
  struct stat info {};
  if (stat(target_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      throw DosError(ErrorKind::kBadFileName);  // a folder stands where the file should be
    }
    // A file its owner may not write is not replaced either.
    if (access(target_.c_str(), W_OK) != 0) throw DosError(HostErrorKind(errno));
  }
  // A dot name is no valid DOS name, so the DOS layer never lists a leftover temporary.
  std::string pattern =
      (target_.parent_path() / ("." + target_.filename().string() + ".tess-XXXXXX")).string();
  fd_ = mkstemp(pattern.data());
  if (fd_ < 0) throw DosError(HostErrorKind(errno));
  temp_ = pattern;
  fchmod(fd_, NewFileMode(target_));
}

FileReplacement::~FileReplacement() {
  if (!committed_) Abandon();
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    temp_.clear();
  }
}

void FileReplacement::Fail(int err) {
  failedErrno_ = err;
  Abandon();
  throw DosError(HostErrorKind(err));
}

void FileReplacement::Write(std::string_view bytes) {
  if (failedErrno_ != 0) throw DosError(HostErrorKind(failedErrno_));
  if (committed_ || fd_ < 0) throw DosError(ErrorKind::kBadFileNumber);
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : ENOSPC);
    if (policy_ == SyncPolicy::kBatched) written_.append(bytes.data(), static_cast<std::size_t>(n));
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool FileReplacement::FlushNow() const {
  if (policy_ == SyncPolicy::kEveryFile) return true;
  const BatchedSyncs& b = Batched();
  return !b.flushedOnce || std::chrono::steady_clock::now() - b.lastFlush >= kBatchWindow;
}

void FileReplacement::Commit() {
  if (failedErrno_ != 0) throw DosError(HostErrorKind(failedErrno_));
  if (committed_) return;
  if (fd_ < 0) throw DosError(ErrorKind::kBadFileNumber);
  if (policy_ == SyncPolicy::kBatched && HoldsBytes(target_, written_)) {
    KeepOldFile();
    return;
  }
  const bool flush = FlushNow();
  if (flush && fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(errno);
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
  committed_ = true;
  if (flush) SyncFolder(target_.parent_path());
  if (policy_ == SyncPolicy::kBatched) NoteBatched(target_, flush);
}

// The target already holds the new bytes: only its time is renewed, as a write
// would, so the copy still counts as the newest.
void FileReplacement::KeepOldFile() {
  Abandon();
  utimensat(AT_FDCWD, target_.c_str(), nullptr, 0);
  committed_ = true;
}

void ReplaceFile(const fs::path& target, std::string_view bytes, SyncPolicy policy) {
  FileReplacement out(target, policy);
  out.Write(bytes);
  out.Commit();
}

void SyncBatchedReplacements() {
  auto& waiting = Batched().unflushed;
  for (const fs::path& file : waiting) FlushFile(file);
  for (const fs::path& file : waiting) SyncFolder(file.parent_path());
  waiting.clear();
}

}  // namespace tess
