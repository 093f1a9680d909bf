// The settings screen: a two-page form in the 80-column text mode that edits the
// configuration (page 1) and the description of the chosen printer (page 2).
#pragma once

#include "shell/app.h"

namespace tess {

// Shows page 1 and runs the edit loop until the form is left (Esc, or Ctrl-S on
// page 1); the graphics screen of screenMode is back then. The loop goes on at
// DiscardPoint.
Entry SettingsForm(App& app);

}  // namespace tess
