/*
 * Finds the window module, loads it with dlopen and calls its entry to create the front end. A
 * file beside the executable wins; otherwise the path TESS_MODULES_FROM_BIN gives relative to the
 * executable's folder is used. A missing file, a failed load or a missing entry symbol throws
 * std::runtime_error with a one-line message.
 */
#include "platform/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/data_files.h"

#ifndef TESS_MODULES_FROM_BIN
#define TESS_MODULES_FROM_BIN "../lib/tessary"
#endif

namespace tess {

namespace {

namespace fs = std::filesystem;

// Beside the program in a build tree; <prefix>/lib/tessary when installed.
fs::path FindModule() {
  const fs::path beside = ExecutableDir() / kWindowModuleFile;
  std::error_code ec;
  if (fs::is_regular_file(beside, ec)) return beside;
  // For example, bin/../lib/tessary/tessary-window.so normalises to lib/tessary/tessary-window.so
  // under the same prefix.
  return (ExecutableDir() / TESS_MODULES_FROM_BIN / kWindowModuleFile).lexically_normal();
}

OpenWindowEntry LoadEntry() {
  const fs::path module = FindModule();
  std::error_code ec;
  if (!fs::is_regular_file(module, ec)) {
    throw std::runtime_error("tessary: the window module " + module.string() +
                             " is missing; reinstall tessary, or run it with --headless");
  }
  // Kept loaded for the rest of the run: the window lives until the program ends.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  // dlsym is tried only after dlopen succeeds. dlerror then reports whichever call failed, and the
  // module path stands in when it gives nothing.
  void* entry = handle ? dlsym(handle, kWindowModuleEntry) : nullptr;
  if (!entry) {
    const char* why = dlerror();
    throw std::runtime_error("tessary: the window module cannot be loaded: " +
                             std::string(why ? why : module.string()));
  }
  return reinterpret_cast<OpenWindowEntry>(entry);
}

}  // namespace

std::unique_ptr<Frontend> OpenWindow(const WindowOptions& options) {
  return std::unique_ptr<Frontend>(LoadEntry()(&options));
}

}  // namespace tess
