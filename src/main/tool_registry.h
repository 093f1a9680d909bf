// Fills the shell's command registry with the commands of the tool subsystems.
#pragma once

#include "shell/command_table.h"

namespace tess {

void RegisterTools(CommandTable& table);

}  // namespace tess
