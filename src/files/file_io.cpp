#include "files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/dos_files.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailErrno(int err) {
  throw DosError(HostErrorKind(err));
}

// Writes all bytes to a new file; false (errno set) on any failure.
bool WriteNew(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n == 0 ? ENOSPC : errno;
      ::close(fd);
      errno = err;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 && errno != EINVAL) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return false;
  }
  return ::close(fd) == 0;
}

}  // namespace

std::string ReadFileStart(const DosFiles& files, std::string_view name, std::size_t maxBytes) {
  ParseDosName(name);
  const fs::path path = files.HostPath(name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) FailErrno(ec ? ec.value() : ENOENT);
  std::ifstream in(path, std::ios::binary);
  if (!in) FailErrno(errno != 0 ? errno : EACCES);
  std::string bytes(maxBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
  if (in.bad()) FailErrno(EIO);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void ReplaceFile(const DosFiles& files, std::string_view name, std::string_view bytes) {
  ParseDosName(name);
  const fs::path target = files.HostPath(name);
  const fs::path temp =
      target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()));
  ::unlink(temp.c_str());  // a leftover of an earlier crash
  if (!WriteNew(temp, bytes)) {
    const int err = errno;
    ::unlink(temp.c_str());
    FailErrno(err);
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    FailErrno(err);
  }
}

}  // namespace tess
