/*
 * Reads the start of a DOS-named file, or replaces one. The name is parsed first and mapped to a
 * host path by DosFiles, and host failures are raised as DosError kinds through FailErrno.
 */
#include "files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/dos_files.h"
#include "platform/safe_write.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailErrno(int err) {
  throw DosError(HostErrorKind(err));
}

}  // namespace

std::string ReadFileStart(const DosFiles& files, std::string_view name, std::size_t maxBytes) {
  ParseDosName(name);
  const fs::path path = files.HostPath(name);
  std::error_code ec;
  // A path that exists but is not a regular file, such as a folder, fails as ENOENT when the check
  // itself reports no error.
  if (!fs::is_regular_file(path, ec)) FailErrno(ec ? ec.value() : ENOENT);
  std::ifstream in(path, std::ios::binary);
  if (!in) FailErrno(errno != 0 ? errno : EACCES);
  std::string bytes(maxBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
  if (in.bad()) FailErrno(EIO);
  // A file shorter than maxBytes is not an error; the string shrinks to the bytes actually read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void ReplaceFile(const DosFiles& files, std::string_view name, std::string_view bytes) {
  ParseDosName(name);
  ReplaceFile(files.HostPath(name), bytes);
}

}  // namespace tess
