// Keystroke macros: the bytes a recording writes, what playback hands back,
// files that are not well formed, the macro menu and the hot keys.
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "app_fixture.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "scoped_env.h"
#include "shell/error_handler.h"
#include "shell/key_map.h"
#include "shell/macro_menu.h"
#include "shell/macros.h"
#include "shell/positions.h"
#include "shell/prompts.h"

namespace tess::test {
namespace {

using namespace std::string_literals;

using scan::kAltK;
using scan::kLeft;
using scan::kRight;
using scan::kShiftF2;

std::string Ext(int scanCode) {
  return ExtendedKey(scanCode);
}

class MacroTest : public AppFixture {
 protected:
  // The hot-key file is looked for in the current folder, so the test works in its own.
  void SetUp() override {
    AppFixture::SetUp();
    inFolder_.emplace(folder.path());
  }

  void WriteHostFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  void TypeLine(const std::string& text) {
    for (char c : text) Press(std::string(1, c));
    Press("\r");
  }
  void StartRecording(const std::string& name) {
    app->loop.fileName = name;
    StartMacro(*app, MacroAction::kCreate);
  }
  void StartPlaying(const std::string& name, const std::string& bytes) {
    WriteHostFile(name, bytes);
    app->loop.fileName = name;
    StartMacro(*app, MacroAction::kRun);
  }
  // Entries up to the end of the macro (the empty entry not included); a cap
  // catches a macro that never ends.
  std::vector<std::string> PlayToEnd(std::size_t cap = 100) {
    std::vector<std::string> entries;
    while (entries.size() < cap) {
      std::string e = NextMacroEntry(*app);
      if (app->macro.macroPlayLevel == PlayLevel::kNotPlaying) break;
      entries.push_back(std::move(e));
    }
    return entries;
  }

  std::optional<ScopedDataFolder> inFolder_;
};

TEST_F(MacroTest, RecordedSessionWritesRunLengthRecords) {
  PressExtended(kAltK);
  Press("c");
  TypeLine("REC");
  Press({Ext(kRight), Ext(kRight), Ext(kRight), "m", Ext(kAltK), "e"});
  EXPECT_EQ(RunLoopUntilIdle(Entry::kRefreshPoint), 3);
  EXPECT_EQ(FileBytes("REC.MAC"), Ext(kRight) + "|3\r\nm|1\r\n" + Ext(kAltK) + "|1\r\ne|1\r\n");
  EXPECT_EQ(app->cursor.cursorX, 153);  // acceleration is off while recording
  EXPECT_FALSE(app->macro.macroRecording);
  EXPECT_EQ(app->macro.macroDefaultName, "REC");
}

TEST_F(MacroTest, RecorderEscapesBarAndCtrlZ) {
  struct Case {
    std::vector<std::string> keys;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      // "|" is stored as Left, so it folds into a run of Left presses.
      {{"|", Ext(kLeft), "|", "a"}, Ext(kLeft) + "|3\r\na|1\r\n"},
      {{"\x1a", "\x1a", "a"}, "\x11|2\r\na|1\r\n"},
      {{"25", "25", "x"}, "25|2\r\nx|1\r\n"},
      {{""}, "|1\r\n"},
  };
  for (const Case& c : cases) {
    StartRecording("T.MAC");
    for (const auto& k : c.keys) RecordKey(*app, k);
    CloseMacro(*app);
    EXPECT_EQ(FileBytes("T.MAC"), c.bytes);
  }
}

TEST_F(MacroTest, TypedAnswerIsOneRecord) {
  StartRecording("T.MAC");
  Press({"2", "5", "\r"});
  EXPECT_EQ(AskText(*app, "width"), "25");
  CloseMacro(*app);
  EXPECT_EQ(FileBytes("T.MAC"), "25|1\r\n");
}

TEST_F(MacroTest, PlaybackReturnsKeysAndAnswers) {
  StartPlaying("P.MAC", Ext(kRight) + "|3\r\n\x11|1\r\na\"b|1\r\n*|1\r\n25|1\r\n");
  EXPECT_EQ(NextMacroEntry(*app), Ext(kRight));
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kShown);
  EXPECT_EQ(NextMacroEntry(*app), Ext(kRight));
  EXPECT_EQ(NextMacroEntry(*app), Ext(kRight));
  EXPECT_EQ(NextMacroEntry(*app), "\x1a");
  EXPECT_EQ(NextMacroEntry(*app), "a\"b");  // every key byte is taken as it stands
  EXPECT_EQ(NextMacroEntry(*app), "25");    // "*" is no key: it makes the playback quiet
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kQuiet);
  EXPECT_EQ(NextMacroEntry(*app), "");
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
  EXPECT_FALSE(machine->files.IsOpen(kMacroFile));
}

TEST_F(MacroTest, MalformedFilesPlayToTheirEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {Ext(kRight) + "|", {Ext(kRight)}},  // cut after the bar: played once
      {"abc", {}},                         // cut inside the key
      {"ab\r\ncd|2\r\n", {"cd", "cd"}},    // a line with no bar is no record
      {"\0\0\0|1\r\ny|1\r\n"s, {std::string(3, '\0'), "y"}},
      {"|2\r\n", {"", ""}},
      {"longer than any key|1\r\n", {"longer than any key"}},
      {"q|-4\r\nr|x\r\n", {"q", "r"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    StartPlaying("BAD.MAC", c.bytes);
    EXPECT_EQ(PlayToEnd(), c.entries) << c.bytes;
    EXPECT_FALSE(machine->files.IsOpen(kMacroFile));
  }
}

// The same reader as --keys files: last "|", digits-only counts, any line end.
TEST_F(MacroTest, RecordsReadLikeKeyFiles) {
  struct Case {
    std::string bytes;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {"a|1e1\r\nb|1\r\n", {"a", "b"}},
      {"a|&H10\r\nb|0\r\n", {"a", "b"}},
      {"a|2\rb|1\rc|1\r", {"a", "a", "b", "c"}},
      {"a|1\nb|2\n", {"a", "b", "b"}},
      {"\0||2\r\n"s, {Ext('|'), Ext('|')}},
      {"\0\"|1\r\n"s, {Ext('"')}},
      {"x|y|1\r\n", {"x|y"}},
  };
  for (const Case& c : cases) {
    StartPlaying("SAME.MAC", c.bytes);
    EXPECT_EQ(PlayToEnd(), c.entries) << c.bytes;
  }
}

TEST_F(MacroTest, HugeCountsStayInRange) {
  StartPlaying("BIG.MAC", "k|99999999999999999999999\r\n*|99999999999\r\n");
  EXPECT_EQ(NextMacroEntry(*app), "k");
  EXPECT_EQ(app->macro.macroRepeat, static_cast<long>(kMaxKeyRepeat));
  app->macro.macroRepeat = 1;  // skip the presses
  EXPECT_EQ(NextMacroEntry(*app), "");
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
}

// After a move played at each display level: the readout and the cursor.
class QuietPlaybackTest
    : public MacroTest,
      public ::testing::WithParamInterface<std::tuple<std::string, bool, bool>> {};

TEST_P(QuietPlaybackTest, StatusAndCursorFollowTheLevel) {
  const auto& [star, readout, cursor] = GetParam();
  StartPlaying("Q.MAC", star + Ext(kRight) + "|1\r\n");
  Entry next = Entry::kRefreshPoint;
  for (int step = 0; step < 20 && app->cursor.cursorX != 151; ++step) next = RunEntry(*app, next);
  EXPECT_EQ(app->cursor.cursorX, 151);
  EXPECT_EQ(StatusText(1, 19) == " 151.0 100.0   1.00", readout);
  EXPECT_EQ(machine->display.ReadPoint(151, 100) == 3, cursor);
  EXPECT_EQ(machine->display.ReadPoint(150, 100), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuietPlaybackTest,
                         ::testing::Values(std::make_tuple("", true, true),
                                           std::make_tuple("*|1\r\n", false, true),
                                           std::make_tuple("*|2\r\n", false, false)));

TEST_F(MacroTest, EscAndYesStopPlayback) {
  StartPlaying("P.MAC", Ext(kRight) + "|5\r\n");
  Press({"\x1b", "y"});
  EXPECT_THROW(NextMacroEntry(*app), Resume);
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
  EXPECT_FALSE(machine->files.IsOpen(kMacroFile));
}

// A huge repeat is played a press at a time, with Esc seen between any two.
TEST_F(MacroTest, EscStopsARepeatedRecord) {
  StartPlaying("HUGE.MAC", Ext(kRight) + "|999999999\r\n");
  EXPECT_EQ(NextMacroEntry(*app), Ext(kRight));
  EXPECT_EQ(NextMacroEntry(*app), Ext(kRight));
  Press({"\x1b", "y"});
  EXPECT_THROW(NextMacroEntry(*app), Resume);
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
}

// However a macro ends, the acceleration from before it comes back.
TEST_F(MacroTest, AccelerationComesBackHoweverTheMacroEnds) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const std::vector<Case> cases = {
      {"runs out",
       [this] {
         StartPlaying("A.MAC", "q|1\r\n");
         PlayToEnd();
       }},
      {"started from a playing macro",
       [this] {
         StartPlaying("A.MAC", "q|1\r\n");
         StartPlaying("B.MAC", "r|1\r\n");
         PlayToEnd();
       }},
      {"file fails to open",
       [this] {
         app->loop.fileName = "NONE.MAC";
         EXPECT_THROW(StartMacro(*app, MacroAction::kRun), DosError);
       }},
      {"error",
       [this] {
         StartPlaying("A.MAC", "q|1\r\n");
         Press("x");
         ShowError(*app, "error");
       }},
  };
  for (const Case& c : cases) {
    app->cursor.acceleration = true;
    c.end();
    EXPECT_TRUE(app->cursor.acceleration) << c.what;
    EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying) << c.what;
  }
}

TEST_F(MacroTest, MenuEndsMacroAfterAskingAgainForOtherKeys) {
  StartRecording("T.MAC");
  app->cursor.savedAcceleration = true;
  Press({"z", "e"});
  MacroMenu(*app);
  EXPECT_EQ(FileBytes("T.MAC"), "z|1\r\ne|1\r\n");
  EXPECT_FALSE(app->macro.macroRecording);
  EXPECT_EQ(app->macro.macroFileMode, "");
  EXPECT_TRUE(app->cursor.acceleration);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
}

TEST_F(MacroTest, MenuEndInPlaybackOnlyStateEndsTheProgram) {
  app->startup.helpFileMissing = true;
  app->startup.commandArgs = "DEMO\r";
  StartPlaying("P.MAC", "e|1\r\n");
  try {
    MacroMenu(*app);
    FAIL() << "the program goes on";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
}

TEST_F(MacroTest, MenuRunsTheNamedMacroAndOffersItAgain) {
  WriteHostFile("PLAY.MAC", "q|1\r\n");
  Press("r");
  TypeLine("play");
  MacroMenu(*app);
  EXPECT_EQ(app->loop.fileName, "B:PLAY.MAC");
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kShown);
  EXPECT_FALSE(app->cursor.acceleration);
  EXPECT_EQ(NextMacroEntry(*app), "q");
  EXPECT_EQ(NextMacroEntry(*app), "");
  Press({"r", "\r"});  // Enter takes the default, the last name
  MacroMenu(*app);
  EXPECT_EQ(NextMacroEntry(*app), "q");
}

TEST_F(MacroTest, MissingMacroIsReportedAndStopsRecording) {
  StartRecording("T.MAC");
  Press("r");
  TypeLine("NONE");
  try {
    MacroMenu(*app);
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
    EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
    EXPECT_FALSE(app->macro.macroRecording);
    EXPECT_FALSE(machine->files.IsOpen(kMacroFile));
    // The report waits for a key; with none left the test machine ends there.
    EXPECT_THROW(HandleError(*app, e), ProgramExit);
    EXPECT_EQ(StatusText(1, 27), "B:NONE.MAC - File not found");
  }
}

// A hot-key file with the given names in records 1, 2, 3 ...
std::string HotFile(const std::vector<std::string>& names) {
  std::string bytes;
  for (const auto& n : names) {
    std::string record = "    " + n;
    record.resize(31, ' ');
    bytes += record;
  }
  return bytes;
}

TEST_F(MacroTest, HotKeyPlaysTheMacroOfItsRecord) {
  WriteHostFile("TESSARY.HOT", HotFile({"", "", "demo.mcr  xx"}));
  WriteHostFile("DEMO.MCR", "q|1\r\n");
  app->loop.commandKey = Ext(kShiftF2);
  EXPECT_EQ(DispatchKey(*app), Entry::kDatePoint);  // no hot keys without the file at start
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
  app->startup.hotFileFound = true;
  EXPECT_EQ(DispatchKey(*app), Entry::kDatePoint);
  EXPECT_EQ(app->loop.fileName, "demo.mcr");  // used as it stands
  EXPECT_TRUE(app->macro.hotKeyStarted);
  EXPECT_EQ(NextMacroEntry(*app), "q");
}

// The shipped demonstrations sit among the data files; a macro of the same name on
// the drawings drive comes first.
TEST_F(MacroTest, HotKeyMacroIsLookedForOnTheDrawingsDriveThenAmongTheDataFiles) {
  TempFolder data;
  TempFolder drive;
  ScopedDataDir dataDir(data.path().string());
  WriteHostFile("TESSARY.HOT", HotFile({"", "", "DEMO.MCR"}));
  std::ofstream(data.path() / "demo.mcr", std::ios::binary) << "d|1\r\n";
  machine->files.MapDrive('B', drive.path());
  app->settings.drawingsDrive = "B:";
  app->startup.hotFileFound = true;
  const auto play = [&] {
    app->loop.commandKey = Ext(kShiftF2);
    DispatchKey(*app);
    return NextMacroEntry(*app);
  };
  EXPECT_EQ(play(), "d");
  std::ofstream(drive.path() / "Demo.mcr", std::ios::binary) << "b|1\r\n";
  EXPECT_EQ(play(), "b");
}

TEST_F(MacroTest, HotKeyWithoutAUsableRecordPlaysNothing) {
  const std::vector<std::string> files = {
      HotFile({"", ""}),                                // too few records
      HotFile({"", "", "LONGNAME.MCR"}).substr(0, 70),  // the name is cut short
      HotFile({"", "", "   "}),                         // a blank name
      std::string(93, '\0'),                            // no name at all
  };
  for (const auto& hot : files) {
    WriteHostFile("TESSARY.HOT", hot);
    app->loop.keyCode = kShiftF2;
    HotKey(*app);
    EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
    EXPECT_FALSE(machine->files.IsOpen(kMacroFile));
  }
}

TEST_F(MacroTest, HotKeyWithABadNameStopsQuietlyAndAMissingOneIsReported) {
  WriteHostFile("TESSARY.HOT", HotFile({"", "", "ABCDEFGHIJ.MCR", "GONE.MCR"}));
  app->loop.keyCode = kShiftF2;
  try {
    HotKey(*app);
    FAIL() << "the hot key goes on";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kClearPoint);
  }
  EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
  app->loop.keyCode = kShiftF2 + 1;
  try {
    HotKey(*app);
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
  }
}

}  // namespace
}  // namespace tess::test
