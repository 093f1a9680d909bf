// The menu selector, the menu panel, the panel and menu-number choices, and the
// menu lines shipped in data/TESSARY.TXT.
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "shell/app_fixture.h"
#include "shell/macros.h"

namespace tess::test {
namespace {

// Keys are passed to the fixture's Press as strings; the arrows are extended keys built from their
// scan codes.
const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kUp = ExtendedKey(scan::kUp);
const std::string kLeft = ExtendedKey(scan::kLeft);
const std::string kRight = ExtendedKey(scan::kRight);
const std::string kDown = ExtendedKey(scan::kDown);

// Function key n is counted from F1's scan code, so F(1) is F1 and F(2) is the code one past it.
std::string F(int n) {
  return ExtendedKey(scan::kF1 - 1 + n);
}

class MenusTest : public AppFixture {
 protected:
  // Every test starts with the same item set in menu slot 1; tests that need more items rewrite
  // rows of it.
  void SetUp() override {
    AppFixture::SetUp();
    UseTestMenu(1);
  }

  // Menu m: items a (plain), b (S and A, code 30), c (C), d (plain), rest empty.
  void UseTestMenu(int m) {
    // A menu is ten rows: row 0 the prompt, row 1 the title, rows 2 to 9 the items. An item is
    // "text|second text|markers"; here b carries S and A30, c carries C, and the empty rows hold
    // no item.
    auto& lines = app->text.menuText[static_cast<std::size_t>(m)];
    lines = {
        "T:a b c d", "test menu", "a alpha", "b beta|big/alt|S A30", "c gamma|ctl|C", "d delta", "",
        "",          "",          ""};
  }

  // Runs the selector of menu 1; returns the key, or "exit" when the keys ran out.
  std::string Select(const std::vector<std::string>& keys) {
    // The keys go in before the selector runs, because it reads them from the machine's keyboard.
    // When they run out the test machine ends the program, which shows up here as "exit" so a test
    // can inspect the screen left behind.
    for (const auto& k : keys) Press(k);
    app->loop.activeMenu = ToolMenu::kTransform;
    try {
      MenuSelect(*app);
    } catch (const ProgramExit&) {
      return "exit";
    }
    return app->loop.commandKey;
  }
};

TEST_F(MenusTest, ArrowsWalkKeyKindsThenItems) {
  struct Case {
    std::vector<std::string> keys;
    std::string key;
  };
  const std::vector<Case> cases = {
      {{kEnter}, kEnter},                                                    // nothing pointed at
      {{kRight, kEnter}, "a"},                                               // first press: item 2
      {{kRight, kRight, kEnter}, "b"},                                       // plain letter first
      {{kRight, kRight, kRight, kEnter}, "B"},                               // then S: the capital
      {{kRight, kRight, kRight, kRight, kEnter}, ExtendedKey(scan::kAltA)},  // then A: the code
      {{kRight, kRight, kRight, kRight, kRight, kEnter}, "c"},               // then the next item
      {{kDown, kDown, kDown, kDown, kDown, kDown, kEnter}, "\x03"},          // Ctrl-C
      {{kRight, kRight, kRight, kLeft, kEnter},
       ExtendedKey(scan::kAltA)},  // kinds ignore direction
      {{kUp, kEnter}, "d"},        // up from 1: last non-empty
      {{kUp, kUp, kEnter}, "c"},
      {{kRight, kLeft, kEnter}, kEnter},  // back on item 1
      {{kUp, kDown, kEnter}, kEnter},     // past the last: item 1 again
      {{kRight, "q"}, "q"},               // a typed key as typed
  };
  // Case i is traced from nothing pointed at: each Right or Down steps through the kinds of one
  // item before the next, so six Downs run a, b, B, Alt code 30, c, then Ctrl-C for c's C marker.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Select(cases[i].keys), cases[i].key);
    // Leftover keys of a case are dropped so they cannot start the next one.
    machine->keyboard.Clear();
  }
}

TEST_F(MenusTest, FullMenuWrapsBetweenItemNineAndOne) {
  auto& lines = app->text.menuText[1];
  // Rows 6 to 9 get e, f, g and h ('e' + 6 - 6 up to 'e' + 9 - 6), so all eight item rows are full
  // and Up from item 1 lands on row 9.
  for (int r = 6; r <= 9; ++r) lines[static_cast<std::size_t>(r)] = std::string(1, 'e' + r - 6);
  lines[0] = "T:a b c d e f g h";
  EXPECT_EQ(Select({kUp, kEnter}), "h");
  EXPECT_EQ(Select({kUp, kDown, kEnter}), kEnter);
  EXPECT_EQ(Select({kUp, kDown, kDown, kEnter}), "a");
}

TEST_F(MenusTest, StatusLineShowsPromptMarkerAndItem) {
  // The Rights point at the S kind of b and then the keys run out, so the status line is left as
  // the selector drew it.
  ASSERT_EQ(Select({kRight, kRight, kRight}), "exit");
  EXPECT_EQ(StatusText(1, 9), "T:a   c d");  // the "b" blinks: dark at the first poll
  EXPECT_EQ(StatusText(19, 1), "S");
  // Item text starts at column 21 with its bar shown as a space, padded to 19 columns, the same 19
  // that CheckItemLine allows for text, space and second text.
  EXPECT_EQ(StatusText(21, 19), "b beta big/alt     ");
  // In "T:a b c d" the b is the fifth character, so the column counts from 1.
  EXPECT_EQ(app->loop.letterColumn, 5);  // the "b" of the prompt
  EXPECT_EQ(app->loop.itemLetter, "b");
  machine->keyboard.Clear();
  ASSERT_EQ(Select({kRight}), "exit");
  // Item a has no markers, so the marker column 19 stays blank.
  EXPECT_EQ(StatusText(19, 21), "  a alpha            ");
}

TEST_F(MenusTest, SelectorTellsLoopWhereToGoOnLeaving) {
  struct Case {
    std::string key;
    int menuShown;
    TrackMode trackMode;
    Entry entry;
  };
  // With the panel shown, Esc and "n" leave by kDiscardPoint; with it hidden, "N" and space leave
  // by kClearPoint; with ellipse tracking, "/" leaves by kClearPoint even though the panel is
  // shown.
  const std::vector<Case> cases = {
      {kEsc, 1, TrackMode::kCursor, Entry::kDiscardPoint},  // the panel was drawn
      {"n", 1, TrackMode::kCursor, Entry::kDiscardPoint},
      {"N", 0, TrackMode::kCursor, Entry::kClearPoint},
      {" ", 0, TrackMode::kCursor, Entry::kClearPoint},
      {"/", 1, TrackMode::kEllipse, Entry::kClearPoint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    app->screen.menuShown = c.menuShown;
    app->loop.trackMode = c.trackMode;
    Press(c.key);
    app->loop.activeMenu = ToolMenu::kTransform;
    try {
      MenuSelect(*app);
      ADD_FAILURE() << "the selector did not leave";
    } catch (const Resume& r) {
      EXPECT_EQ(r.entry, c.entry);
    }
    // Whatever the key, the selector leaves with no active menu.
    EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
  }
}

TEST_F(MenusTest, HelpKeyWithPanelOffTurnsPanelOnAndAsksAgain) {
  app->screen.menuShown = 0;
  // "h" is not returned as a key: the selector turns the panel on and goes on reading, so Right,
  // Enter still choose a.
  EXPECT_EQ(Select({"h", kRight, kEnter}), "a");
  EXPECT_EQ(app->screen.menuShown, 1);
}

TEST_F(MenusTest, SelectorPanelListsItemsAndDrawingComesBack) {
  Display& d = machine->display;
  // The point plotted before CaptureToStore must be back after the panel is taken down, which the
  // last two checks test.
  app->store.updateEvery = 1;  // no workspace copy
  d.PlotPoint(10, 10, 2);
  CaptureToStore(*app);
  ASSERT_EQ(Select({kRight}), "exit");
  EXPECT_EQ(ScreenText(1, 1, 9), "test menu");
  // Screen row 3 holds item b, since the title takes row 1 and item a row 2.
  EXPECT_EQ(ScreenText(3, 1, 10), "b beta    ");  // the item text only
  EXPECT_EQ(ScreenText(10, 1, 10), "no (exits)");
  machine->keyboard.Clear();
  ASSERT_EQ(Select({kEnter}), kEnter);
  EXPECT_EQ(d.ReadPoint(10, 10), 2);
  EXPECT_EQ(d.ReadPoint(120, 5), 0);
}

TEST_F(MenusTest, QuietPlaybackTakesKeysFromMacroWithoutPrompt) {
  const std::string bytes = ExtendedKey(scan::kRight) + "|2\r\n\r|1\r\n";
  {
    std::ofstream out(folder.path() / "Q.MAC", std::ios::binary);
    out << bytes;
  }
  app->macro.macroReader = std::make_shared<KeyRecordFile>(folder.path() / "Q.MAC");
  app->macro.macroPlayLevel = PlayLevel::kQuiet;
  app->screen.menuShown = 0;
  // No keys are pressed: the two Rights point at a and then b, and Enter chooses b, all from the
  // macro.
  EXPECT_EQ(Select({}), "b");
  // At the quiet level the selector draws no prompt, so the status line stays blank.
  EXPECT_EQ(StatusText(1, 30), std::string(30, ' '));
}

// A front end that notes the prompt column of the key letter at every wait
// and types Enter after four waits.
class BlinkWatcher : public Frontend {
 public:
  // Each wait notes the character at screen cell (25, 3) and the timeout it was given.
  std::vector<char> letters;
  std::vector<int> timeouts;
  void Poll(Machine&) override {}
  void Wait(Machine& m, int timeoutMs) override {
    timeouts.push_back(timeoutMs);
    letters.push_back(static_cast<char>(m.display.ReadScreenChar(25, 3)));
    // Enter after the fourth wait lets MenuSelect return, so the watcher sees exactly four waits.
    if (letters.size() == 4) m.keyboard.Push("\r");
  }
  AudioSink& Audio() override { return audio_; }

 private:
  SilentAudio audio_;
};

TEST(MenuBlink, KeyLetterBlinksWhileTheSelectorWaits) {
  BlinkWatcher watcher;
  // The machine is built here rather than by the fixture, so that the watcher is its front end.
  Machine machine(watcher);
  App app(machine);
  FillLiteralTextTable(app.text);
  PresetImageStores(app);
  app.screen.screenWidth = 320;
  app.screen.menuShown = 0;
  machine.display.SetScreenMode(1);
  app.text.menuText[1] = {"T:a b", "title", "a alpha", "b beta", "", "", "", "", "", ""};
  machine.keyboard.Push(ExtendedKey(scan::kRight));
  app.loop.activeMenu = ToolMenu::kTransform;
  MenuSelect(app);
  EXPECT_EQ(app.loop.commandKey, "a");
  // One Right points at a, and the waits show the letter blanked and shown in turn.
  EXPECT_EQ(watcher.letters, (std::vector<char>{' ', 'a', ' ', 'a'}));
  for (int t : watcher.timeouts) EXPECT_GE(t, 100);  // waits in the host, no spinning
}

// Handler for a menu's opening: it runs the selector on that menu and records the menu number and
// the key chosen.
Entry Recorded(App& a, std::vector<std::string>& seen, int menu) {
  a.loop.activeMenu = ToolMenuNumbered(menu);
  MenuSelect(a);
  seen.push_back(std::to_string(menu) + a.loop.commandKey);
  return Entry::kAfterCommand;
}

TEST_F(MenusTest, FunctionKeyInSelectorOpensThatMenu) {
  std::vector<std::string> seen;
  for (int m = 1; m <= 2; ++m) {
    app->commands.RegisterMenuOpened(ToolMenuNumbered(m),
                                     [&seen, m](App& a) { return Recorded(a, seen, m); });
  }
  // Only one entry, "2z", comes back: the key z reaches menu 2, the last function key pressed, and
  // no other handler run records a key.
  Press({F(2), F(1), F(2), "z"});
  EXPECT_EQ(OpenToolMenu(*app, ToolMenu::kTransform), Entry::kAfterCommand);
  EXPECT_EQ(seen, std::vector<std::string>{"2z"});
}

TEST_F(MenusTest, LongRunOfFunctionKeysFromMacroDoesNotDeepenTheStack) {
  // F1 pressed 20000 times in a row, then z; the run must be followed without a deeper call per
  // press, or the stack would grow with the count.
  const std::string bytes = ExtendedKey(scan::kF1) + "|20000\r\nz|1\r\n";
  {
    std::ofstream out(folder.path() / "F.MAC", std::ios::binary);
    out << bytes;
  }
  app->macro.macroReader = std::make_shared<KeyRecordFile>(folder.path() / "F.MAC");
  app->macro.macroPlayLevel = PlayLevel::kQuiet;
  app->screen.menuShown = 0;
  // No handler is registered here, so the menu shows itself and returns the key by kClearPoint, as
  // in MenuWithoutHandlerShowsItselfAndReturnsTheKey.
  EXPECT_EQ(OpenToolMenu(*app, ToolMenu::kCurves), Entry::kClearPoint);
  EXPECT_EQ(app->loop.commandKey, "z");
}

TEST_F(MenusTest, ChosenMenuTurnsFunctionKeysAndEnterIntoItsAction) {
  std::map<std::string, int> calls;
  CommandTable& t = app->commands;
  t.RegisterMenuAction(ToolMenu::kColour, [&calls](App&) {
    ++calls["action5"];
    return Entry::kAfterCommand;
  });
  t.RegisterMenuOpened(ToolMenu::kCurves, [&calls](App&) {
    ++calls["menu3"];
    return Entry::kPassTop;
  });
  app->loop.activeMenu = ToolMenu::kColour;
  // With kColour active, the request to open kFigures runs kColour's action instead.
  EXPECT_EQ(OpenToolMenu(*app, ToolMenu::kFigures), Entry::kAfterCommand);
  app->loop.activeMenu = ToolMenu::kCurves;
  EXPECT_EQ(ToolMenuAction(*app), Entry::kPassTop);  // no action: the menu's own handler
  app->loop.activeMenu = ToolMenu::kFiles;
  // kFiles has neither an action nor a handler, so nothing runs and the active menu is cleared.
  EXPECT_EQ(ToolMenuAction(*app), Entry::kClearPoint);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
  // The map shows that each registered handler ran exactly once and no other key was counted.
  EXPECT_EQ(calls, (std::map<std::string, int>{{"action5", 1}, {"menu3", 1}}));
}

TEST_F(MenusTest, MenuWithoutHandlerShowsItselfAndReturnsTheKey) {
  app->text.menuText[6][0] = "F6:d l";
  Press("d");
  EXPECT_EQ(OpenToolMenu(*app, ToolMenu::kPathsAndText), Entry::kClearPoint);
  EXPECT_EQ(app->loop.commandKey, "d");
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
}

// The parameter is the mode passed to StartApp, so the panel is checked in modes 1 and 2.
class MenuPanelTest : public MenusTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuPanelTest, PanelListsMenusInvertedAndCutToFifteen) {
  StartApp(GetParam());
  Display& d = machine->display;
  app->text.menuText[1][1] = "F1 a very long title";
  d.PlotPoint(124, 82, 1);
  d.PlotPoint(126, 40, 1);
  DrawMenuPanel(*app);
  // The long title is cut to 15 characters and padded with a space.
  EXPECT_EQ(ScreenText(1, 1, 16), "F1 a very long  ");
  EXPECT_EQ(ScreenText(2, 1, 8), "Menu2.1 ");
  EXPECT_EQ(ScreenText(9, 1, 7), "Panel9 ");
  EXPECT_EQ(ScreenText(10, 1, 8), "Panel10 ");
  const int ink = d.highestColour();
  // The blank part of the text area is filled with the highest colour; outside it the panel is
  // cleared to 0.
  EXPECT_EQ(d.ReadPoint(120, 79), ink);  // blank text area, inverted
  EXPECT_EQ(d.ReadPoint(121, 0), 0);     // panel, outside the text area
  EXPECT_EQ(d.ReadPoint(124, 82), 0);
  EXPECT_EQ(d.ReadPoint(0, 81), 0);
  EXPECT_EQ(d.ReadPoint(126, 40), 1);  // beside the panel: untouched
  // The strips used the cursor image; the dot shape is back.
  EXPECT_EQ(app->store.cursorImage[0], 2);
  EXPECT_EQ(app->store.cursorImage[1], 2);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MenuPanelTest, ::testing::Values(1, 2));

// The cases fit rows 8 pixels high: y 0 and 7 share a row, 60 is the file menu, 64 the step, 79
// the colour, and 80 lies past the last choice.
TEST_F(MenusTest, PanelChoiceByCursorRow) {
  int fileMenu = 0;
  int colours = 0;
  app->commands.RegisterMenuOpened(ToolMenu::kFiles, [&fileMenu](App&) {
    ++fileMenu;
    return Entry::kAfterCommand;
  });
  app->commands.Register(ToolCommand::kNextDrawColour, [&colours](App&) { ++colours; });
  struct Case {
    double y;
    std::optional<Entry> entry;
    ToolMenu activeMenu;
  };
  const std::vector<Case> cases = {
      {0, Entry::kPassTop, ToolMenu::kTransform},
      {7, Entry::kPassTop, ToolMenu::kTransform},
      {50, Entry::kPassTop, ToolMenu::kBlocks},
      {60, Entry::kAfterCommand, ToolMenu::kNone},  // file menu
      {64, std::nullopt, ToolMenu::kNone},          // step
      {79, std::nullopt, ToolMenu::kNone},          // colour
      {80, std::nullopt, ToolMenu::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    app->loop.activeMenu = ToolMenu::kNone;
    app->cursor.cursorY = c.y;
    EXPECT_EQ(PanelChoice(*app), c.entry);
    EXPECT_EQ(app->loop.activeMenu, c.activeMenu);
  }
  EXPECT_EQ(fileMenu, 1);
  // The step choice runs once (y 64) and takes the step from 1 to 8.
  EXPECT_EQ(app->cursor.stepX, 8);  // F9: step 1 -> last step
  EXPECT_EQ(colours, 1);
  // y 20 falls in the third row, and the status then names Menu3.1.
  app->cursor.cursorY = 20;
  PanelChoice(*app);
  EXPECT_EQ(app->loop.statusText, "M17Menu3.1");
}

TEST_F(MenusTest, MenuNumberQuestionAnswers) {
  int opened = 0;
  int colours = 0;
  app->commands.RegisterMenuOpened(ToolMenu::kShading, [&opened](App&) {
    ++opened;
    return Entry::kAfterCommand;
  });
  app->commands.Register(ToolCommand::kNextDrawColour, [&colours](App&) { ++colours; });
  struct Case {
    std::string typed;
    Entry entry;
    int opened, stepX, colours;
  };
  // 0, an empty answer and 11 do nothing. 4 opens the kShading handler and marks the page dirty, 9
  // sets the step, 10 runs the next colour, and -2 is asked again before 4 is taken.
  const std::vector<Case> cases = {
      {"0\r", Entry::kClearPoint, 0, 1, 0},   {"\r", Entry::kClearPoint, 0, 1, 0},
      {"4\r", Entry::kAfterCommand, 1, 1, 0}, {"9\r", Entry::kClearPoint, 0, 8, 0},
      {"10\r", Entry::kClearPoint, 0, 1, 1},  {"-2\r4\r", Entry::kAfterCommand, 1, 1, 0},
      {"11\r", Entry::kClearPoint, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    opened = colours = 0;
    app->cursor.stepX = 1;
    app->grid.pageDirty = false;
    for (char ch : c.typed) Press(std::string(1, ch));
    EXPECT_EQ(MenuNumberQuestion(*app), c.entry);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(app->grid.pageDirty, c.opened == 1);
    EXPECT_EQ(app->cursor.stepX, c.stepX);
    EXPECT_EQ(colours, c.colours);
    EXPECT_FALSE(app->loop.menuNumberPrompt);
    // Every answer, including the one asked again, consumes all typed keys.
    EXPECT_TRUE(machine->keyboard.Empty());
  }
}

// Scan code of Alt + a letter on the PC keyboard.
int AltScanCode(char letter) {
  // Rows of the PC keyboard whose Alt scan codes run on from 16, 30 and 44; 'a' gives 30, the A30
  // of the test menu. Returns -1 for anything else.
  const std::string rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const int first[] = {16, 30, 44};
  for (int i = 0; i < 3; ++i) {
    const auto at = rows[i].find(letter);
    if (at != std::string::npos) return first[i] + static_cast<int>(at);
  }
  return -1;
}

std::vector<std::string> SplitBars(const std::string& line) {
  // Each bar starts a new field, so a line with no bar is one field and "x||y" gives three, one of
  // them empty.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '|') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Markers field of an item line: "S", "C", "A" + the Alt key's code, in this order.
void CheckMarkers(const std::string& markers, char letter) {
  // Each token adds its first letter to kinds; S and C must stand alone, and A must be followed by
  // two digits equal to the item letter's Alt scan code.
  std::istringstream in(markers);
  std::string token;
  std::string kinds;
  while (in >> token) {
    kinds += token[0];
    if (token[0] != 'A') {
      EXPECT_EQ(token.size(), 1u) << token;
      continue;
    }
    ASSERT_EQ(token.size(), 3u) << token;
    EXPECT_EQ(std::stoi(token.substr(1)), AltScanCode(letter));
  }
  // Only these strings pass, so a repeated marker or one out of S, C, A order fails.
  const std::set<std::string> ordered = {"S", "C", "A", "SC", "SA", "CA", "SCA"};
  EXPECT_EQ(ordered.count(kinds), 1u) << markers;
  if (kinds.back() == 'A') {
    // The last token read must be the A code and end the line, with nothing after it.
    EXPECT_EQ(token, markers.substr(markers.size() - 3));  // the code ends the line
  }
}

void CheckItemLine(const std::string& prompt, const std::string& line, std::string& letters) {
  // The item key is the line's first character: lower case, used once per menu, and found in the
  // prompt after a space, colon or '>'.
  const char letter = line[0];
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(letter)));
  EXPECT_EQ(letters.find(letter), std::string::npos) << "key used twice";
  letters += letter;
  const auto at = prompt.find(letter);
  ASSERT_NE(at, std::string::npos) << "key not in the prompt";
  EXPECT_NE(std::string(" :>").find(prompt[at - 1]), std::string::npos);
  const auto fields = SplitBars(line);
  EXPECT_LE(fields[0].size(), 15u);
  // The text fields may hold no S, C or A, which would be read as markers.
  const std::size_t plain = std::min<std::size_t>(fields.size(), 2);
  for (std::size_t i = 0; i < plain; ++i) {
    EXPECT_EQ(fields[i].find_first_of("SCA"), std::string::npos) << "stray marker";
  }
  if (fields.size() == 1) return;
  ASSERT_EQ(fields.size(), 3u);
  // Text, a space and the second text must fit the 19 status columns the selector shows.
  EXPECT_LE(fields[0].size() + 1 + fields[1].size(), 19u);
  CheckMarkers(fields[2], letter);
}

TEST(ShippedMenuLines, FollowTheItemLayout) {
  DosFiles files;
  // Reads the shipped table through channel 1 of a DosFiles of its own, not the fixture's machine.
  files.OpenHostFile(1, std::filesystem::path(TESS_SOURCE_DATA) / "TESSARY.TXT", OpenMode::kInput);
  TextTable table;
  ReadTextTableFrom(files, 1, table);
  for (int n = 1; n <= kToolMenus; ++n) {
    SCOPED_TRACE(n);
    const ToolMenu m = ToolMenuNumbered(n);
    const std::string& prompt = table.menuLine(m, 0);
    // Each menu needs a prompt of at most 18 characters, a title of 1 to 15, and at least one item
    // among rows 2 to 9; empty rows are skipped.
    EXPECT_LE(prompt.size(), 18u);
    EXPECT_FALSE(table.menuLine(m, 1).empty());
    EXPECT_LE(table.menuLine(m, 1).size(), 15u);
    std::string letters;
    for (int r = 2; r <= 9; ++r) {
      const std::string& line = table.menuLine(m, r);
      SCOPED_TRACE(line);
      if (!line.empty()) CheckItemLine(prompt, line, letters);
    }
    EXPECT_FALSE(letters.empty());
  }
}

}  // namespace
}  // namespace tess::test
