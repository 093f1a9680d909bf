#include "shell/menus.h"

#include <array>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/macros.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

using scan::kDown;
using scan::kF1;
using scan::kF8;
using scan::kLeft;
using scan::kRight;
using scan::kUp;
constexpr int kStatusRow = 25;
// Half a blink of the key letter in the prompt; the wait sleeps in the host meanwhile.
constexpr int kBlinkMs = 250;
constexpr int kPanelBottom = 82;
constexpr int kStripRows = 4;
constexpr int kTextStripsBottom = 76;
struct VariantMarker {
  KeyVariant variant;
  char marker;
};
// In the order the arrow keys offer them.
constexpr std::array<VariantMarker, 3> kMarkers = {{
    {KeyVariant::kCapital, 'S'},
    {KeyVariant::kControl, 'C'},
    {KeyVariant::kExtended, 'A'},
}};
constexpr int kItemShown = 19;

int MarkerColumn(const App& app) {
  return app.screen.statusColumn + 18;
}
int ItemColumn(const App& app) {
  return app.screen.statusColumn + 20;
}

void WriteStatus(App& app, int col, std::string_view text) {
  WriteStatusAt(app, kStatusRow, col, text);
}

// Fills the panel, writes its lines and inverts the text area; the strips use
// the cursor image as scratch, so the cursor shapes are loaded again.
void DrawPanelLines(App& app, const std::vector<std::string>& lines) {
  Display& d = app.m.display;
  const int shown = app.screen.menuShown;
  d.DrawLine(0, 0, 132 - 8 * shown, kPanelBottom, 0, BoxForm::kFilledBox);
  const auto width = static_cast<std::size_t>(16 - shown);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    d.MoveTextCursor(static_cast<int>(i) + 1, 1);
    d.WriteText(std::string_view(lines[i]).substr(0, width));
  }
  for (int y = 0; y <= kTextStripsBottom; y += kStripRows) {
    d.PlaceBlock(0, y, d.CaptureBlock(0, y, 128 - 8 * shown, y + kStripRows - 1),
                 PlaceMode::kInverse);
  }
  LoadCursorShapes(app);
}

// The selector starts: the item panel is drawn when it shows; true when it was.
bool ShowMenu(App& app) {
  LoopState& l = app.loop;
  const ToolMenu m = l.activeMenu;
  const bool panel = app.screen.panelShown() && l.trackMode == TrackMode::kCursor &&
                     app.paths.pathKind == PathKind::kNone;
  if (panel) {
    std::vector<std::string> lines;
    for (int r = 1; r <= 9; ++r) lines.push_back(MenuItemText(app, m, r));
    lines.emplace_back("no (exits)");
    DrawPanelLines(app, lines);
  }
  l.menuItem = 0;
  l.itemKeyKind = KeyVariant::kLetter;
  app.fills.lastFill = FillKind::kNone;
  if (!app.macro.statusQuiet()) {
    ClearStatusField(app);
    WriteStatus(app, app.screen.statusColumn, app.text.menuLine(m, 0));
  }
  return panel;
}

// Column of an item's key letter inside the prompt; a letter the prompt lacks
// blinks in the gap after it.
int LetterColumn(const App& app, const std::string& letter) {
  const int gap = app.screen.statusColumn + 19;
  if (letter.empty()) return gap;
  const auto at = app.text.menuLine(app.loop.activeMenu, 0).find(letter[0]);
  if (at == std::string::npos) return gap;
  return app.screen.statusColumn + static_cast<int>(at);
}

void PointAtNothing(App& app) {
  LoopState& l = app.loop;
  l.itemLetter.clear();
  l.letterColumn = app.screen.statusColumn + 19;
  l.menuItem = 1;
  WriteStatus(app, ItemColumn(app), MenuItemText(app, l.activeMenu, 1));
}

std::string VariantText(const std::string& line) {
  const auto first = line.find('|');
  if (first == std::string::npos) return {};
  const auto second = line.find('|', first + 1);
  return line.substr(first + 1, second == std::string::npos ? second : second - first - 1);
}

void ShowItem(App& app) {
  LoopState& l = app.loop;
  const std::string& line = app.text.menuLine(l.activeMenu, l.menuItem);
  std::string shown = MenuItemText(app, l.activeMenu, l.menuItem);
  if (l.itemKeyKind != KeyVariant::kLetter) shown += " " + VariantText(line) + std::string(8, ' ');
  WriteStatus(app, ItemColumn(app), std::string_view(shown).substr(0, kItemShown));
  l.itemLetter = line.substr(0, 1);
  l.letterColumn = LetterColumn(app, l.itemLetter);
}

// The next key kind the item offers; false once S, C and A are used up.
bool NextKeyKind(App& app, const std::string& line) {
  KeyVariant& kind = app.loop.itemKeyKind;
  for (const auto& [variant, marker] : kMarkers) {
    if (variant <= kind || line.find(marker) == std::string::npos) continue;
    kind = variant;
    WriteStatus(app, MarkerColumn(app), std::string(1, marker));
    return true;
  }
  WriteStatus(app, MarkerColumn(app), " ");
  return false;
}

// Moves to the next non-empty item; false when the selector starts at item 1 again.
bool NextItem(App& app, int d) {
  LoopState& l = app.loop;
  l.menuItem = (l.menuItem + d + 10) % 10;
  l.itemKeyKind = KeyVariant::kLetter;
  WriteStatus(app, MarkerColumn(app), std::string(21, ' '));
  WriteStatus(app, l.letterColumn, l.itemLetter);
  const ToolMenu m = l.activeMenu;
  if (d > 0) {
    if (l.menuItem == 0) return false;
    if (!app.text.menuLine(m, l.menuItem).empty()) return true;
    l.menuItem = 1;
    return false;
  }
  if (l.menuItem == 0) l.menuItem = 9;
  while (l.menuItem > 1 && app.text.menuLine(m, l.menuItem).empty()) --l.menuItem;
  return true;
}

void ShowKeyLetter(App& app, bool lit) {
  WriteStatus(app, app.loop.letterColumn, lit ? app.loop.itemLetter : " ");
}

// Waits for a key while the letter of the item pointed at blinks in the prompt.
std::string BlinkUntilKey(App& app) {
  Machine& m = app.m;
  for (bool lit = false;; lit = !lit) {
    ShowKeyLetter(app, lit);
    IdleTask(app);
    std::string key = m.ReadKey();
    if (!key.empty()) {
      ShowKeyLetter(app, true);
      return key;
    }
    m.frontend().Wait(m, kBlinkMs);
  }
}

std::string ReadMenuKey(App& app) {
  if (app.macro.playing()) return NextMacroEntry(app);
  std::string key = BlinkUntilKey(app);
  RecordKey(app, key);
  return key;
}

// Arrow keys walk the items; returns the first other key.
std::string ChooseKey(App& app) {
  LoopState& l = app.loop;
  for (;;) {
    if (l.menuItem < 2) PointAtNothing(app);
    std::string key = ReadMenuKey(app);
    const int code = ScanCodeOf(key);
    // In menus 9-12 an F-key is handed to the menu's handler like any other key.
    if (code >= kF1 && code <= kF8 && MenuNumber(l.activeMenu) <= kFunctionKeyMenus) {
      l.activeMenu = ToolMenu::kNone;
      throw MenuSwitch{{Entry::kClearPoint}, ToolMenuNumbered(code - kF1 + 1)};
    }
    if (code == kLeft || code == kUp) {
      MenuStep(app, -1);
    } else if (code == kRight || code == kDown) {
      MenuStep(app, 1);
    } else {
      return key;
    }
  }
}

bool IsLeaveKey(const std::string& key) {
  return key == kEscText || key == "n" || key == "N" || key == " " || key == "/";
}

// Enter on an item pointed at: its letter, capital, control key or extended key.
std::string ItemKey(const App& app) {
  const LoopState& l = app.loop;
  if (l.itemLetter.empty()) return kCrText;
  const char letter = l.itemLetter[0];
  switch (l.itemKeyKind) {
    case KeyVariant::kCapital:
      return std::string(1, static_cast<char>(letter - 32));
    case KeyVariant::kControl:
      return std::string(1, static_cast<char>(letter - 96));
    case KeyVariant::kExtended: {
      const std::string& line = app.text.menuLine(l.activeMenu, l.menuItem);
      const auto from = line.size() < 2 ? 0 : line.size() - 2;
      return ExtendedKey(WholePart(NumberValue(line.substr(from))));
    }
    case KeyVariant::kLetter:
      break;
  }
  return l.itemLetter;
}

// The selector ends: the drawing comes back and the key goes to the menu's handler.
std::string FinishSelection(App& app, bool panel, const std::string& key) {
  if (panel) {
    RedrawFromStore(app);
    DrawOverlays(app);
    ToggleCursor(app);
  }
  ClearStatusField(app);
  app.loop.commandKey = key == kCrText && app.loop.menuItem >= 2 ? ItemKey(app) : key;
  return app.loop.commandKey;
}

Entry RunMenuHandler(App& app, ToolMenu menu) {
  if (const auto next = app.commands.OpenMenu(menu, app)) return *next;
  return ShowMenuOnly(app, menu);
}

// Runs a menu command; an F-key pressed in a selector runs that key's menu
// next, in this loop rather than deeper on the stack.
template <typename First>
Entry FollowMenuSwitches(App& app, First first) {
  ToolMenu next = ToolMenu::kNone;
  try {
    return first();
  } catch (const MenuSwitch& s) {
    next = s.menu;
  }
  for (;;) {
    try {
      return RunMenuHandler(app, next);
    } catch (const MenuSwitch& s) {
      next = s.menu;
    }
  }
}

// Menus up to this one open again on Enter when they have no action at the cursor.
constexpr ToolMenu kLastReopened = ToolMenu::kBlocks;

Entry ChosenMenuAction(App& app, ToolMenu menu) {
  if (menu == ToolMenu::kNone) return Entry::kClearPoint;
  if (const auto next = app.commands.ActInMenu(menu, app)) return *next;
  if (MenuNumber(menu) <= MenuNumber(kLastReopened)) return RunMenuHandler(app, menu);
  // Nothing to do at the cursor yet: the choice lapses.
  app.loop.activeMenu = ToolMenu::kNone;
  return Entry::kClearPoint;
}

}  // namespace

std::string MenuItemText(const App& app, ToolMenu menu, int row) {
  const std::string& line = app.text.menuLine(menu, row);
  return line.substr(0, line.find('|'));
}

std::string MenuSelect(App& app) {
  LoopState& l = app.loop;
  for (;;) {
    const bool panel = ShowMenu(app);
    const std::string key = ChooseKey(app);
    if (IsLeaveKey(key)) {
      l.activeMenu = ToolMenu::kNone;
      throw Resume{panel ? Entry::kDiscardPoint : Entry::kClearPoint};
    }
    if (key == "h" || key == "H" || key == "?") {
      if (app.screen.panelShown()) {
        ShowHelp(app, MenuNumber(l.activeMenu));
      } else {
        app.screen.menuShown = kPanelShown;
      }
      continue;
    }
    if (key == "x") {
      EnterCoordinates(app);
      continue;
    }
    return FinishSelection(app, panel, key);
  }
}

void MenuStep(App& app, int direction) {
  const LoopState& l = app.loop;
  const std::string& line = app.text.menuLine(l.activeMenu, l.menuItem);
  if (line.find('|') != std::string::npos && NextKeyKind(app, line)) {
    ShowItem(app);
    return;
  }
  if (NextItem(app, direction)) ShowItem(app);
}

void DrawMenuPanel(App& app) {
  std::vector<std::string> lines;
  for (int m = 1; m <= kFunctionKeyMenus; ++m) {
    lines.push_back(app.text.menuLine(ToolMenuNumbered(m), 1));
  }
  lines.push_back(app.text.menuLine9);
  lines.push_back(app.text.menuLine10);
  DrawPanelLines(app, lines);
}

std::optional<Entry> PanelChoice(App& app) {
  const double y = app.cursor.cursorY;
  LoopState& l = app.loop;
  if (y < 56) {
    RedrawFromStore(app);
    l.activeMenu = ToolMenuNumbered(RoundToInt(y) / 8 + 1);
    l.statusText = app.text.message(Message::kSelected) + app.text.menuLine(l.activeMenu, 1);
    ToggleCursor(app);
    return Entry::kPassTop;
  }
  if (y >= 80) return std::nullopt;
  if (y < 64) return OpenToolMenu(app, ToolMenu::kFiles);
  if (y < 72) {
    StepToggle(app);
  } else {
    app.commands.Run(ToolCommand::kNextDrawColour, app);
  }
  return std::nullopt;
}

Entry MenuNumberQuestion(App& app) {
  LoopState& l = app.loop;
  for (;;) {
    l.menuNumberPrompt = true;
    std::string answer;
    try {
      answer = AskText(app, app.text.message(Message::kMenuNumber));
    } catch (...) {
      l.menuNumberPrompt = false;
      throw;
    }
    l.menuNumberPrompt = false;
    const int v = WholePart(NumberValue(answer));
    if (v < 0) continue;
    if (v >= 1 && v <= kFunctionKeyMenus) {
      app.grid.pageDirty = true;
      return OpenToolMenu(app, ToolMenuNumbered(v));
    }
    if (v == 9) StepToggle(app);
    if (v == 10) app.commands.Run(ToolCommand::kNextDrawColour, app);
    return Entry::kClearPoint;
  }
}

Entry OpenToolMenu(App& app, ToolMenu menu) {
  if (OnFunctionKey(app.loop.activeMenu)) return ToolMenuAction(app);
  return FollowMenuSwitches(app, [&app, menu] { return RunMenuHandler(app, menu); });
}

Entry ToolMenuAction(App& app) {
  const ToolMenu chosen = app.loop.activeMenu;
  return FollowMenuSwitches(app, [&app, chosen] { return ChosenMenuAction(app, chosen); });
}

Entry ShowMenuOnly(App& app, ToolMenu menu) {
  app.loop.activeMenu = menu;
  MenuSelect(app);
  app.loop.activeMenu = ToolMenu::kNone;
  return Entry::kClearPoint;
}

}  // namespace tess
