/*
 * Connects the file tools to the shell's command table, pairing each screen, command and menu hook
 * with its handler. The shell can then reach the settings form, file menu, layer commands, cell
 * saving and both printing commands.
 */
#include "files/files_commands.h"

#include "files/file_menu.h"
#include "files/page_grid.h"
#include "files/screen_print.h"
#include "files/settings_screen.h"
#include "files/symbol_print.h"

namespace tess {

void RegisterFiles(CommandTable& table) {
  table.Register(ToolScreen::kSettingsForm, SettingsForm);
  table.RegisterMenuOpened(ToolMenu::kFiles, FileMenu);
  table.Register(ToolCommand::kLayers, LayerCommand);
  table.Register(ToolCommand::kNextLayer, NextLayerCommand);
  table.Register(ToolCommand::kSaveWindowCells, SaveWindowCells);
  table.Register(ToolScreen::kPrintScreen, PrintCommand);
  table.Register(ToolScreen::kSymbolPrint, SymbolPrintCommand);
  // The files menu gets two handlers: FileMenu is registered for when the menu opens, and
  // SymbolPrintBlock as its menu action.
  table.RegisterMenuAction(ToolMenu::kFiles, SymbolPrintBlock);
}

}  // namespace tess
