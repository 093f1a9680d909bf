// Arrow figures: arrowheads drawn at the cursor with turtle strings, sized
// with "u" and "d" before they are kept.
#pragma once

#include "shell/app.h"

namespace tess {

// Chosen while an arrow waits to be kept (menu 9 has no action of its own).
inline constexpr ToolMenu kArrowPendingMenu = ToolMenu::kMacro;

// "a" and Alt-A of tool menu 2: the arrow menu, then the arrow at the cursor.
Entry ArrowCommand(App& app, bool filled);
// The arrow of arrowKey at the cursor, sized until kept or discarded; also
// Enter while kArrowPendingMenu is chosen, which repeats the last arrow.
Entry DrawArrowInteractive(App& app);
// One arrow with the current settings.
void DrawArrow(App& app);

}  // namespace tess
