/*
 * Reads and replaces whole files given by DOS-style names, which DosFiles maps to host paths, and
 * completes a typed name. Reads throw a file-not-found DosError when the name is missing or cannot
 * be opened.
 */
#include "colour_blocks/block_file_io.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/safe_write.h"

namespace tess {

std::string NameWithoutDrive(std::string_view typed, std::string_view extension) {
  // Only the text before the first space counts.
  std::string name(typed.substr(0, typed.find(' ')));
  if (name.find('.') == std::string::npos) name += "." + std::string(extension);
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name;
}

std::string ReadWholeFile(const DosFiles& files, std::string_view name) {
  if (!files.Exists(name)) throw DosError(ErrorKind::kFileNotFound);
  std::ifstream in(files.HostPath(name), std::ios::binary);
  if (!in) throw DosError(ErrorKind::kFileNotFound);
  // Read in binary, so bytes come back unchanged.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void ReplaceDosFile(const DosFiles& files, std::string_view name, std::string_view bytes) {
  ReplaceFile(files.HostPath(name), bytes);
}

}  // namespace tess
