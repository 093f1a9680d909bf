// Text in the screen's own characters on the drawing: at the cursor, aligned,
// vertical, as a floating block, or a text file typed from the cursor's row.
#pragma once

#include "shell/app.h"

namespace tess {

// "t" in menu 6.
Entry TextAtCursor(App& app);
// "T" in menu 6: the text menu (menu 10).
Entry TextMenu(App& app);
// Ctrl-T in menu 6.
Entry TextBlock(App& app);

}  // namespace tess
