// The command registry: what the tool subsystems do for the shell, named after
// what it does. Each tool folder registers its commands in one Register…
// function that main/tool_registry.cpp calls at start-up; the shell runs them
// by name and never includes a tool header.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "shell/tool_menu.h"

namespace tess {

struct App;
enum class Entry;

// Commands that act and let the caller go on; one not registered does nothing.
enum class ToolCommand {
  kPreviewFigure,        // the preview of trackMode follows the requested position
  kShowAngleAndPreview,  // the turned angle on the status line, then the preview
  kApplyColours,         // the palette and background of the settings reach the screen
  kNextDrawColour,       // F10: the next drawing colour
  kDrawGrid,             // the grid of gridKind over the drawing
  kPan,                  // Ctrl-Home on screen 1
  kGrid,                 // "g": the grid is asked for and drawn
  kLayers,               // "L": the layer command
  kNextLayer,            // Ctrl-L: the next layer
  kSaveWindowCells,      // the text cells under the layer window are kept
  kEnlargeFrame,         // Ctrl-Z while a transform marks its frame
  kAddSplinePoint,       // Enter while a spline collects points
  kPathMenu,             // Enter on tool menu 6 with no point yet
  kAddPathPoint,         // Enter while a path collects points
  kDrawPath,             // the path so far, drawn again (Backspace took a point back)
  kRepeatColourFill,     // Enter after a colour fill: the fill again at the cursor
  kHatchCore,            // Enter after a hatch: the hatch again at the cursor
  kTileFill,             // Enter after a tile fill: the tile fill again at the cursor
  kGrowPlacedBlock,      // "@": the placed block grows by stepX
  kStampBlock,           // "k" while a block is dragged: a copy stays
  kCount
};

// Screens that run on their own and say where the loop goes on.
enum class ToolScreen {
  kSettingsForm,  // Ctrl-S and the first start: the configuration form
  kSaveBlock,     // the file menu's save in screen 3: the block image
  kLoadBlock,     // the file menu's load in screen 3: the block image
  kPrintScreen,   // the file menu's "p"
  kSymbolPrint,   // the file menu's "P"
  kCount
};

class CommandTable {
 public:
  using Action = std::function<void(App&)>;
  using Handler = std::function<Entry(App&)>;

  // Registering an empty function takes a registration back.
  void Register(ToolCommand id, Action action);
  void Register(ToolScreen id, Handler handler);
  // Tool menu 1-12: what opening it does, and what Enter does while it is chosen
  // (without one, Enter on menus 1-7 opens the menu again).
  void RegisterMenuOpened(ToolMenu menu, Handler opened);
  void RegisterMenuAction(ToolMenu menu, Handler actAtCursor);
  // One handler for both, a menu whose handler sees which key brought it.
  void RegisterMenu(ToolMenu menu, const Handler& openedOrActing) {
    RegisterMenuOpened(menu, openedOrActing);
    RegisterMenuAction(menu, openedOrActing);
  }

  void Run(ToolCommand id, App& app) const;
  bool Has(ToolCommand id) const;
  // None when nothing is registered: the caller does the shell's own thing.
  std::optional<Entry> Run(ToolScreen id, App& app) const;
  std::optional<Entry> OpenMenu(ToolMenu menu, App& app) const;
  std::optional<Entry> ActInMenu(ToolMenu menu, App& app) const;

 private:
  static std::optional<Entry> RunHandler(const Handler& handler, App& app);

  std::array<Action, static_cast<std::size_t>(ToolCommand::kCount)> actions_;
  std::array<Handler, static_cast<std::size_t>(ToolScreen::kCount)> screens_;
  std::array<Handler, kToolMenus + 1> menuOpened_;  // index 1-12
  std::array<Handler, kToolMenus + 1> menuActing_;
};

}  // namespace tess
