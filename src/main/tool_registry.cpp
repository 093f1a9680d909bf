#include "tool_registry.h"

#include "colour_blocks/colour_blocks_commands.h"
#include "drawing/drawing_commands.h"
#include "files/files_commands.h"

namespace tess {

// A new tool folder adds its Register function here.
void RegisterTools(CommandTable& table) {
  RegisterDrawing(table);
  RegisterColourBlocks(table);
  RegisterFiles(table);
}

}  // namespace tess
