// The picture browser: the drive's pictures (or blocks in screen 3) shown one
// after the other, stepped through with the cursor keys.
#include <algorithm>
#include <string>
#include <vector>

#include "files/picture_commands.h"
#include "files/picture_files.h"
#include "platform/block_image.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kSlot = 8;           // characters of a base name in the list
constexpr int kNamesPerRow = 6;    // entries of a listed row
constexpr int kShortestShown = 3;  // a blank third character ends the list

std::string BrowsedExtension(const App& app) {
  return app.text.extension(app.screen.screenNumber == kBlockScreen ? Extension::kBlock
                                                                    : Extension::kPicture);
}

// The base names of the listing, each blank-padded to 8, in full rows of six.
std::string CollectNames(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    std::string base = name.substr(0, name.find('.'));
    base.resize(kSlot, ' ');
    list += base;
  }
  const std::size_t rowChars = kSlot * kNamesPerRow;
  list.resize((list.size() + rowChars - 1) / rowChars * rowChars, ' ');
  return list;
}

void ShowHint(App& app) {
  if (app.macro.statusQuiet()) return;
  app.loop.statusText = app.text.message(Message::kPress) + app.text.message(Message::kPageKeys);
  ShowStatus(app);
}

// Lists the files on the text screen and waits for a key; returns their names.
std::string ListPictures(App& app) {
  Display& d = app.m.display;
  const std::string pattern = app.settings.drawingsDrive + "*." + BrowsedExtension(app);
  app.loop.fileName = pattern;
  d.SetTextScreen(80, 0);
  d.MoveTextCursor(1, 1);
  app.m.ListFiles(pattern);
  if (!app.macro.cursorQuiet()) {
    d.NewLine();
    d.WriteText(app.text.message(Message::kPressAKey));
    ShowHint(app);
    WaitKeyQuiet(app);
  }
  const std::string list = CollectNames(app.m.files.MatchFiles(pattern));
  d.SetScreenMode(app.screen.screenMode);
  return list;
}

// The name at slot p (1-based); p goes back to 1 where the list ends.
std::string SlotName(const std::string& list, int& p) {
  auto blankThird = [&list](int at) {
    const auto third = static_cast<std::size_t>(at - 1 + kShortestShown - 1);
    return third >= list.size() || list[third] == ' ';
  };
  if (blankThird(p)) p = 1;
  if (blankThird(p)) return {};
  std::string name = list.substr(static_cast<std::size_t>(p - 1), kSlot);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

void ShowSlot(App& app, const std::string& name) {
  const std::string drive = app.settings.drawingsDrive;
  app.loop.fileName = drive + name;
  if (app.screen.screenNumber == kBlockScreen) {
    LoadImageFile(app, app.loop.fileName);
    app.settings.lastBlockName = name;
    app.m.display.ClearScreen();
    app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.imageBuffer), PlaceMode::kXor);
  } else {
    app.settings.lastPictureName = name;
    LoadPictureChecked(app, app.loop.fileName);
  }
  app.commands.Run(ToolCommand::kApplyColours, app);
}

}  // namespace

Entry BrowsePicturesCommand(App& app) {
  const std::string list = ListPictures(app);
  int p = 1;
  for (;;) {
    const std::string base = SlotName(list, p);
    if (base.empty()) return Entry::kDiscardPoint;  // only names too short to show
    const std::string name = base + "." + BrowsedExtension(app);
    ShowSlot(app, name);
    for (bool reload = false; !reload;) {
      const std::string key = ReadCommandKey(app);
      const int code = ScanCodeOf(key);
      if (key == kCrText) {
        ReadCompanion(app, app.settings.drawingsDrive + name);
        CaptureStatusStrip(app);
        return Entry::kAfterCommand;
      }
      if (key == kEscText) return Entry::kDiscardPoint;
      if (code == scan::kPgUp || code == scan::kUp || code == scan::kLeft) {
        p = std::max(1, p - kSlot);
        reload = true;
      } else if (code == scan::kPgDn || code == scan::kDown || code == scan::kRight) {
        p += kSlot;
        reload = true;
      } else if (code == scan::kAltP) {
        reload = true;
      } else {
        ShowHint(app);
      }
    }
  }
}

}  // namespace tess
