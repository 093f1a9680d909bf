#include "colour_blocks/block_file_io.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/dos_files.h"
#include "platform/errors.h"

namespace tess {

std::string NameWithoutDrive(std::string_view typed, std::string_view extension) {
  std::string name(typed.substr(0, typed.find(' ')));
  if (name.find('.') == std::string::npos) name += "." + std::string(extension);
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name;
}

std::string ReadWholeFile(const DosFiles& files, std::string_view name) {
  if (!files.Exists(name)) throw DosError(ErrorKind::kFileNotFound);
  std::ifstream in(files.HostPath(name), std::ios::binary);
  if (!in) throw DosError(ErrorKind::kFileNotFound);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void ReplaceDosFile(const DosFiles& files, std::string_view name, std::string_view bytes) {
  const std::filesystem::path target = files.HostPath(name);
  std::filesystem::path temporary = target;
  temporary += ".$$$";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) throw DosError(HostErrorKind(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  const int writeErr = errno;
  if (std::fclose(out) != 0 || !written) {
    std::remove(temporary.c_str());
    throw DosError(HostErrorKind(written ? errno : writeErr));
  }
  std::error_code ec;
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::remove(temporary.c_str());
    throw DosError(HostErrorKind(ec.value()));
  }
}

}  // namespace tess
