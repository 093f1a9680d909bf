// The entry the program finds in the window module (platform/window_module.h).
#include "platform/sdl/sdl_frontend.h"
#include "platform/window_module.h"

extern "C" __attribute__((visibility("default"))) tess::Frontend* TessaryOpenWindow(
    const tess::WindowOptions* options) {
  return new tess::SdlFrontend(*options);
}
