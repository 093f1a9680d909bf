// Tool menus, the menu panel and the help viewer.
#pragma once

#include <optional>
#include <string>

#include "shell/app.h"

namespace tess {

// Thrown by MenuSelect when an F-key opens another tool menu. OpenToolMenu and
// ToolMenuAction catch it and run that menu; should it reach the command loop
// unseen, the loop resumes at ClearPoint like any Resume.
struct MenuSwitch : Resume {
  ToolMenu menu = ToolMenu::kNone;
};

// Menu line (m, r) before its first "|".
std::string MenuItemText(const App& app, ToolMenu menu, int row);
// Shows menu activeMenu and returns the chosen key, which also becomes the command
// key commandKey (may leave by Resume).
std::string MenuSelect(App& app);
void MenuStep(App& app, int direction);
void DrawMenuPanel(App& app);
// Enter on the panel: where the loop goes on, or none when Enter's other steps follow.
std::optional<Entry> PanelChoice(App& app);
Entry MenuNumberQuestion(App& app);
// F1-F8: Enter on an already chosen menu, otherwise the menu's own handler.
Entry OpenToolMenu(App& app, ToolMenu menu);
// Enter / F-key on the chosen menu: that menu's action at the cursor.
Entry ToolMenuAction(App& app);
// Handler of a menu whose commands are not built: shows it, takes one key, back to the loop.
Entry ShowMenuOnly(App& app, ToolMenu menu);
void ShowHelp(App& app, int topic);

}  // namespace tess
