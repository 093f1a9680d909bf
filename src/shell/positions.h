// Cursor positions kept under Alt-1 ... Alt-0 in the positions file.
#pragma once

namespace tess {

struct App;

// Ctrl-J: the next key, Alt-1 ... Alt-0, keeps the cursor position under that key.
void StorePosition(App& app);
// Alt-2 ... Alt-0 (keyCode): moves the cursor to the position kept under that key.
void RecallPosition(App& app);

}  // namespace tess
