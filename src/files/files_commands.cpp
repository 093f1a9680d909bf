#include "files/files_commands.h"

#include "files/settings_screen.h"

namespace tess {

void RegisterFiles(CommandTable& table) {
  table.Register(ToolScreen::kSettingsForm, SettingsForm);
}

}  // namespace tess
