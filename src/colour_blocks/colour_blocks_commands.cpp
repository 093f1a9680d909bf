#include "colour_blocks/colour_blocks_commands.h"

#include "colour_blocks/block_commands.h"
#include "colour_blocks/paths.h"

namespace tess {

void RegisterColourBlocks(CommandTable& table) {
  // Enter on menu 6 with no path point runs the menu's own handler, so the
  // command it starts says where the loop goes on.
  table.RegisterMenu(6, PathMenu);
  table.RegisterMenu(7, BlockMenu);
  table.Register(ToolCommand::kAddPathPoint, AddPoint);
  table.Register(ToolCommand::kDrawPath, DrawPath);
  table.Register(ToolCommand::kGrowPlacedBlock, GrowBlockPreview);
  table.Register(ToolCommand::kStampBlock, StampFloatingBlock);
}

}  // namespace tess
