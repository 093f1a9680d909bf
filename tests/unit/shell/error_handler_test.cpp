// The central error handler: which report each kind gives and where the loop goes on.
#include "shell/error_handler.h"

#include "app_fixture.h"

namespace tess::test {
namespace {

// Each test starts from the fixture's freshly started app and machine.
class ErrorHandlerTest : public AppFixture {};

// One expected report per error kind; kind is cast to ErrorKind when the error is built.
struct ReportCase {
  int kind;
  const char* report;  // what the status line starts with
  int row = 25;        // a report too long to share the row goes above it
};

// Every kind must stop the playing macro, close open file 3 and show its report; kinds 61 and 67
// share one report, as do 24, 25, 27 and 68, while 58's report is read on row 24.
TEST_F(ErrorHandlerTest, ReportsEachKindAndDiscardsTheCommand) {
  const ReportCase cases[] = {
      {53, "PLAN.PIC - File not found"},
      {61, "M5full or too many files"},
      {67, "M5full or too many files"},
      {64, "Bad file name"},
      {52, "Bad file name"},
      {11, "Dimension error"},
      {24, "Printer Off"},
      {25, "Printer Off"},
      {27, "Printer Off"},
      {68, "Printer Off"},
      {70, "Write Protected"},
      {71, "M5not Ready"},
      {72, "M5media error"},
      {58, "PLAN.PIC - File already exists", 24},
      {99, "Error not fully handled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    app->loop.fileName = "PLAN.PIC";
    app->macro.macroPlayLevel = PlayLevel::kShown;
    app->loop.activeMenu = ToolMenu::kCurves;
    machine->files.OpenFile(3, "OPEN.TMP", OpenMode::kOutput);
    // With no key waiting the display stops at its wait, so the line can be read.
    EXPECT_THROW(HandleError(*app, DosError(static_cast<ErrorKind>(c.kind))), ProgramExit);
    const std::string report = c.report;
    // The report is compared over its own length only, so whatever follows it on the row is not
    // checked here.
    EXPECT_EQ(ScreenText(c.row, 1, static_cast<int>(report.size())), report);
    EXPECT_EQ(app->macro.macroPlayLevel, PlayLevel::kNotPlaying);
    EXPECT_FALSE(machine->files.IsOpen(3));
  }
}

// With a key waiting, the handler consumes it, blanks the first ten status columns and returns
// kDiscardPoint instead of stopping.
TEST_F(ErrorHandlerTest, KeyEndsTheDisplayAndDiscardsTheCommand) {
  app->loop.fileName = "PLAN.PIC";
  Press("x");
  EXPECT_EQ(HandleError(*app, DosError(ErrorKind::kFileNotFound)), Entry::kDiscardPoint);
  EXPECT_EQ(StatusText(1, 10), std::string(10, ' '));
  EXPECT_TRUE(machine->keyboard.Empty());
}

// The 25-character report is followed by three blanks and M11 from column 29, and row 4 shows the
// workspace drive.
TEST_F(ErrorHandlerTest, ReportLineEndsWithMessage11InTheNextPrintZone) {
  app->loop.fileName = "PLAN.PIC";
  EXPECT_THROW(HandleError(*app, DosError(ErrorKind::kFileNotFound)), ProgramExit);
  EXPECT_EQ(StatusText(1, 31), "PLAN.PIC - File not found   M11");
  EXPECT_EQ(ScreenText(4, 1, 15), "Workspace on B:");
}

// In 40 columns a long report takes the row above "press a key", never cut.
TEST_F(ErrorHandlerTest, LongReportsAreShownWholeIn40Columns) {
  // Fixed message texts make the expected rows exact.
  app->text.messageList[MessageIndex(Message::kDisk)] = "Disk ";
  app->text.messageList[MessageIndex(Message::kPressAKey)] = " press a key";
  const struct {
    int kind;
    const char* row24;
    const char* row25;
  } cases[] = {
      {53, "B:NOPE.MCR - File not found", " press a key"},
      {71, "Disk not Ready", " press a key"},
      {70, "Write Protected", " press a key"},
      {24, "", "Printer Off    press a key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    app->loop.fileName = "B:NOPE.MCR";
    machine->display.MoveTextCursor(24, 1);
    // Row 24 is blanked first so the check shows which reports the handler wrote there; only the
    // Printer Off report fits on row 25 beside the prompt, leaving row 24 blank.
    machine->display.WriteText(std::string(39, ' '));
    EXPECT_THROW(HandleError(*app, DosError(static_cast<ErrorKind>(c.kind))), ProgramExit);
    const std::string row24 = c.row24;
    const std::string row25 = c.row25;
    EXPECT_EQ(ScreenText(24, 1, 39), row24 + std::string(39 - row24.size(), ' '));
    EXPECT_EQ(StatusText(1, static_cast<int>(row25.size())), row25);
  }
}

// These kinds show nothing and wait for no key: three return kClearPoint, the first also closing
// open file 1, and reading past the end returns kAfterCommand.
TEST_F(ErrorHandlerTest, QuietRowsGoOnWithoutAMessage) {
  machine->files.OpenFile(1, "ONE.TMP", OpenMode::kOutput);
  EXPECT_EQ(HandleError(*app, DosError(ErrorKind::kInvalidCall)), Entry::kClearPoint);
  EXPECT_FALSE(machine->files.IsOpen(1));
  EXPECT_EQ(HandleError(*app, DosError(ErrorKind::kOutOfMemory)), Entry::kClearPoint);
  EXPECT_EQ(HandleError(*app, DosError(ErrorKind::kOutOfTextSpace)), Entry::kClearPoint);
  EXPECT_EQ(HandleError(*app, DosError(ErrorKind::kReadPastEnd)), Entry::kAfterCommand);
  EXPECT_TRUE(machine->keyboard.Empty());
}

// From an 80-column text screen the handler returns to graphics mode 1.
TEST_F(ErrorHandlerTest, ReturnsToTheGraphicsScreenFromTextMode) {
  machine->display.SetTextScreen(80, 0);
  Press("x");
  HandleError(*app, DosError(ErrorKind::kWriteProtected));
  EXPECT_EQ(machine->display.mode(), 1);
}

// A missing help file together with command arguments makes the handler end the program with
// status 0 even though a key is waiting.
TEST_F(ErrorHandlerTest, PlaybackOnlyStateEndsTheProgram) {
  app->startup.helpFileMissing = true;
  app->startup.commandArgs = "DEMO\r";
  Press("x");
  try {
    HandleError(*app, DosError(ErrorKind::kDivisionByZero));
    FAIL() << "the program should end";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
}

}  // namespace
}  // namespace tess::test
