// Prompts and keyboard input: editing keys, the file-name prompt, macro input,
// the interrupt check, the timed pause and the typed coordinates and positions.
#include <gtest/gtest.h>

#include <functional>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_frontend.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/app_fixture.h"
#include "shell/macros.h"
#include "shell/prompts.h"

namespace tess::test {
namespace {

// Key strings as the keyboard delivers them; the extended keys are built by ExtendedKey from a
// scan code.
const std::string kEnter = "\r";
const std::string kBack = "\b";
// This character is shown at the end of an answer while it is typed; the status checks below
// expect it right after the answer text.
const std::string kBlockChar(1, static_cast<char>(219));
const std::string kUp = ExtendedKey(scan::kUp);
const std::string kDown = ExtendedKey(scan::kDown);
const std::string kRight = ExtendedKey(scan::kRight);

// Queues keys before each prompt runs. The prompts read from the keyboard type-ahead or, once
// PlayMacro has set one up, from a macro file.
class PromptsTest : public AppFixture {
 protected:
  void Type(const std::vector<std::string>& keys) {
    for (const auto& k : keys) Press(k);
  }
  void WriteHostFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  // Plays a macro made of these bytes (records "key|count").
  void PlayMacro(const std::string& records) {
    WriteHostFile("PLAY.MAC", records);
    // The file is written before the reader is made on it. Play level kShown and file mode "I" are
    // what MacroSuppliesKeysAndAnswers relies on for its answers.
    app->macro.macroReader = std::make_shared<KeyRecordFile>(folder.path() / "PLAY.MAC");
    app->macro.macroPlayLevel = PlayLevel::kShown;
    app->macro.macroFileMode = "I";
  }
  std::string Ask(const std::vector<std::string>& keys) {
    Type(keys);
    // The prompt name follows menuNumberPrompt, so the menu-number tests can share this helper;
    // the status line then reads "Enter Q ..." or "Enter M29 ...".
    return AskText(*app, app->loop.menuNumberPrompt ? "M29" : "Q");
  }
};

struct EditCase {
  const char* name;
  std::vector<std::string> keys;
  std::string answer;
};

// Up and Right step a number: three Ups from zero give 3, Right on a typed 41 gives 42, and Down
// never goes below zero. Numbers come back with a leading blank, while typed text has none. A
// slash or a blank cancels at once with "/" and needs no Enter.
TEST_F(PromptsTest, InlineEditingKeysGiveTheAnswer) {
  const std::vector<EditCase> cases = {
      {"BackspaceDropsLast", {"1", "2", kBack, "3", kEnter}, "13"},
      {"ThreeUpsCount", {kUp, kUp, kUp, kEnter}, " 3"},
      {"DownFromZeroStays", {kDown, kDown, kEnter}, " 0"},
      {"RightAddsToTyped", {"4", "1", kRight, kEnter}, " 42"},
      {"SlashCancels", {"4", "/"}, "/"},
      {"BlankCancels", {"4", " "}, "/"},
      {"BackspaceOnEmptyIgnored", {kBack, "7", kEnter}, "7"},
      {"OtherExtendedKeysIgnored", {ExtendedKey(scan::kF1), "x", kEnter}, "x"},
      {"EnterAloneIsEmpty", {kEnter}, ""},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing between cases stops keys left over from one case, such as those after a cancel,
    // from feeding the next case.
    machine->keyboard.Clear();
    EXPECT_EQ(Ask(c.keys), c.answer);
  }
}

TEST_F(PromptsTest, AnswerIsShownAfterThePromptAndRecordedAsOneEntry) {
  app->macro.macroRecording = true;
  EXPECT_EQ(Ask({"1", "2", kBack, "3", kEnter}), "13");
  // "Enter Q " takes eight columns and the answer two more, so the block falls in column 11.
  EXPECT_EQ(StatusText(1, 11), "Enter Q 13" + kBlockChar);
  // Backspace is applied before recording, so the macro gets the finished "13" as one entry with
  // repeat 1, not one entry per key.
  EXPECT_EQ(app->macro.macroPending, "13");
  EXPECT_EQ(app->macro.macroRepeat, 1);
}

TEST_F(PromptsTest, LongAnswerStaysOnTheStatusLine) {
  // Together with the Enter, these keys fill the type-ahead exactly: kTypeAhead - 2 w's, one z and
  // the Enter. That gives an answer one shorter than the buffer.
  std::vector<std::string> keys(Keyboard::kTypeAhead - 2, "w");
  keys.push_back("z");
  keys.push_back(kEnter);
  const std::string rowAbove = ScreenText(24, 1, 40);
  EXPECT_EQ(Ask(keys).size(), Keyboard::kTypeAhead - 1);
  // The end of the answer shows, the block in the last column; row 24 stays blank.
  EXPECT_EQ(StatusText(38, 3), "wz" + kBlockChar);
  EXPECT_EQ(ScreenText(24, 1, 40), rowAbove);
}

TEST_F(PromptsTest, MenuNumberPickerShowsTheMenuNameAndWraps) {
  app->loop.menuNumberPrompt = true;
  // "Enter M29 " puts the answer at column 11; the name goes two columns before it.
  EXPECT_EQ(Ask({kUp, kUp, kEnter}), " 2");
  // Two Ups give menu 2, whose name fills eleven columns starting at column 9.
  EXPECT_EQ(StatusText(9, 11), "Menu2.1    ");
  std::vector<std::string> keys(9, kUp);
  keys.push_back(kEnter);
  EXPECT_EQ(Ask(keys), " 9");
  // Nine Ups give 9, and its name sits at the right end of thirteen columns.
  EXPECT_EQ(StatusText(9, 13), "       Panel9");
  keys.insert(keys.begin(), {kUp, kUp});  // 11 wraps to 0
  EXPECT_EQ(Ask(keys), " 0");
  // For 0 the name area is blank across fifteen columns, so no earlier name stays visible.
  EXPECT_EQ(StatusText(9, 15), std::string(15, ' '));
}

// A short name after a long one, and a name that reaches the row's end, leave nothing behind.
TEST_F(PromptsTest, MenuNumberPickerLeavesNoStrayCharacters) {
  app->loop.menuNumberPrompt = true;
  app->text.menuText[1][1] = "A much longer menu title here";
  app->text.menuText[2][1] = "F8 files";
  EXPECT_EQ(Ask({kUp, kUp, kEnter}), " 2");
  // The first Up showed menu 1's long title. Menu 2's short name is followed by 23 blanks, which
  // clears the 31 columns from 9 to 39.
  EXPECT_EQ(StatusText(9, 31), "F8 files" + std::string(23, ' '));
  // Column 40, the last one, must stay blank as well.
  EXPECT_EQ(StatusText(40, 1), " ");
}

// A typed answer stops at its longest; the keys beyond are dropped. The keys
// come from a key file, as more than the type-ahead holds are typed.
TEST_F(PromptsTest, AnswersStopAtTheLongestLength) {
  const auto keys = folder.path() / "LONG.KEY";
  // Each record is key|count followed by CRLF. For each prompt there is a run longer than
  // kLongestAnswer, then an Enter record.
  std::ofstream(keys, std::ios::binary)
      << std::string(kLongestAnswer + 45, '7') << "|1\r\n\r|1\r\n"
      << std::string(kLongestAnswer + 10, 'N') << "|1\r\n\r|1\r\n";
  // A separate machine and app are built on a frontend that types from the key file instead of the
  // fixture's keyboard.
  HeadlessFrontend typist(keys);
  Machine m(typist);
  App a(m);
  FillLiteralTextTable(a.text);
  PresetImageStores(a);
  a.screen.screenWidth = 320;
  m.display.SetScreenMode(1);
  EXPECT_EQ(AskText(a, "Q"), std::string(kLongestAnswer, '7'));
  // The file-name prompt applies the same limit and also leaves the cut name in fileName.
  EXPECT_EQ(AskFileName(a, Extension::kPicture, ""), std::string(kLongestAnswer, 'N'));
  EXPECT_EQ(a.loop.fileName, std::string(kLongestAnswer, 'N'));
}

TEST_F(PromptsTest, FileNameDefaultThenCompletion) {
  // Enter alone takes the default shown in brackets.
  Press(kEnter);
  EXPECT_EQ(AskFileName(*app, Extension::kPicture, "PLAN"), "PLAN");
  EXPECT_EQ(app->loop.fileName, "PLAN");
  EXPECT_EQ(StatusText(1, 17), "File name [PLAN] ");
  // Completion puts drive B: in front, adds .PIC and uppercases the name.
  EXPECT_EQ(CompleteFileName(*app, "PLAN", Extension::kPicture), "B:PLAN.PIC");
  EXPECT_EQ(app->loop.fileName, "B:PLAN.PIC");
}

TEST_F(PromptsTest, FileNameEditingAndFirstWord) {
  // "myq" with one Backspace gives "my"; the blank and "plan" typed after it are not part of the
  // returned name.
  Type({"m", "y", "q", kBack, " ", "p", "l", "a", "n", ExtendedKey(scan::kUp), kEnter});
  EXPECT_EQ(AskFileName(*app, Extension::kPicture, ""), "my");
  EXPECT_EQ(app->loop.fileName, "my");
  // Completion likewise keeps only the first word of "my plan".
  EXPECT_EQ(CompleteFileName(*app, "my plan", Extension::kPicture), "B:MY.PIC");
  EXPECT_EQ(app->loop.fileName, "B:MY.PIC");
}

TEST_F(PromptsTest, DriveLetterListsTheDriveAndPrefixesTheName) {
  WriteHostFile("CASTLE.PIC", "x");
  WriteHostFile("TOWER.PIC", "x");
  WriteHostFile("NOTES.TXT", "x");
  // A lone drive letter with Enter lists that drive's pictures and asks again; the typed CASTLE
  // then gets the drive in front.
  Type({"a", kEnter, "C", "A", "S", "T", "L", "E", kEnter});
  EXPECT_EQ(AskFileName(*app, Extension::kPicture, ""), "A:CASTLE");
  EXPECT_EQ(app->loop.fileName, "A:CASTLE");
  // filePrefix is empty again once the answer has taken the drive.
  EXPECT_EQ(app->loop.filePrefix, "");
  EXPECT_EQ(app->loop.trackMode, TrackMode::kPolygon);
  // Each listed name is padded to eight columns and followed by its extension and a blank; the
  // .TXT file is not listed.
  EXPECT_EQ(ScreenText(1, 1, 26), "CASTLE  .PIC TOWER   .PIC ");
  // The repeated prompt carries the drive in front of "File name [".
  EXPECT_EQ(StatusText(1, 13), "A:File name [");
}

TEST_F(PromptsTest, KindThreeListsBlocksThenNumberListsThenProgramText) {
  WriteHostFile("X.BLK", "x");
  WriteHostFile("Y.NUM", "x");
  WriteHostFile("Z.BAS", "x");
  // "b" and Enter twice, then "ok". The listing puts the .BLK, .NUM and .BAS files on rows one to
  // three, and the lowercase answer is not uppercased by this prompt.
  Type({"b", kEnter, "b", kEnter, "o", "k", kEnter});
  EXPECT_EQ(AskFileName(*app, Extension::kBlock, ""), "B:ok");
  EXPECT_EQ(app->loop.fileName, "B:ok");
  EXPECT_EQ(ScreenText(1, 5, 8), "    .BLK");
  EXPECT_EQ(ScreenText(2, 1, 8), "Y       ");
  EXPECT_EQ(ScreenText(3, 1, 1), "Z");
}

TEST_F(PromptsTest, DriveWithoutMatchingFilesListsNothingAndAsksAgain) {
  Type({"c", kEnter, "n", "m", kEnter});
  // C: has no path files, so nothing is listed, yet the drive is still put before the answer.
  EXPECT_EQ(AskFileName(*app, Extension::kPath, ""), "C:nm");
  EXPECT_EQ(app->loop.fileName, "C:nm");
}

TEST_F(PromptsTest, EscAtFileNameAbandonsToDiscardPoint) {
  app->loop.filePrefix = "A:";
  app->loop.activeMenu = ToolMenu::kFiles;
  // Esc ends the prompt with a Resume and leaves both the prefix and the active menu cleared.
  Type({"x", "\x1b"});
  try {
    AskFileName(*app, Extension::kPicture, "");
    FAIL() << "no abandon";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kDiscardPoint);
  }
  EXPECT_EQ(app->loop.filePrefix, "");
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
}

TEST_F(PromptsTest, TypedNameIsUsedAsTypedNeverResolved) {
  // Completion only uppercases and adds the drive. The ../ part stays in the name, and the file
  // layer refuses it with kBadFileName.
  EXPECT_EQ(CompleteFileName(*app, "../secret", Extension::kPicture), "B:../SECRET");
  EXPECT_EQ(app->loop.fileName, "B:../SECRET");
  try {
    machine->files.OpenFile(1, app->loop.fileName, OpenMode::kOutput);
    FAIL() << "a path was accepted as a file name";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kBadFileName);
  }
}

TEST_F(PromptsTest, FirstWordAndFileStem) {
  EXPECT_EQ(FirstWord("my plan"), "my");
  EXPECT_EQ(FirstWord("plan"), "plan");
  // A leading blank gives an empty first word.
  EXPECT_EQ(FirstWord(" lead"), "");
  // Ten characters in give seven out here, keeping the dot; a two-character name gives an empty
  // stem.
  EXPECT_EQ(FileStem("B:PLAN.PIC"), "B:PLAN.");
  EXPECT_EQ(FileStem("AB"), "");
}

TEST_F(PromptsTest, MacroSuppliesKeysAndAnswers) {
  // The records are x once, 25 once and n twice. One record answers a whole prompt, and a count of
  // two serves two prompts.
  PlayMacro("x|1\r\n25|1\r\nn|2\r\n");
  EXPECT_EQ(ReadCommandKey(*app), "x");
  EXPECT_EQ(app->loop.commandKey, "x");
  EXPECT_EQ(Ask({}), "25");
  EXPECT_EQ(ShowAndWait(*app, "keep?"), "n");
  EXPECT_EQ(ShowAndWait(*app, "keep?"), "n");
  EXPECT_TRUE(machine->keyboard.Empty());
}

TEST_F(PromptsTest, ShowAndWaitShowsTheMessageAndRecordsTheKey) {
  app->macro.macroRecording = true;
  Press("y");
  EXPECT_EQ(ShowAndWait(*app, "Keep it"), "y");
  EXPECT_EQ(StatusText(1, 7), "Keep it");
  // The key is kept as the pending macro entry.
  EXPECT_EQ(app->macro.macroPending, "y");
}

TEST_F(PromptsTest, WaitKeyQuietMarksPlaybackAndRecordsNothing) {
  PlayMacro("a|1\r\n");
  app->macro.macroRecording = true;
  Press("k");
  // The key comes from the keyboard even though a macro is set to play, and with recording on, no
  // recording is started.
  EXPECT_EQ(WaitKeyQuiet(*app), "k");
  // An underscore is left at column 39 of the status line.
  EXPECT_EQ(StatusText(39, 1), "_");
  EXPECT_FALSE(app->macro.macroStarted);
}

TEST_F(PromptsTest, AskLineEditsFromItsColumnAndStopsAtTheRowEnd) {
  Type({"A", "B", kBack, "C", ExtendedKey(scan::kLeft), kEnter});
  // Left is ignored, so Backspace is the only edit: A, B, Backspace, C gives AC.
  EXPECT_EQ(AskLine(*app, "Title", 1), "AC");
  Type(std::vector<std::string>(30, "z"));
  Press(kEnter);
  // From column 30 only ten columns remain on the row, so the other twenty z's are dropped.
  EXPECT_EQ(AskLine(*app, "Title", 30), std::string(10, 'z'));
  EXPECT_EQ(StatusText(30, 11), std::string(10, 'z') + " ");  // the line mark is gone
}

TEST_F(PromptsTest, ChosenItemShowsMessageNineAndTheItemText) {
  app->text.menuText[3][4] = "cCircle|by radius";
  ShowChosenItem(*app, ToolMenu::kCurves, 4);
  // The item text up to the bar follows message 9; the part after the bar is not shown.
  EXPECT_EQ(app->loop.statusText, "M9cCircle");
  EXPECT_EQ(StatusText(1, 10), "M9cCircle ");
}

TEST_F(PromptsTest, AltPWithoutMacroAsksAndReturnsAtOnce) {
  // Alt-P, then 99 and Enter. The pause length is asked for straight away, ReadCommandKey returns,
  // and every key is consumed.
  Type({ExtendedKey(scan::kAltP), "9", "9", kEnter});
  EXPECT_EQ(ReadCommandKey(*app), ExtendedKey(scan::kAltP));
  EXPECT_EQ(app->loop.commandKey, ExtendedKey(scan::kAltP));
  EXPECT_EQ(app->loop.keyCode, 25);
  EXPECT_EQ(app->loop.pauseStart, 0);  // 12:00:00
  EXPECT_TRUE(machine->keyboard.Empty());
}

// A clock that moves on one second each time it is read.
class TickingClock : public Clock {
 public:
  TickingClock(int start, int* lastRead) : now_(start), lastRead_(lastRead) {}
  // mutable lets the const SecondsOfDay move the time on; lastRead lets the test see the last
  // value handed out.
  int SecondsOfDay() const override {
    *lastRead_ = now_;
    return now_++;
  }

 private:
  mutable int now_;
  int* lastRead_;
};

class PauseTest : public PromptsTest {
 protected:
  // Pauses for the answer while a macro plays; returns the last time read.
  int PauseUntil(int startSeconds, const std::string& answer) {
    int lastRead = 0;
    // app is released first because it was built on the machine that is about to be replaced.
    app.reset();
    machine.reset();
    DriveMap drives;
    drives.current = folder.path();
    // The machine is rebuilt with the ticking clock, so every read of the time during the pause
    // moves on one second.
    machine = std::make_unique<Machine>(frontend, drives, PrinterTarget{},
                                        std::make_unique<TickingClock>(startSeconds, &lastRead));
    app = std::make_unique<App>(*machine);
    FillLiteralTextTable(app->text);
    app->screen.screenWidth = 320;
    machine->display.SetScreenMode(1);
    // The macro answers the pause prompt with the number of seconds.
    PlayMacro(answer + "|1\r\n");
    PauseCommand(*app);
    return lastRead;
  }
};

TEST_F(PauseTest, PauseEndsEarlyAtTheTurnOfTheHour) {
  // 10:59:50 plus 20 seconds would pass 11:00:00, so the pause stops at the hour, before start +
  // 20. pauseStart keeps 3590, the seconds within the hour.
  const int start = 10 * 3600 + 59 * 60 + 50;
  const int end = PauseUntil(start, "20");
  EXPECT_GE(end, 11 * 3600);
  EXPECT_LT(end, start + 20);
  EXPECT_EQ(app->loop.pauseStart, 59 * 60 + 50);
}

TEST_F(PauseTest, PauseInsideTheHourLastsItsSeconds) {
  const int start = 10 * 3600 + 60;
  // At 10:01:00 a three-second pause ends at least three reads later and before six.
  const int end = PauseUntil(start, "3");
  EXPECT_GE(end, start + 3);
  EXPECT_LT(end, start + 6);
}

TEST_F(PromptsTest, EscYesAbandonsTheCommandAndStopsMacros) {
  PlayMacro("a|1\r\n");
  app->loop.activeMenu = ToolMenu::kCurves;
  app->loop.trackMode = TrackMode::kCircle;
  app->curves.figureStage = FigureStage::kRose;
  app->paths.pathKey = "l";
  app->cursor.savedAcceleration = false;
  // Esc, then y as the answer to the abandon question.
  Type({"\x1b", "y"});
  try {
    CheckInterrupt(*app);
    FAIL() << "no abandon";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kAfterCommand);
  }
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
  EXPECT_EQ(app->curves.figureStage, FigureStage::kNone);
  EXPECT_EQ(app->paths.pathKey, "");
  // acceleration is taken back from savedAcceleration.
  EXPECT_FALSE(app->cursor.acceleration);
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
  // Playback stops and the macro file is closed.
  EXPECT_FALSE(machine->files.IsOpen(kMacroFile));
}

TEST_F(PromptsTest, EscOtherKeyGoesOnAndF10ChangesColour) {
  app->loop.activeMenu = ToolMenu::kCurves;
  Type({"\x1b", "n"});
  // Any other key after Esc lets the command go on and blanks the question from the status line.
  CheckInterrupt(*app);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kCurves);
  EXPECT_EQ(StatusText(1, 20), std::string(20, ' '));
  int colourChanges = 0;
  // A stub for the colour command counts its runs.
  app->commands.Register(ToolCommand::kNextDrawColour, [&](App&) { ++colourChanges; });
  Press(ExtendedKey(scan::kF10));
  CheckInterrupt(*app);
  Press("q");
  CheckInterrupt(*app);
  // Of F10, q and an empty buffer, only F10 runs the command; q is consumed with no effect.
  CheckInterrupt(*app);  // nothing waiting
  EXPECT_EQ(colourChanges, 1);
  EXPECT_TRUE(machine->keyboard.Empty());
}

TEST_F(PromptsTest, EscYesInPlaybackOnlyStateEndsTheProgram) {
  // A missing help file together with a macro on the command line gives the playback-only state.
  // In that state, Esc then Y leaves the program with status 0.
  app->startup.helpFileMissing = true;
  app->startup.commandArgs = "DEMO\r";
  Type({"\x1b", "Y"});
  try {
    CheckInterrupt(*app);
    FAIL() << "program went on";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
}

TEST_F(PromptsTest, TypedCoordinatesMoveTheCursor) {
  app->cursor.acceleration = false;
  // With scale 10, an x of 12.5 becomes 125, and an empty y answer gives 100.
  app->screen.unitScale = 10;
  Type({"1", "2", ".", "5", kEnter, kEnter});
  EnterCoordinates(*app);
  EXPECT_EQ(app->cursor.cursorX, 125);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 100);
  app->screen.unitScale = 1;
  // 9999 and 500 end at 319 and 191.
  Type({"9", "9", "9", "9", kEnter, "5", "0", "0", kEnter});
  EnterCoordinates(*app);
  EXPECT_EQ(app->cursor.cursorX, 319);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 191);
  // Letters give x 0, and 1e99 leaves y at 191.
  Type({"a", "b", kEnter, "1", "e", "9", "9", kEnter});
  EnterCoordinates(*app);
  EXPECT_EQ(app->cursor.cursorX, 0);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 191);
}

TEST_F(PromptsTest, ClockAndDatePositionsRefuseRowOrColumnZero) {
  // The answers 0,5, then 7, then 3,40 are refused and asked again; 3,10 is taken and stored as 10
  // * 128 + 3. The empty keyboard shows that all four answers were read.
  Type(
      {"0", ",", "5", kEnter, "7", kEnter, "3", ",", "4", "0", kEnter, "3", ",", "1", "0", kEnter});
  SetClockPosition(*app);
  EXPECT_EQ(app->screen.clockPosition, 128 * 10 + 3);
  EXPECT_TRUE(machine->keyboard.Empty());
  Type({"2", "6", ",", "2", kEnter});
  SetDatePosition(*app);
  EXPECT_EQ(app->screen.datePosition, 128 * 2 + 1);
  // Enter alone sets the date position to 0.
  Press(kEnter);
  SetDatePosition(*app);
  EXPECT_EQ(app->screen.datePosition, 0);
}

// Every step a tool command can leave pending; each must be forgotten.
TEST_F(PromptsTest, ClearPendingStepsForgetsEveryPendingStep) {
  struct Field {
    const char* name;
    std::function<void(App&)> set;
    std::function<bool(const App&)> cleared;
  };
  const std::vector<Field> fields = {
      {"lastFill", [](App& a) { a.fills.lastFill = FillKind::kTile; },
       [](const App& a) { return a.fills.lastFill == FillKind::kNone; }},
      {"transformStep", [](App& a) { a.transform.transformStep = TransformStep::kFrame; },
       [](const App& a) { return a.transform.transformStep == TransformStep::kNone; }},
      {"shapeStep", [](App& a) { a.figures.shapeStep = ShapeStep::kPolygon; },
       [](const App& a) { return a.figures.shapeStep == ShapeStep::kNone; }},
      {"shadeStep", [](App& a) { a.shade.shadeStep = ShadeStep::kLightCorner; },
       [](const App& a) { return a.shade.shadeStep == ShadeStep::kNone; }},
      {"figureStage", [](App& a) { a.curves.figureStage = FigureStage::kSpline; },
       [](const App& a) { return a.curves.figureStage == FigureStage::kNone; }},
      {"pathKind", [](App& a) { a.paths.pathKind = PathKind::kLines; },
       [](const App& a) { return a.paths.pathKind == PathKind::kNone; }},
      {"pathCount", [](App& a) { a.paths.pathCount = 4; },
       [](const App& a) { return a.paths.pathCount == 0; }},
      {"sheetLoaded", [](App& a) { a.blocks.sheetLoaded = true; },
       [](const App& a) { return !a.blocks.sheetLoaded; }},
      {"pathKey", [](App& a) { a.paths.pathKey = "c"; },
       [](const App& a) { return a.paths.pathKey.empty(); }},
      {"activeMenu", [](App& a) { a.loop.activeMenu = ToolMenu::kPathsAndText; },
       [](const App& a) { return a.loop.activeMenu == ToolMenu::kNone; }},
      {"trackMode", [](App& a) { a.loop.trackMode = TrackMode::kPath; },
       [](const App& a) { return a.loop.trackMode == TrackMode::kCursor; }},
  };
  for (const Field& f : fields) {
    // Each field is checked as set before the clear, so no check can pass on a value that was
    // already in its cleared state.
    f.set(*app);
    EXPECT_FALSE(f.cleared(*app)) << f.name;
  }
  ClearPendingSteps(*app);
  for (const Field& f : fields) EXPECT_TRUE(f.cleared(*app)) << f.name;
}

}  // namespace
}  // namespace tess::test
