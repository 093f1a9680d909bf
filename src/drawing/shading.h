// Tool menu 4: the light that thins a drawing away from a point, the dot
// hatching inside a border, and the dissolve that removes pixels at random.
#pragma once

#include "shell/app.h"

namespace tess {

inline constexpr ToolMenu kShadeMenu = ToolMenu::kShading;

// Handler of tool menu 4: continues a pending step, or reads the menu's key.
Entry ShadeMenu(App& app);
Entry LightCommand(App& app);
Entry HatchCommand(App& app);
Entry DissolveCommand(App& app);

// Survival level of a pixel at distance measure d from the light: it stays with
// chance level / 10 (-1: never).
int LightLevel(int d);

}  // namespace tess
