/*
 * Runs the colour menu and writes colour state to the display. ColourMenu first finishes any
 * pending replace. It then reads keys and runs the first table row whose key and condition match;
 * a row that returns no entry lets the menu read another key. ApplyColours writes the horizontal
 * position, any mode-control override and the background and palette from app.colour and
 * app.screen. The palette commands change that state and then call it.
 */
#include "colour_blocks/colour_model.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "colour_blocks/colour_bytes.h"
#include "colour_blocks/fills.h"
#include "colour_blocks/pattern_replace.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr ToolMenu kMenu = ToolMenu::kColour;
constexpr int kBackgroundItem = 3;
constexpr int kKeepColourItem = 7;
// The horizontal position is written only when it differs from this or is flagged as changed.
constexpr int kNormalHPosition = 45;
// Background numbers wrap into 0..31.
constexpr int kBackgrounds = 32;
constexpr int kDotColours = 15;
// Mode-control values: four colours with and without the colour burst, and the 640-dot views.
constexpr std::uint8_t kFourColour = 10;
constexpr std::uint8_t kFourColourBurstOff = 14;
constexpr int kDotView = 26;
constexpr int kDotViewBurstOff = 30;
using scan::kAltC;
using scan::kAltF;
using scan::kAltM;
using scan::kAltP;

bool IsDrawingScreen(const App& app) {
  return app.screen.screenNumber == kGridScreen || app.screen.screenNumber == kPageScreen;
}

char HexDigit(int v) {
  return "0123456789ABCDEF"[v & 15];
}

// Panel shown: the drawing and the panel are redrawn; otherwise straight back to the loop.
Entry AfterPaletteChange(const App& app) {
  // With the panel shown, the drawing and panel are redrawn.
  return app.screen.panelShown() ? Entry::kDiscardPoint : Entry::kClearPoint;
}

void SetBackgroundAndPalette(App& app) {
  app.m.display.SetColours(app.colour.backgroundNumber, RoundToInt(app.colour.paletteNumber));
}

Entry NextPalette(App& app) {
  app.colour.displayOverride = 0;
  // Counts up without bound; ApplyColours turns a multiple of 3 into the burst-off mode and resets
  // it to 0. From 2, the step to 3 gives burst off and 0.
  app.colour.paletteNumber += 1;
  ApplyColours(app);
  SetBackgroundAndPalette(app);
  return AfterPaletteChange(app);
}

Entry DotView(App& app) {
  // A nonzero override makes ApplyColours write it and skip the palette's mode choice.
  app.colour.displayOverride = kDotView;
  ApplyColours(app);
  SetBackgroundAndPalette(app);
  return AfterPaletteChange(app);
}

// "b": the background number, changed key by key until Enter.
Entry BackgroundNumber(App& app) {
  ColourState& c = app.colour;
  for (;;) {
    const std::string key = ShowAndWait(app, MenuItemText(app, kMenu, kBackgroundItem) + " = [" +
                                                 NumberText(c.backgroundNumber) + "]");
    if (key == kCrText) return Entry::kDiscardPoint;
    // Space or "/" steps by one; any other key is read as a number.
    const int next =
        key == " " || key == "/" ? c.backgroundNumber + 1 : WholePart(NumberValue(key));
    // Double modulo keeps negatives in range: -1 gives 31 and 33 gives 1.
    c.backgroundNumber = (next % kBackgrounds + kBackgrounds) % kBackgrounds;
    app.m.display.SetColours(c.backgroundNumber);
  }
}

// The two-colour mode's own keys; the first two read the next menu key.
std::optional<Entry> NextDotColour(App& app) {
  ColourState& c = app.colour;
  // Cycles through 1..15: 15 gives 1 and 3 gives 4.
  c.foregroundNumber = WholePart(c.foregroundNumber) % kDotColours + 1;
  app.m.display.WriteColourSelect(static_cast<std::uint8_t>(c.foregroundNumber));
  return std::nullopt;
}

std::optional<Entry> FourColourView(App& app) {
  app.m.display.WriteModeControl(kFourColour);
  return std::nullopt;
}

// The loop's next pass writes the new value.
std::optional<Entry> ToggleDotBurst(App& app) {
  int& o = app.colour.displayOverride;
  // Toggles between 26 and 30; any other value becomes 26.
  o = o == kDotView ? kDotViewBurstOff : kDotView;
  return Entry::kClearPoint;
}

// A key of the menu, the condition under which it acts and what it does; an
// action without an entry point reads the next menu key.
struct MenuRow {
  std::function<bool(const App&, const std::string&)> matches;
  std::function<std::optional<Entry>(App&)> act;
};

bool Key(const std::string& key, const char* text) {
  return key == text;
}
bool Ext(const std::string& key, int code) {
  return ScanCodeOf(key) == code;
}
bool Mode(const App& app, int mode) {
  return app.screen.screenMode == mode;
}

const std::array<MenuRow, 17>& MenuRows() {
  using K = const std::string&;
  // The first row that matches wins. "c" and "C" have separate rows for modes 1 and 2, told apart
  // by their conditions.
  static const std::array<MenuRow, 17> rows{{
      {[](const App&, K k) { return Key(k, "s"); }, KeepColour},
      {[](const App&, K k) { return Key(k, "S"); }, RotateColours},
      {[](const App&, K k) { return Key(k, "p"); }, [](App& a) { return ColourFill(a, false); }},
      {[](const App&, K k) { return Key(k, "P"); }, [](App& a) { return ColourFill(a, true); }},
      {[](const App&, K k) { return Key(k, "m"); }, [](App& a) { return MarkReplace(a, false); }},
      {[](const App&, K k) { return Ext(k, kAltM); }, [](App& a) { return MarkReplace(a, true); }},
      {[](const App&, K k) { return Key(k, "M"); },
       [](App& a) { return ReplaceWholeArea(a, false); }},
      {[](const App&, K k) { return Key(k, kCrText); },
       [](App& a) { return ReplaceWholeArea(a, true); }},
      {[](const App& a, K k) { return Ext(k, kAltP) && IsDrawingScreen(a); }, HatchFill},
      {[](const App& a, K k) { return Ext(k, kAltF) && IsDrawingScreen(a); },
       [](App& a) { return TilePicker(a, true); }},
      {[](const App& a, K k) { return Key(k, "f") && IsDrawingScreen(a); },
       [](App& a) { return TilePicker(a, false); }},
      {[](const App& a, K k) { return Key(k, "b") && Mode(a, 1); }, BackgroundNumber},
      {[](const App& a, K k) { return Key(k, "c") && Mode(a, 1); }, NextPalette},
      {[](const App& a, K k) { return Key(k, "C") && Mode(a, 1); }, DotView},
      {[](const App& a, K k) { return Key(k, "c") && Mode(a, 2); }, NextDotColour},
      {[](const App& a, K k) { return Key(k, "C") && Mode(a, 2); }, FourColourView},
      {[](const App& a, K k) { return Ext(k, kAltC) && Mode(a, 2); }, ToggleDotBurst},
  }};
  return rows;
}

}  // namespace

void ApplyColours(App& app) {
  // A monochrome display gets no colour writes at all.
  if (app.screen.monoDisplay) return;
  Display& d = app.m.display;
  ScreenState& s = app.screen;
  // Register 2 of the display controller takes the position, and the flag is cleared.
  if (s.hPosition != kNormalHPosition || s.hPositionChanged) {
    d.WriteDisplayController(2, static_cast<std::uint8_t>(s.hPosition));
    s.hPositionChanged = false;
  }
  ColourState& c = app.colour;
  if (c.displayOverride != 0) d.WriteModeControl(static_cast<std::uint8_t>(c.displayOverride));
  // The two-colour mode takes only the override; the palette does not apply.
  if (s.screenMode == kTwoColourMode) return;
  SetBackgroundAndPalette(app);
  if (c.displayOverride != 0) {
    // A background that is a multiple of 16 is raised by one before it is written.
    if (c.backgroundNumber % 16 == 0) c.backgroundNumber += 1;
    d.SetColours(c.backgroundNumber);
    return;
  }
  const int palette = RoundToInt(c.paletteNumber);
  // Palettes 0 and 3 give the burst-off mode, and 3 is brought back to 0.
  if (palette % 3 == 0) {
    d.WriteModeControl(kFourColourBurstOff);
    c.paletteNumber = 0;
  } else {
    d.WriteModeControl(kFourColour);
  }
}

int AskColour(App& app, Message message) {
  for (;;) {
    const std::string answer = AskText(
        app, app.text.message(message) + " <0-3> [" + HexDigit(app.colour.drawColour) + "]");
    // An empty answer keeps the current draw colour; a number outside 0..3 beeps and asks again.
    if (answer.empty()) return app.colour.drawColour;
    const double v = NumberValue(answer);
    if (v >= 0 && v <= 3) return RoundToInt(v);
    app.m.sound.Beep();
  }
}

void NextDrawColour(App& app) {
  ColourState& c = app.colour;
  // Cycles 0..3 in mode 1 and 0..1 in mode 2; in mode 1, 3 gives 0.
  c.drawColour = (c.drawColour + 1) % (4 / app.screen.screenMode);
  ShowColours(app);
}

Entry KeepColour(App& app) {
  EndPreview(app);
  ShowChosenItem(app, kMenu, kKeepColourItem);
  // Every field not in the draw colour becomes the back colour.
  KeepColourAll(app.m.video, app.colour.drawColour, app.colour.backColour);
  return Entry::kAfterCommand;
}

Entry RotateColours(App& app) {
  EndPreview(app);
  ShowChosenItem(app, kMenu, kKeepColourItem);
  RotateColoursAll(app.m.video);
  return Entry::kAfterCommand;
}

Entry ColourMenu(App& app) {
  // A pending replace finishes before the menu is shown.
  if (const auto pending = FinishPendingReplace(app)) return *pending;
  app.loop.activeMenu = kMenu;
  app.fills.lastFill = FillKind::kNone;
  for (;;) {
    const std::string key = MenuSelect(app);
    for (const MenuRow& row : MenuRows()) {
      if (!row.matches(app, key)) continue;
      if (const auto next = row.act(app)) return *next;
      // A row with no entry, or a key no row matches, leads to the next key.
      break;
    }
  }
}

}  // namespace tess
