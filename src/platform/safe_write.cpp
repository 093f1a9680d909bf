#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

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

// Permissions the new file takes: the old file's, else those of a newly created file.
mode_t NewFileMode(const fs::path& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(fs::path target) : target_(std::move(target)) {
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
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FileReplacement::Commit() {
  if (failedErrno_ != 0) throw DosError(HostErrorKind(failedErrno_));
  if (committed_) return;
  if (fd_ < 0) throw DosError(ErrorKind::kBadFileNumber);
  if (fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(errno);
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
  committed_ = true;
  SyncFolder(target_.parent_path());
}

void ReplaceFile(const fs::path& target, std::string_view bytes) {
  FileReplacement out(target);
  out.Write(bytes);
  out.Commit();
}

}  // namespace tess
