// Fills the shell's command table with the commands of the tool subsystems.
#pragma once

#include "shell/app.h"

namespace tess {

void RegisterTools(App& app);

}  // namespace tess
