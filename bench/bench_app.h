// The program's state on a blank four-colour drawing, with the cursor in the
// middle of the screen: the set-up of the drawing benchmarks.
#pragma once

#include "platform/frontend.h"
#include "platform/machine.h"
#include "redraw_ratio.h"
#include "shell/app.h"

namespace bench {

struct BenchApp {
  BenchApp() {
    tess::PresetImageStores(app);
    app.screen.screenWidth = 320;
    machine.display.SetScreenMode(1);
    tess::CursorState& c = app.cursor;
    c.cursorX = c.newCursorX = c.blockX1 = c.offsetX = c.refX = 160;
    c.cursorY = c.newCursorY = c.blockY1 = c.offsetY = c.refY = 96;
  }
  tess::NullFrontend frontend;
  tess::Machine machine{frontend};
  tess::App app{machine};
};

// Seconds of one RedrawFromStore of a fresh App's drawing (App: a BenchApp or a
// kind of it), measured once.
template <typename App>
double RedrawSecondsOf() {
  static const double seconds = [] {
    App b;
    return RedrawSeconds(b.app);
  }();
  return seconds;
}

}  // namespace bench
