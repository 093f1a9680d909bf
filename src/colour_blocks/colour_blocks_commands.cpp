#include "colour_blocks/colour_blocks_commands.h"

#include "colour_blocks/arrows.h"
#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_files.h"
#include "colour_blocks/colour_model.h"
#include "colour_blocks/fills.h"
#include "colour_blocks/pan.h"
#include "colour_blocks/paths.h"
#include "platform/block_image.h"

namespace tess {

namespace {

// The file menu's load in screen 3: the block fills the screen.
Entry LoadBlockScreen(App& app) {
  if (LoadBlock(app)) {
    app.m.display.ClearScreen();
    app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.imageBuffer),
                             PlaceMode::kReplace);
  }
  return Entry::kDiscardPoint;
}

}  // namespace

void RegisterColourBlocks(CommandTable& table) {
  // Enter on menu 6 with no path point runs the menu's own handler, so the
  // command it starts says where the loop goes on.
  table.RegisterMenu(ToolMenu::kPathsAndText, PathMenu);
  table.RegisterMenu(ToolMenu::kBlocks, BlockMenu);
  table.Register(ToolCommand::kAddPathPoint, AddPoint);
  table.Register(ToolCommand::kDrawPath, DrawPath);
  table.Register(ToolCommand::kGrowPlacedBlock, GrowBlockPreview);
  table.Register(ToolCommand::kStampBlock, StampFloatingBlock);
  table.RegisterMenu(ToolMenu::kColour, ColourMenu);
  // Enter right after an arrow was kept: the same arrow again at the cursor.
  table.RegisterMenuAction(kArrowPendingMenu, DrawArrowInteractive);
  table.Register(ToolCommand::kApplyColours, ApplyColours);
  table.Register(ToolCommand::kNextDrawColour, NextDrawColour);
  table.Register(ToolCommand::kRepeatColourFill, RepeatColourFill);
  table.Register(ToolCommand::kHatchCore, HatchCore);
  table.Register(ToolCommand::kTileFill, TileFill);
  table.Register(ToolCommand::kPan, PanCommand);
  table.Register(ToolScreen::kSaveBlock, SaveBlock);
  table.Register(ToolScreen::kLoadBlock, LoadBlockScreen);
}

}  // namespace tess
