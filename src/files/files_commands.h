// The file tools' place in the command registry.
#pragma once

#include "shell/command_table.h"

namespace tess {

// The settings form, the file menu, printing and the page grid's layer commands.
void RegisterFiles(CommandTable& table);

}  // namespace tess
