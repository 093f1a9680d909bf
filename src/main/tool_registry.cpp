#include "tool_registry.h"

#include "files/settings_screen.h"

namespace tess {

void RegisterTools(App& app) {
  // The tool subsystems add their menu handlers and hooks here as they are built.
  app.commands.settingsScreen = SettingsForm;
}

}  // namespace tess
