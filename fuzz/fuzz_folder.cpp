/*
 * Keeps one temporary folder per fuzz process. mkdtemp makes it on the first Folder call and it
 * becomes the current folder; atexit removes it. Input files are written into it, and FreshFolder
 * empties it first so files from one input never reach the next.
 */
#include "fuzz_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tess::fuzz {

namespace {

namespace fs = std::filesystem;

fs::path& FolderPath() {
  static fs::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ec;
  // The folder is left before it is removed, and the error_code overloads keep a failure at exit
  // from throwing.
  fs::current_path(fs::temp_directory_path(), ec);
  fs::remove_all(FolderPath(), ec);
}

const fs::path& MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "tess-fuzz-XXXXXX").string();
  // mkdtemp replaces the trailing X's in place, so the pattern must be a writable buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  FolderPath() = pattern;
  fs::current_path(FolderPath());
  // Shipped files a reader looks for beside its own come from the source tree.
  setenv("TESSARY_DATA", TESS_SOURCE_DATA, 1);
  std::atexit(RemoveFolder);
  return FolderPath();
}

}  // namespace

const fs::path& Folder() {
  // A static reference binds once, so MakeFolder runs only on the first call.
  static const fs::path& folder = MakeFolder();
  return folder;
}

const fs::path& FreshFolder() {
  const fs::path& folder = Folder();
  std::error_code ec;
  // Removes the entries but keeps the folder, so the current path stays valid.
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  return folder;
}

fs::path WriteFile(const std::string& name, std::string_view bytes) {
  const fs::path path = Folder() / name;
  // The temporary stream truncates any file of that name and is closed at the end of the
  // statement.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

fs::path WriteInput(const std::string& name, std::string_view bytes) {
  FreshFolder();
  return WriteFile(name, bytes);
}

fs::path ShippedData(const std::string& name) {
  return fs::path(TESS_SOURCE_DATA) / name;
}

}  // namespace tess::fuzz
