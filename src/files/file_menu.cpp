#include "files/file_menu.h"

#include <array>
#include <string>

#include "files/page_grid.h"
#include "files/picture_commands.h"
#include "files/picture_files.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/macros.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/startup.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr ToolMenu kMenu = ToolMenu::kFiles;
constexpr char kCtrlE[] = "\x05";
constexpr char kCtrlO[] = "\x0f";
constexpr char kCtrlP[] = "\x10";
constexpr int kSuspendedEvery = 50;  // one update every 49 captures while pictures are looked at

bool IsYes(const std::string& key) {
  return key == "y" || key == "Y";
}

// One-key question on the status line; the key comes back.
std::string AskKey(App& app, const std::string& question) {
  return ShowAndWait(app, question);
}

// "Enter " + prompt; an empty answer or "/" (a cancel) gives none.
std::string AskName(App& app, const std::string& prompt) {
  std::string answer = AskText(app, prompt);
  return answer == "/" ? std::string() : answer;
}

// A command of another subsystem; none registered leaves the menu.
Entry RunScreen(App& app, ToolScreen id) {
  return app.commands.Run(id, app).value_or(Entry::kClearPoint);
}

// Ends the program as closing the window does (the workspace copies of screens 1
// and 2 written first); a recording in progress is kept.
[[noreturn]] void LeaveProgram(App& app) {
  if (app.macro.macroRecording) CloseMacro(app);
  app.m.files.CloseAll();
  WriteWorkspaceCopies(app);
  throw ProgramExit{0};
}

struct FileKey {
  std::string key;
  Entry (*run)(App&);
};

const std::array<FileKey, 18>& FileKeys() {
  static const std::array<FileKey, 18> keys{{
      {"d", DirectoryCommand},
      {"p", [](App& a) { return RunScreen(a, ToolScreen::kPrintScreen); }},
      {"O", BrowsePicturesCommand},
      {"k", DeleteFileCommand},
      {"e", ExitCommand},
      {"s", SavePictureCommand},
      {"S", SavePictureCommand},
      {"o", [](App& a) { return LoadPictureCommand(a, false); }},
      {ExtendedKey(scan::kAltO), [](App& a) { return LoadPictureCommand(a, true); }},
      {"f", [](App& a) { return ClearDrawingCommand(a, false); }},
      {"F", [](App& a) { return ClearDrawingCommand(a, true); }},
      {"K", RenameFileCommand},
      {"w", [](App& a) { return RestoreWorkspaceCommand(a, 1); }},
      {"W", [](App& a) { return RestoreWorkspaceCommand(a, 2); }},
      {"P", [](App& a) { return RunScreen(a, ToolScreen::kSymbolPrint); }},
      {kCtrlO, SuspendUpdateCommand},
      {kCtrlE, [](App& a) -> Entry { QuickExit(a); }},
      {kCtrlP,
       [](App& a) {
         a.loop.statusText.clear();
         StartRectangle(a);
         // Chosen again, so that Enter or F8 at the second corner prints the area.
         a.loop.activeMenu = kMenu;
         return Entry::kClearPoint;
       }},
  }};
  return keys;
}

}  // namespace

Entry FileMenu(App& app) {
  app.loop.activeMenu = kMenu;
  return FileCommand(app, MenuSelect(app));
}

Entry FileCommand(App& app, const std::string& key) {
  app.loop.activeMenu = ToolMenu::kNone;
  for (const FileKey& row : FileKeys()) {
    if (row.key == key) return row.run(app);
  }
  return Entry::kClearPoint;
}

Entry DirectoryCommand(App& app) {
  const std::string& drive = app.settings.drawingsDrive;
  std::string key = AskKey(app, MenuItemText(app, kMenu, 2) + " for drive [" + drive + "]");
  if (key == kCrText) key = drive;
  // No drive at all lists the current folder.
  const std::string pattern = key.empty() ? "*.*" : key.substr(0, 1) + ":*.*";
  app.loop.fileName = pattern;
  Display& d = app.m.display;
  d.ClearScreen();
  d.MoveTextCursor(1, 1);
  app.m.ListFiles(pattern);
  AskKey(app, app.text.message(Message::kPressAKey));
  return Entry::kDiscardPoint;
}

Entry DeleteFileCommand(App& app) {
  if (!IsYes(AskKey(app, MenuItemText(app, kMenu, 8) + "(y/[n])"))) return Entry::kDiscardPoint;
  const std::string name = AskName(app, "full name");
  if (name.empty()) return Entry::kDiscardPoint;
  app.loop.fileName = name;
  app.m.files.DeleteFile(name);
  return Entry::kDiscardPoint;
}

Entry RenameFileCommand(App& app) {
  const std::string from = AskName(app, "file to rename");
  if (from.empty()) return Entry::kDiscardPoint;
  const std::string to = AskName(app, "new name");
  if (to.empty()) return Entry::kDiscardPoint;
  app.loop.fileName = from;
  try {
    app.m.files.RenameFile(from, to);
  } catch (const DosError& e) {
    // A taken name is refused and reported under that name; nothing is overwritten.
    if (e.kind() == ErrorKind::kFileAlreadyExists) app.loop.fileName = to;
    throw;
  }
  return Entry::kDiscardPoint;
}

Entry ClearDrawingCommand(App& app, bool clearPages) {
  const std::string prefix = clearPages ? "Clear Pages and " : "";
  const std::string key =
      AskKey(app, prefix + MenuItemText(app, kMenu, 5) + app.text.message(Message::kYesNo));
  if (IsYes(key) && clearPages && app.screen.screenNumber == kGridScreen) ClearPagesCommand(app);
  if (key == "n" || key == "N") return Entry::kDiscardPoint;
  app.m.display.ClearScreen();
  return AskDrawingScale(app, ScaleQuestion::kAfterClear);
}

Entry ExitCommand(App& app) {
  const std::string key =
      AskKey(app, MenuItemText(app, kMenu, 9) + " to DOS" + app.text.message(Message::kYesNo));
  if (key != kCrText && !IsYes(key)) return Entry::kDiscardPoint;
  Display& d = app.m.display;
  d.SetTextScreen(80, 0);
  d.MoveTextCursor(1, 1);
  d.WriteText(kBanner);
  LeaveProgram(app);
}

void QuickExit(App& app) {
  if (app.macro.macroRecording) RecordKey(app, "E");
  LeaveProgram(app);
}

Entry RestoreWorkspaceCommand(App& app, int screen) {
  LoopState& l = app.loop;
  const std::string picture = WorkspacePictureName(app, screen);
  // Both files must be there before anything is restored.
  l.fileName = picture;
  if (!app.m.files.Exists(picture)) throw DosError(ErrorKind::kFileNotFound);
  l.fileName = WorkspaceScaleName(app);
  ReadScaleFile(app, l.fileName);
  app.store.updateCount = 1;
  app.store.updateEvery = app.store.savedUpdateEvery;
  l.fileName = picture;
  LoadPictureChecked(app, picture);
  ClearStatusLine(app);
  CaptureToStore(app);
  return Entry::kObjectReset;
}

Entry SuspendUpdateCommand(App& app) {
  StoreState& st = app.store;
  st.updateCount = 0;
  RedrawFromStore(app);
  CaptureToStore(app);
  // A second Ctrl-O must not put the slowed period aside as the one to come back to.
  if (st.updateEvery != kSuspendedEvery) st.savedUpdateEvery = st.updateEvery;
  st.updateEvery = kSuspendedEvery;
  return LoadPictureCommand(app, false);
}

}  // namespace tess
