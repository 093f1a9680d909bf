// The help viewer: pages of TESSARY.HLP on the 80-column text screen.
#include <algorithm>
#include <string>

#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

using scan::kPgDn;
using scan::kPgUp;
constexpr char kHelpFileName[] = "TESSARY.HLP";
constexpr int kHelpFile = 4;
constexpr int kRecordBytes = 81;
constexpr std::size_t kTextBytes = 79;
constexpr int kPageRows = 24;
// helpPage beyond this starts again at the first page.
constexpr int kLastPageStart = 459;
// Topics above this are backgrounds of other screens: shown, not browsed.
constexpr int kLastBrowsedTopic = 13;

// Closes the help file on every way out of the viewer.
struct HelpFileCloser {
  DosFiles& files;
  ~HelpFileCloser() { files.CloseFile(kHelpFile); }
};

// A record the file does not hold reads as zero bytes: shown blank.
std::string HelpRecord(App& app, long record) {
  if (record < 1) return std::string(kTextBytes, ' ');
  std::string text = app.m.files.ReadRecord(kHelpFile, record).substr(0, kTextBytes);
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

int FirstRecord(App& app, int topic) {
  const std::string index = HelpRecord(app, 1);
  const auto at = static_cast<std::size_t>(topic) * 4;
  if (topic < 0 || at >= index.size()) return 0;
  return WholePart(NumberValue(index.substr(at, 3)));
}

void ShowPage(App& app, int helpPage) {
  Display& d = app.m.display;
  d.SetTextCursorShown(false);
  for (int row = 1; row <= kPageRows; ++row) {
    d.MoveTextCursor(row, 1);
    const std::string text = HelpRecord(app, helpPage + row);
    if (app.screen.monoDisplay) {
      d.WriteText(text);
    } else {
      d.WriteTextDirect(text);
    }
  }
}

// Waits for Esc, PgUp or PgDn (macro-aware); other keys ask again.
std::string PageKey(App& app) {
  LoopState& l = app.loop;
  for (;;) {
    l.statusText = app.text.message(Message::kPageKeys);
    ShowStatus(app);
    const std::string key = ReadCommandKey(app);
    const int code = ScanCodeOf(key);
    if (key == kEscText || code == kPgUp || code == kPgDn) return key;
  }
}

void BrowsePages(App& app, int helpPage) {
  for (;;) {
    const std::string key = PageKey(app);
    if (key == kEscText) return;
    helpPage += ScanCodeOf(key) == kPgUp ? -kPageRows : kPageRows;
    if (helpPage > kLastPageStart || helpPage < 1) helpPage = 1;
    ShowPage(app, helpPage);
  }
}

// The mode switch cleared the screen: the stored drawing is put back.
void BackToDrawing(App& app) {
  app.m.display.SetScreenMode(app.screen.screenMode);
  app.commands.Run(ToolCommand::kApplyColours, app);
  RedrawFromStore(app);
}

}  // namespace

void ShowHelp(App& app, int topic) {
  app.loop.helpTopic = topic;
  const auto path = FindDataFile(kHelpFileName);
  if (!path) {
    app.loop.fileName = kHelpFileName;
    throw DosError(ErrorKind::kFileNotFound);
  }
  app.m.display.SetTextScreen(80, 0);
  DosFiles& files = app.m.files;
  files.OpenHostFile(kHelpFile, *path, OpenMode::kRandomRead, kRecordBytes);
  const HelpFileCloser closer{files};
  const int helpPage = FirstRecord(app, topic) - 1;
  ShowPage(app, helpPage);
  if (topic > kLastBrowsedTopic) return;
  try {
    BrowsePages(app, helpPage);
  } catch (const Resume&) {
    BackToDrawing(app);
    throw;
  }
  BackToDrawing(app);
}

}  // namespace tess
