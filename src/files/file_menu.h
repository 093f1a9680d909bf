// The file menu (F8): directory, delete, rename, clearing, leaving the program,
// and the entries into the picture, workspace and printing commands.
#pragma once

#include "shell/app.h"

namespace tess {

// F8: shows the menu and runs the command of the key chosen.
Entry FileMenu(App& app);
// Runs the file command of a key (the menu's key table).
Entry FileCommand(App& app, const std::string& key);

Entry DirectoryCommand(App& app);
Entry DeleteFileCommand(App& app);
Entry RenameFileCommand(App& app);
// "f" (clearPages false) and "F" (clearPages true).
Entry ClearDrawingCommand(App& app, bool clearPages);
Entry ExitCommand(App& app);
[[noreturn]] void QuickExit(App& app);

// "w" (screen 1's workspace picture) and "W" (screen 2's).
Entry RestoreWorkspaceCommand(App& app, int screen);
// Ctrl-O: writes the workspace now, slows the updates, then loads a picture.
Entry SuspendUpdateCommand(App& app);

}  // namespace tess
