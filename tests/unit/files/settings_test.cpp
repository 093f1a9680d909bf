// The settings screen: both pages, the edit keys, saving and leaving.
#include "files/settings_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "scoped_env.h"
#include "shell/app_fixture.h"

namespace tess::test {
namespace {

const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kBack = "\b";
const std::string kCtrlS = "\x13";
const std::string kRight = ExtendedKey(scan::kRight);

// Screen columns of the value fields on page one and page two; the text cursor sits here while a
// field is edited.
constexpr int kPage1Column = 59;
constexpr int kPage2Column = 44;

class SettingsTest : public AppFixture {
 protected:
  void SetUp() override { Restart(1); }

  // A fresh machine and App in a screen mode; files of the folder stay.
  void Restart(int mode) {
    StartApp(mode);
    // A printer description file is named from this base, the printer number and extension 8, so
    // printer 1 reads TPRN1.PRD, as the tests below write it.
    app->text.leading[LeadingIndex(Leading::kPrinterBase)] = "TPRN";
    app->text.extList[8] = "PRD";
    app->startup.helpFileMissing = true;  // labels only where a test asks for them
  }

  // Types the keys; the form stays open when they run out, so its screen can be read.
  void TypeIntoOpenForm(const std::vector<std::string>& keys) {
    for (const auto& k : keys) Press(k);
    // The pressed keys run out while the form is still waiting, so the call ends with ProgramExit
    // and leaves the form's screen in place to be read.
    EXPECT_THROW(SettingsForm(*app), ProgramExit);
  }
  // Types the keys, which must leave the form.
  void TypeAndLeave(const std::vector<std::string>& keys) {
    for (const auto& k : keys) Press(k);
    EXPECT_EQ(SettingsForm(*app), Entry::kDiscardPoint);
  }
  // Enter presses that move from row 1 to the given row.
  static std::vector<std::string> ToRow(int row) {
    // Row 1 is where the form starts, so ToRow(1) is empty.
    return std::vector<std::string>(row - 1, kEnter);
  }
  static std::vector<std::string> Keys(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::string Value(int row, int column, int count = 12) {
    // Field row n is screen row n + 3, which is why the cursor checks expect row 4 for field row
    // 1.
    return Trimmed(ScreenText(row + 3, column, count));
  }
  static std::string Trimmed(std::string s) {
    // An all-space string gives npos, and npos + 1 wraps to 0, so the whole string is erased and
    // "" is returned.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  // A printer description record of six quoted fields; the fourth field's bytes are shown on page
  // two as " 27  80  15".
  static constexpr char kDot[] = "\"Dot\",\"10\",\" 80\",\"\x1bP\x0f\",\"\",\"\"\r\n";
};

TEST_F(SettingsTest, PageOneShowsEveryValueInItsRow) {
  // Row 2 shows the mode number, and row 7 shows 320 in mode 1 and 640 in mode 2. The form itself
  // always runs in display mode 0, with the cursor on field row 1.
  for (const int mode : {1, 2}) {
    Restart(mode);
    TypeIntoOpenForm({});
    const char* width = mode == 1 ? " 320" : " 640";
    const std::vector<std::string> shown = {
        " 1", mode == 1 ? " 1" : " 2", " 10", " B:", " B:", " 1", width, " 0", " 0", " 2", " 8",
        " 0"};
    for (int row = 1; row <= 12; ++row) {
      EXPECT_EQ(Value(row, kPage1Column), shown[row - 1]) << "mode " << mode << " row " << row;
    }
    EXPECT_EQ(machine->display.mode(), 0);
    EXPECT_EQ(machine->display.TextCursorRow(), 4);
    EXPECT_EQ(machine->display.TextCursorColumn(), kPage1Column);
  }
}

// stored reads the setting back as a double, so int and double fields can share one function
// pointer type.
struct TypedCase {
  int row;
  std::vector<std::string> typed;
  double (*stored)(const App&);
  double expected;
  const char* shown;
};

// Row 3 stores one more than it shows: typing 12, Backspace, 3 stores 14 and shows 13, and the
// right-arrow key adds no digit. An overlong number is refused, so the default 11 stays and shows
// as 10. Row 7 stores 320 divided by the shown value: 32 gives 10, and 0 is shown as 320 and
// stored as 1.
TEST_F(SettingsTest, TypedValuesAreStoredAndShownAsTheirRowSays) {
  const TypedCase cases[] = {
      {1, {"1", "7"}, [](const App& a) -> double { return a.screen.menuShown; }, 1, " 1"},
      {2, {"0"}, [](const App& a) { return a.screen.screenRatio; }, 1, " 1"},
      {2, {"1", ".", "2"}, [](const App& a) { return a.screen.screenRatio; }, 1.2, " 1.2"},
      {3, {"3", kRight}, [](const App& a) -> double { return a.store.updateEvery; }, 4, " 3"},
      {3,
       {"1", "2", kBack, "3"},
       [](const App& a) -> double { return a.store.updateEvery; },
       14,
       " 13"},
      {3,
       {"-", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
       [](const App& a) -> double { return a.store.updateEvery; },
       11,
       " 10"},  // beyond any period: refused
      {6, {"0"}, [](const App& a) -> double { return a.cursor.stepYFactor; }, 1, " 1"},
      {7, {"0"}, [](const App& a) { return a.screen.unitScale; }, 1, " 320"},
      {7, {"3", "2"}, [](const App& a) { return a.screen.unitScale; }, 10, " 32"},
      {8, {"3"}, [](const App& a) -> double { return a.loop.autoKeep; }, 1, " 1"},
      {9, {"5"}, [](const App& a) -> double { return a.cursor.cursorStyle; }, 2, " 2"},
      {10, {"4"}, [](const App& a) -> double { return a.settings.dotRepeat; }, 4, " 4"},
      {11, {"x"}, [](const App& a) -> double { return a.settings.printLineSpacing; }, 0, " 0"},
  };
  for (const auto& c : cases) {
    Restart(1);
    TypeIntoOpenForm(Keys(Keys(ToRow(c.row), c.typed), {kEnter}));
    EXPECT_FLOAT_EQ(c.stored(*app), c.expected) << "row " << c.row;
    EXPECT_EQ(Value(c.row, kPage1Column), c.shown) << "row " << c.row;
    // Enter moves to the next field row: field row r puts the cursor on screen row r % 12 + 4, so
    // after row 11 it is on screen row 15.
    EXPECT_EQ(machine->display.TextCursorRow(), c.row % 12 + 4) << "row " << c.row;
  }
}

TEST_F(SettingsTest, TypingWritesOverTheShownValueUntilEnter) {
  // Until Enter redraws the field, digits write over the old text and leave its tail visible.
  // Backspace blanks the last digit typed and moves the cursor back one column.
  TypeIntoOpenForm(Keys(ToRow(7), {"1", "2"}));
  EXPECT_EQ(ScreenText(10, kPage1Column, 5), "12 0 ");
  Restart(1);
  TypeIntoOpenForm(Keys(ToRow(7), {"1", "2", kBack}));
  EXPECT_EQ(ScreenText(10, kPage1Column, 5), "1  0 ");
  EXPECT_EQ(machine->display.TextCursorColumn(), kPage1Column + 1);
}

TEST_F(SettingsTest, DrivesAreCapitalisedAndGetTheirColon) {
  // "a" alone becomes "A:", and "c:" keeps a single colon.
  TypeIntoOpenForm(Keys(ToRow(4), {"a", kEnter, "c", ":", kEnter}));
  EXPECT_EQ(app->settings.workspaceDrive, "A:");
  EXPECT_EQ(app->settings.drawingsDrive, "C:");
  EXPECT_EQ(Value(4, kPage1Column), " A:");
  EXPECT_EQ(Value(5, kPage1Column), " C:");
}

// The printer number is kept modulo 8: 9 gives 1, -1 gives 7, 23 gives 7. A non-empty entry opens
// page two with the cursor on its first row.
TEST_F(SettingsTest, PrinterRowSelectsModuloEightAndOpensPageTwo) {
  const struct {
    std::vector<std::string> typed;
    int printer;
  } cases[] = {{{"9"}, 1}, {{"-", "1"}, 7}, {{"3"}, 3}, {{"2", "3"}, 7}};
  for (const auto& c : cases) {
    Restart(1);
    TypeIntoOpenForm(Keys(Keys(ToRow(12), c.typed), {kEnter}));
    EXPECT_EQ(app->settings.printerNumber, c.printer);
    EXPECT_EQ(Value(1, kPage2Column), " " + std::to_string(c.printer));
    EXPECT_EQ(machine->display.TextCursorRow(), 4);
    EXPECT_EQ(machine->display.TextCursorColumn(), kPage2Column);
  }
}

// The file TPRNA.PRD is listed as number 10. Screen row 14 stays blank because there is no
// description 2.
TEST_F(SettingsTest, PageTwoShowsTheDescriptionAndListsTheFiles) {
  WriteFile("TPRN1.PRD", kDot);
  WriteFile("TPRNA.PRD", "\"Tenth\",\"10\",\" 80\",\"\",\"\",\"\"\r\n");
  TypeIntoOpenForm(Keys(ToRow(12), {"1", kEnter}));
  EXPECT_EQ(Value(2, kPage2Column), " Dot");
  EXPECT_EQ(Value(3, kPage2Column), " 80");
  EXPECT_EQ(Value(4, kPage2Column, 20), " 27  80  15");
  EXPECT_EQ(Value(5, kPage2Column), "");
  EXPECT_EQ(ScreenText(13, 3, 8), " 1 -Dot ");
  EXPECT_EQ(ScreenText(14, 1, 20), std::string(20, ' '));
  EXPECT_EQ(ScreenText(22, 3, 10), " 10 -Tenth");
}

TEST_F(SettingsTest, CodesTypedOnPageTwoAreSavedAndShownAgainAsNumbers) {
  WriteFile("TPRN1.PRD", kDot);
  // Three Enters reach the codes row, where "27 15" is entered. Ctrl+S writes the file, and
  // Backspace back to the printer row followed by "1" reloads it from disk.
  TypeIntoOpenForm(Keys(ToRow(12), {"1", kEnter, kEnter, kEnter, kEnter, "2", "7", " ", "1", "5",
                                    kEnter, kCtrlS, kBack, "1", kEnter}));
  EXPECT_EQ(FileBytes("TPRN1.PRD"), "\"Dot\",\"10\",\" 80\",\"\x1b\x0f\",\"\",\"\"\r\n");
  EXPECT_EQ(Value(4, kPage2Column, 20), " 27  15");
}

class CountingAudio : public AudioSink {
 public:
  void Play(const std::vector<Tone>&, bool) override { ++plays; }
  int plays = 0;
};

TEST_F(SettingsTest, CodesWithAQuoteOrALineBreakAreRefusedWithABeep) {
  CountingAudio audio;
  machine->sound.SetSink(audio);
  WriteFile("TPRN1.PRD", kDot);
  // 34 is the quote, 13 and 10 break the line (290 is 34 again); each is refused
  // and the row stays.
  TypeIntoOpenForm(
      Keys(ToRow(12), {"1",    kEnter, kEnter, kEnter, kEnter, "2",   "7",    " ",   "3", "4",
                       kEnter, "1",    "3",    kEnter, "1",    "0",   kEnter, "2",   "9", "0",
                       kEnter, "6",    "5",    kEnter, kCtrlS, kBack, "1",    kEnter}));
  // Each of the four refused entries beeps once; only 65 is kept, and it is written as the byte
  // 'A'.
  EXPECT_EQ(audio.plays, 4);
  EXPECT_EQ(FileBytes("TPRN1.PRD"), "\"Dot\",\"10\",\" 80\",\"A\",\"\",\"\"\r\n");
  EXPECT_EQ(Value(4, kPage2Column, 20), " 65");
}

TEST_F(SettingsTest, NameAndWidthTypedOnPageTwoGoIntoTheFile) {
  // With no TPRN2.PRD, the name and width are typed in and the second field keeps "10". Code 32 on
  // the sixth row is written as a space byte.
  TypeAndLeave(Keys(ToRow(12), {"2", kEnter, kEnter, "L", "Q", kEnter, "1", "3", "6", kEnter,
                                kEnter, kEnter, "3", "2", kEnter, kCtrlS, kEsc}));
  EXPECT_EQ(FileBytes("TPRN2.PRD"), "\"LQ\",\"10\",\" 136\",\"\",\"\",\" \"\r\n");
}

TEST_F(SettingsTest, MissingDescriptionKeepsTheFieldsOfThePreviousOne) {
  WriteFile("TPRN1.PRD", kDot);
  // Printer 4 has no description, so the fields loaded for printer 1 remain and Ctrl+S writes them
  // under the new name.
  TypeAndLeave(Keys(ToRow(12), {"1", kEnter, "4", kEnter, kCtrlS, kEsc}));
  EXPECT_EQ(FileBytes("TPRN4.PRD"), kDot);
}

TEST_F(SettingsTest, EscOnPageTwoReturnsToPageOneWithoutWriting) {
  // Esc drops the typed name but keeps printer 2 on page one, and the cursor goes back to page
  // one's first row.
  TypeIntoOpenForm(Keys(ToRow(12), {"2", kEnter, kEnter, "X", kEnter, kEsc}));
  EXPECT_FALSE(FileExists("TPRN2.PRD"));
  EXPECT_EQ(Value(12, kPage1Column), " 2");
  EXPECT_EQ(machine->display.TextCursorRow(), 4);
  EXPECT_EQ(machine->display.TextCursorColumn(), kPage1Column);
}

TEST_F(SettingsTest, EnterAndBackspaceOnEmptyRowsOnlyMove) {
  // Backspace on an empty field row 1 wraps to row 12 (screen row 15). On page two it wraps to
  // screen row 9, and Enter from there wraps to page two's first row. updateEvery keeps its
  // default 11 throughout, because nothing was typed.
  const struct {
    std::vector<std::string> keys;
    int cursorRow;
    int cursorColumn;
  } cases[] = {
      {{kEnter, kEnter}, 6, kPage1Column},
      {{kBack}, 15, kPage1Column},
      {Keys(ToRow(12), {kEnter}), 4, kPage1Column},  // row 12 left empty stays on page 1
      {Keys(ToRow(12), {"1", kEnter, kBack}), 9, kPage2Column},
      {Keys(ToRow(12), {"1", kEnter, kBack, kEnter}), 4, kPage2Column},
  };
  for (const auto& c : cases) {
    Restart(1);
    TypeIntoOpenForm(c.keys);
    EXPECT_EQ(machine->display.TextCursorRow(), c.cursorRow);
    EXPECT_EQ(machine->display.TextCursorColumn(), c.cursorColumn);
    EXPECT_EQ(app->store.updateEvery, 11);
  }
}

TEST_F(SettingsTest, CtrlSOnPageOneWritesTheConfigurationAndLeaves) {
  // Typing 5 on row 3 stores 6, which the file records as " 6 ". After Ctrl+S the screen returns
  // to mode 1.
  TypeAndLeave(Keys(ToRow(3), {"5", kEnter, kCtrlS}));
  EXPECT_EQ(FileBytes("TESSARY.CFG"), "m,B:, 6 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
  EXPECT_EQ(machine->display.mode(), 1);
}

TEST_F(SettingsTest, EscOnPageOneLeavesUnsavedWithTheValuesSet) {
  TypeAndLeave(Keys(ToRow(3), {"5", kEnter, kEsc}));
  EXPECT_FALSE(FileExists("TESSARY.CFG"));
  EXPECT_EQ(app->store.updateEvery, 6);
  EXPECT_EQ(machine->display.mode(), 1);
}

TEST_F(SettingsTest, FirstRunShowsTheNoteOfLeadingStringOne) {
  app->startup.firstRunSetup = true;
  // The text of loop.objectCommand is the note shown at screen row 2, column 46.
  app->loop.objectCommand = "First start";
  TypeIntoOpenForm({});
  EXPECT_EQ(ScreenText(2, 46, 11), "First start");
}

TEST_F(SettingsTest, LabelsAreTheHelpTopicsOfThePages) {
  const ScopedDataDir data(TESS_SOURCE_DATA);
  app->startup.helpFileMissing = false;
  TypeIntoOpenForm(Keys(ToRow(12), {"1", kEnter}));
  EXPECT_EQ(ScreenText(1, 1, 19), "PRINTER DESCRIPTION");
  EXPECT_EQ(ScreenText(4, 1, 14), "Printer number");
  EXPECT_EQ(app->loop.helpTopic, 15);
  // SetUp restarts a fresh App in mode 1 so page one's labels and help topic can be checked apart
  // from page two's.
  SetUp();
  app->startup.helpFileMissing = false;
  TypeIntoOpenForm({});
  EXPECT_EQ(ScreenText(1, 1, 7), "TESSARY");
  EXPECT_EQ(ScreenText(2, 1, 8), "SETTINGS");
  EXPECT_EQ(app->loop.helpTopic, 14);
}

TEST_F(SettingsTest, PrinterPageBlanksTheValueColumnOfItsLabels) {
  const ScopedDataFolder inFolder(folder.path());
  // The help data has a first record of 79 characters plus CRLF, then records 2 to 25 filled with
  // 'x'. The check below shows page two blanking 34 columns of those 'x' labels on rows 5 to 12
  // for its values.
  std::string help = "002" + std::string(53, ' ') + "002 002";
  help.resize(79, ' ');
  help += "\r\n";
  for (int record = 2; record <= 25; ++record) help += std::string(79, 'x') + "\r\n";
  WriteFile("TESSARY.HLP", help);
  app->startup.helpFileMissing = false;
  TypeIntoOpenForm(Keys(ToRow(12), {"1", kEnter}));
  for (int row = 5; row <= 12; ++row) {
    EXPECT_EQ(ScreenText(row, kPage2Column - 1, 36), "x" + std::string(34, ' ') + "x") << row;
  }
  EXPECT_EQ(ScreenText(4, kPage2Column, 3), " 1 ");
}

}  // namespace
}  // namespace tess::test
