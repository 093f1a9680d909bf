/*
 * Locates the program's data folder and looks up fixed data files in it by name, ignoring letter
 * case. DataDir works out the folder on each call from the environment, the executable's location
 * or the install layout. FindDataFile searches the current folder before the data folder.
 */
#include "platform/data_files.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/dos_files.h"

#ifndef TESS_DATA_FROM_BIN
// This path is relative to the executable's folder, and a build may define another.
#define TESS_DATA_FROM_BIN "../share/tessary"
#endif

namespace tess {

namespace {

std::optional<std::filesystem::path> FindIn(const std::filesystem::path& dir,
                                            std::string_view name) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string found = entry.path().filename().string();
    // Names of another length cannot match; otherwise each byte is compared upper-cased, so
    // "font.dat" matches "FONT.DAT".
    if (found.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < found.size() && same; ++i) {
      same = std::toupper(static_cast<unsigned char>(found[i])) ==
             std::toupper(static_cast<unsigned char>(name[i]));
    }
    // Only a regular file is returned, so a folder with a matching name is passed over; the first
    // match in directory order wins.
    if (same && entry.is_regular_file(ec)) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // /proc/self/exe names the running binary; when it cannot be read, the current folder is used
  // instead.
  return ec ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path DataDir() {
  if (const char* env = std::getenv("TESSARY_DATA"); env && *env) return env;
  const std::filesystem::path beside = ExecutableDir() / "data";
  std::error_code ec;
  // A data folder beside the executable wins over the installed one. The installed path is
  // normalised but not checked, so /opt/x/bin/../share/tessary becomes /opt/x/share/tessary.
  if (std::filesystem::is_directory(beside, ec)) return beside;
  // Installed: <prefix>/bin/tessary with its data in <prefix>/share/tessary.
  return (ExecutableDir() / TESS_DATA_FROM_BIN).lexically_normal();
}

std::optional<std::filesystem::path> FindInDataDir(std::string_view name) {
  return FindIn(DataDir(), name);
}

std::optional<std::filesystem::path> FindDataFile(std::string_view name) {
  if (auto here = FindIn(std::filesystem::current_path(), name)) return here;
  return FindIn(DataDir(), name);
}

}  // namespace tess
