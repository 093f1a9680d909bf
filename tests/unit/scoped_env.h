// Environment of a test that reads the program's data files: the data folder, the current folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tess::test {

class ScopedDataDir {
 public:
  explicit ScopedDataDir(const std::string& folder) {
    if (const char* old = std::getenv("TESSARY_DATA")) previous_ = old;
    setenv("TESSARY_DATA", folder.c_str(), 1);
  }
  ~ScopedDataDir() {
    if (previous_) {
      setenv("TESSARY_DATA", previous_->c_str(), 1);
    } else {
      unsetenv("TESSARY_DATA");
    }
  }
  ScopedDataDir(const ScopedDataDir&) = delete;
  ScopedDataDir& operator=(const ScopedDataDir&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Runs a test in a folder (where data files are looked for first) with a data folder that
// does not exist, so only the files the test writes are found.
class ScopedDataFolder {
 public:
  explicit ScopedDataFolder(const std::filesystem::path& folder)
      : previousDir_(std::filesystem::current_path()), dataDir_((folder / "no-data").string()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedDataFolder() { std::filesystem::current_path(previousDir_); }
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

 private:
  std::filesystem::path previousDir_;
  ScopedDataDir dataDir_;
};

}  // namespace tess::test
