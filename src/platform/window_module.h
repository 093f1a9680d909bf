// The window front end is a module of its own, loaded only when a window is
// wanted: a headless run (scripts, tests) then loads no display or sound library.
#pragma once

#include <memory>

#include "platform/frontend.h"
#include "platform/picture_scale.h"

namespace tess {

struct WindowOptions {
  PictureShape shape = PictureShape::kMonitor;
  bool fullScreen = false;
  int width = 0;  // 0 = as large as fits comfortably on the desktop
  int height = 0;
};

inline constexpr char kWindowModuleFile[] = "tessary-window.so";
// The module's one entry: opens the window, or throws std::runtime_error with a
// one-line message when it cannot.
inline constexpr char kWindowModuleEntry[] = "TessaryOpenWindow";
using OpenWindowEntry = Frontend* (*)(const WindowOptions* options);

// Loads the module from beside the program (a build tree) or from its installed
// folder and opens the window; throws std::runtime_error with a one-line message
// when the module is missing or cannot be loaded, or no window can be opened.
std::unique_ptr<Frontend> OpenWindow(const WindowOptions& options);

}  // namespace tess
