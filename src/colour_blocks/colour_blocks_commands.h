// Joins the commands of this folder to the command registry.
#pragma once

#include "shell/command_table.h"

namespace tess {

void RegisterColourBlocks(CommandTable& table);

}  // namespace tess
