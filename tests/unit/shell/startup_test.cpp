// Start-up: text table, configuration file, defaults, resolution and the opening question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "scoped_env.h"
#include "shell/app.h"
#include "shell/configuration.h"
#include "shell/drawing_store.h"
#include "shell/startup.h"
#include "temp_dir.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// A text table whose every slot names itself, so tests can see which slot was read.
std::string LabelledTextTable() {
  std::string t;
  // Eight quoted leading strings, ten bare extensions, 52 quoted messages, ten lines for each of
  // twelve menus, then one line with two quoted panel texts.
  for (int i = 1; i <= 8; ++i) t += "\"lead" + std::to_string(i) + "\"\r\n";
  // The extensions come in this order; ConfigurationTest relies on CFG being the tenth.
  const char* ext[] = {"MCR", "PIC", "E3", "E4", "E5", "E6", "E7", "PRD", "POS", "CFG"};
  for (const char* e : ext) t += std::string(e) + "\r\n";
  for (int i = 1; i <= 52; ++i) t += "\"msg " + std::to_string(i) + "\"\r\n";
  for (int m = 1; m <= 12; ++m) {
    for (int r = 0; r <= 9; ++r)
      t += "menu " + std::to_string(m) + ", line " + std::to_string(r) + "\r\n";
  }
  return t + "\"panel 9\",\"panel 10\"\r\n";
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary folder becomes the data folder for the test's lifetime. The help file is one
    // line of 79 spaces.
    temp_.emplace("tess-startup");
    dir_ = temp_->path();
    inFolder_.emplace(dir_);
    Write("TESSARY.TXT", LabelledTextTable());
    Write("TESSARY.HLP", std::string(79, ' ') + "\r\n");
  }
  void TearDown() override {
    // The data folder is restored before the temporary folder goes away.
    inFolder_.reset();
    temp_.reset();
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Keys(std::initializer_list<std::string> keys) {
    for (const auto& k : keys) machine_.keyboard.Push(k);
  }
  std::string RowText(int row) {
    std::string s;
    for (int c = 1; c <= machine_.display.columns(); ++c) {
      s += static_cast<char>(machine_.display.ReadScreenChar(row, c));
    }
    // Trailing blanks are trimmed; a blank row gives an empty string, since npos plus one is zero.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  std::optional<tess::test::TempDir> temp_;
  fs::path dir_;
  std::optional<test::ScopedDataFolder> inFolder_;
  NullFrontend frontend_;
  // These are declared in this order because machine_ is built on frontend_ and app_ on machine_.
  Machine machine_{frontend_};
  App app_{machine_};
};

// Eleven items in order: mode letter, workspace drive, update count, drawings drive, cursor style,
// twice the screen ratio, printer, menu shown, auto keep, dot repeat and print line spacing.
constexpr char kDefaultConfig[] = "m,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n";

TEST_F(StartupTest, ReadsEverySlotOfTheTextTable) {
  Write("TESSARY.CFG", kDefaultConfig);
  Keys({"n"});
  StartUp(app_, "");
  const TextTable& t = app_.text;
  // Leading string 8 is the default font, and the first leading string becomes objectCommand.
  EXPECT_EQ(t.leadingString(Leading::kDefaultFont), "lead8");
  EXPECT_EQ(t.extension(Extension::kMacro), "MCR");
  EXPECT_EQ(t.extension(Extension::kConfiguration), "CFG");
  EXPECT_EQ(t.message(Message::kCentre), "msg 1");
  EXPECT_EQ(t.message(Message::kRowColumnFor), "msg 52");
  EXPECT_EQ(t.menuLine(ToolMenu::kTransform, 0),
            "menu 1, line 0");  // whole lines keep their commas
  EXPECT_EQ(t.menuLine(ToolMenu::kStippleDots, 9), "menu 12, line 9");
  EXPECT_EQ(t.menuLine9, "panel 9");
  EXPECT_EQ(t.menuLine10, "panel 10");
  EXPECT_EQ(app_.loop.objectCommand, "lead1");
}

TEST_F(StartupTest, ShortTextTableIsNamedInOneLineAndStopsTheProgram) {
  // The unterminated quote leaves only lead1 and a bare MCR, so the extensions never reach CFG.
  // TESSARY. is the name the configuration would have with that slot empty, and the test checks
  // that the file is not removed.
  Write("TESSARY.TXT", "\"lead1\",\"unterminated\r\nMCR\r\n");
  Write("TESSARY.", kDefaultConfig);
  Keys({"n"});
  int status = -1;
  try {
    StartUp(app_, "");
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(app_.text.leadingString(Leading::kFirstStart), "lead1");
  EXPECT_TRUE(app_.text.message(Message::kSetScale).empty());
  // The error on row 25 names the file and the first leading string that is missing.
  EXPECT_EQ(RowText(25).rfind("TESSARY.TXT - too short: texts from leading string 3 on missing", 0),
            0u)
      << RowText(25);
  EXPECT_TRUE(fs::exists(dir_ / "TESSARY."));  // the configuration is left alone
}

TEST_F(StartupTest, StartScreenShowsBannerSummaryAndQuestion) {
  Write("TESSARY.CFG", kDefaultConfig);
  Keys({"n"});
  // The screen is read before the opening question's key clears it.
  machine_.keyboard.Clear();
  // With no key waiting for the opening question, start-up ends in ProgramExit.
  EXPECT_THROW(StartUp(app_, ""), ProgramExit);
  EXPECT_EQ(RowText(1), "TESSARY   Version 3.31");
  EXPECT_EQ(RowText(3), "Workspace on B:");
  EXPECT_EQ(RowText(4), "Update frequency= 10");
  EXPECT_EQ(RowText(5), "Drawings on B:");
  // The file holds 2.4, and the summary shows the ratio as 1.2.
  EXPECT_EQ(RowText(6), "Screen ratio = 1.2");
  EXPECT_EQ(RowText(8), "msg 24");
}

TEST_F(StartupTest, AnswerNOpensTheBlankLowResolutionDrawing) {
  Write("TESSARY.CFG", kDefaultConfig);
  Keys({"n"});
  EXPECT_EQ(StartUp(app_, ""), Entry::kDiscardPoint);
  EXPECT_EQ(machine_.display.mode(), 1);
  EXPECT_EQ(app_.screen.screenWidth, 320);
  // In mode 1 the screen is 320 wide and the cursor starts at (150, 100).
  EXPECT_EQ(app_.cursor.cursorX, 150);
  EXPECT_DOUBLE_EQ(app_.cursor.cursorY, 100);
  EXPECT_FLOAT_EQ(app_.screen.screenRatio, 1.2f);
}

TEST_F(StartupTest, ModeLetterHOpensHighResolution) {
  Write("TESSARY.CFG", "h,B:, 11 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
  Keys({"n"});
  StartUp(app_, "");
  EXPECT_EQ(app_.screen.screenMode, 2);
  EXPECT_EQ(app_.screen.screenWidth, 640);
  EXPECT_EQ(app_.cursor.cursorX, 300);
  EXPECT_EQ(app_.cursor.refX, 300);
  EXPECT_EQ(app_.screen.statusColumn, 41);
  // The file's 2 loads as ratio 1 and is doubled in high resolution.
  EXPECT_DOUBLE_EQ(app_.screen.screenRatio, 2);
  EXPECT_DOUBLE_EQ(app_.cursor.stepY, 1);  // from the ratio before doubling
  EXPECT_DOUBLE_EQ(app_.screen.unitScale, 1);
}

TEST_F(StartupTest, OpeningAnswerYAsksWidthAndUnit) {
  Write("TESSARY.CFG", kDefaultConfig);
  Keys({"y", "3", "2", "\r", "c", "m", "\r"});
  EXPECT_EQ(StartUp(app_, ""), Entry::kDiscardPoint);
  // Width 32 on a 320-column screen gives 320 / 32 = 10 per unit.
  EXPECT_DOUBLE_EQ(app_.screen.unitScale, 10);
  EXPECT_EQ(app_.screen.unitName, "cm");
}

TEST_F(StartupTest, EmptyWidthMeansTheScreenWidth) {
  Write("TESSARY.CFG", kDefaultConfig);
  Keys({"y", "\r", "c", "m", "\r"});
  StartUp(app_, "");
  // An empty width uses the screen width, so 320 / 320 = 1.
  EXPECT_DOUBLE_EQ(app_.screen.unitScale, 1);
  EXPECT_EQ(app_.screen.unitName, "cm");
}

TEST_F(StartupTest, MissingHelpFileEndsAfterLeadingString2) {
  fs::remove(dir_ / "TESSARY.HLP");
  // With the help file missing, start-up shows leading string 2 on row 2 and ends with status 0.
  Keys({"x"});
  try {
    StartUp(app_, "");
    FAIL() << "start-up should end the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_EQ(app_.store.updateEvery, 1);  // fallback values, no settings screen
  EXPECT_EQ(app_.screen.menuShown, 0);
  EXPECT_EQ(RowText(2), "lead2");
}

TEST_F(StartupTest, MissingConfigurationWithHelpGoesThroughSettingsHook) {
  int settingsRuns = 0;
  // The settings form is replaced by a counting stub. The stub checks that firstRunSetup is on
  // while it runs and returns the discard point.
  app_.commands.Register(ToolScreen::kSettingsForm, [&](App& a) {
    ++settingsRuns;
    EXPECT_TRUE(a.startup.firstRunSetup);
    return Entry::kDiscardPoint;
  });
  Keys({"n"});
  StartUp(app_, "");
  // The form runs once, and the flag is off again afterwards.
  EXPECT_EQ(settingsRuns, 1);
  EXPECT_FALSE(app_.startup.firstRunSetup);
  EXPECT_EQ(app_.screen.screenMode, 1);
}

TEST_F(StartupTest, MissingTextTableIsReportedAndStops) {
  fs::remove(dir_ / "TESSARY.TXT");
  Keys({"x"});
  try {
    StartUp(app_, "");
    FAIL() << "start-up should stop";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
  }
  // The message goes on row 25 and the status is 1.
  EXPECT_EQ(RowText(25), "TESSARY.TXT - File not found");
}

// A macro named on the command line is played at once: no summary, no opening question.
TEST_F(StartupTest, CommandLineMacroIsPlayedWithoutTheOpeningQuestion) {
  Write("TESSARY.CFG", kDefaultConfig);
  Write("DEMO.MCR", "");
  // The command-line name gets a CR in commandArgs and is completed to B:DEMO.MCR. No keys are
  // queued, so the opening question is never asked.
  EXPECT_EQ(StartUp(app_, "DEMO"), Entry::kRefreshPoint);
  EXPECT_EQ(app_.startup.commandArgs, "DEMO\r");
  EXPECT_GT(app_.macro.macroPlayLevel, PlayLevel::kNotPlaying);
  EXPECT_EQ(app_.loop.fileName, "B:DEMO.MCR");
  EXPECT_EQ(machine_.display.mode(), 1);
}

// Without the help file the drive of the command-line macro becomes both drives.
TEST_F(StartupTest, PlaybackOnlyTakesTheDrivesFromTheCommandLine) {
  fs::remove(dir_ / "TESSARY.HLP");
  Write("DEMO.MCR", "");
  // Drive A: from the macro name becomes both the workspace and the drawings drive.
  EXPECT_EQ(StartUp(app_, "A:DEMO"), Entry::kRefreshPoint);
  EXPECT_TRUE(app_.startup.playbackOnly());
  EXPECT_EQ(app_.settings.workspaceDrive, "A:");
  EXPECT_EQ(app_.settings.drawingsDrive, "A:");
  EXPECT_EQ(app_.store.savedUpdateEvery, 1);
}

// Asked again to clear the drawing: "n" resets the scale, Enter keeps it; both keep a blank screen.
TEST_F(StartupTest, ClearingTheDrawingAsksAgain) {
  struct Case {
    const char* key;
    double scale;
  };
  PresetImageStores(app_);
  app_.screen.screenWidth = 320;
  for (const Case c : {Case{"n", 1}, Case{"N", 1}, Case{"\r", 4}}) {
    // Each round resets the message slot and the scale and sets a pixel, so every case starts
    // alike.
    app_.text.messageList[MessageIndex(Message::kSetScale)] = "msg 24";
    app_.screen.unitScale = 4;
    machine_.display.SetScreenMode(1);
    machine_.video.SetPixel(1, 30, 30, 2);
    Keys({c.key});
    // n, N and Enter all keep the cleared drawing and clear the pixel. n and N set the scale back
    // to 1, while Enter keeps 4.
    EXPECT_EQ(AskDrawingScale(app_, ScaleQuestion::kAfterClear), Entry::kKeepPoint) << c.key;
    EXPECT_DOUBLE_EQ(app_.screen.unitScale, c.scale) << c.key;
    EXPECT_EQ(machine_.video.GetPixel(1, 30, 30), 0) << c.key;
  }
  Keys({"x"});
  // Any other key discards.
  EXPECT_EQ(AskDrawingScale(app_, ScaleQuestion::kAfterClear), Entry::kDiscardPoint);
  // At start "n" only declines the scale: nothing is kept.
  Keys({"n"});
  EXPECT_EQ(AskDrawingScale(app_, ScaleQuestion::kAtStart), Entry::kDiscardPoint);
  EXPECT_DOUBLE_EQ(app_.screen.unitScale, 4);
}

class ConfigurationTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Only the configuration extension is needed, as these tests call LoadConfiguration and
    // SaveConfigurationFile without StartUp.
    app_.text.extList[10] = "CFG";
  }
};

TEST_F(ConfigurationTest, DefaultsWriteTheExactLine) {
  app_.screen.screenRatio = 1.2;
  SaveConfigurationFile(app_);
  // Ratio 1.2 is written doubled, as 2.4, together with the other defaults.
  EXPECT_EQ(Read("TESSARY.CFG"), kDefaultConfig);
}

TEST_F(ConfigurationTest, RatioTwoRoundTripsInHighResolution) {
  Write("TESSARY.CFG", "h,B:, 11 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
  LoadConfiguration(app_);
  // The stored 2 is halved on load.
  EXPECT_DOUBLE_EQ(app_.screen.screenRatio, 1);
  app_.screen.screenMode = 2;
  app_.screen.screenRatio = 2;
  SaveConfigurationFile(app_);
  // In mode 2, ratio 2 is written back as 2.
  EXPECT_EQ(Read("TESSARY.CFG"), "h,B:, 11 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
}

TEST_F(ConfigurationTest, FileEndingAfterItemFiveIsAnError) {
  Write("TESSARY.CFG", "m,B:, 11 ,B:, 0 \r\n");
  // The file ends after item five, so the read fails with DosError and file number 1 is closed
  // again.
  EXPECT_THROW(LoadConfiguration(app_), DosError);
  EXPECT_FALSE(machine_.files.IsOpen(1));
}

TEST_F(ConfigurationTest, ReadsEveryItem) {
  Write("TESSARY.CFG", "h,A:, 3 ,C:, 2 , 3, 4 , 0 , 1 , 5 , 9 \r\n");
  LoadConfiguration(app_);
  EXPECT_EQ(app_.settings.modeLetter, "h");
  EXPECT_EQ(app_.settings.workspaceDrive, "A:");
  EXPECT_EQ(app_.store.updateEvery, 3);
  EXPECT_EQ(app_.settings.drawingsDrive, "C:");
  EXPECT_EQ(app_.cursor.cursorStyle, 2);
  // The stored 3 gives 1.5.
  EXPECT_DOUBLE_EQ(app_.screen.screenRatio, 1.5);
  EXPECT_EQ(app_.settings.printerNumber, 4);
  EXPECT_EQ(app_.screen.menuShown, 0);
  EXPECT_EQ(app_.loop.autoKeep, 1);
  EXPECT_EQ(app_.settings.dotRepeat, 5);
  EXPECT_EQ(app_.settings.printLineSpacing, 9);
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

// Numbers out of each item's range (an edited file) take the item's default.
TEST_F(ConfigurationTest, OutOfRangeItemsTakeTheirDefaults) {
  // Every number is outside its item's range, from -1e30 up to 1e20, so each item takes its
  // kDefaultConfig value: for example, cursor style 9 falls back to 0 and menu shown 99 to 1.
  Write("TESSARY.CFG", "m,B:,-1e30 ,B:, 9 ,-1e30, 3e9 , 99 ,-3000000000 , 1e20 , 1e9 \r\n");
  LoadConfiguration(app_);
  EXPECT_EQ(app_.store.updateEvery, 11);
  EXPECT_EQ(app_.cursor.cursorStyle, 0);
  EXPECT_DOUBLE_EQ(app_.screen.screenRatio, 1.2);
  EXPECT_EQ(app_.settings.printerNumber, 0);
  EXPECT_EQ(app_.screen.menuShown, 1);
  EXPECT_EQ(app_.loop.autoKeep, 0);
  EXPECT_EQ(app_.settings.dotRepeat, 2);
  EXPECT_EQ(app_.settings.printLineSpacing, 8);
}

}  // namespace
}  // namespace tess
