// Points the program's data folder at another folder for the length of a test.
#pragma once

#include <cstdlib>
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

}  // namespace tess::test
