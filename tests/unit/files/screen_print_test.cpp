// The dot-graphics screen dump: the print stream byte for byte, sending it, and
// the print command that picks it or the screen print by printer number.
#include "files/screen_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cga_render.h"
#include "shell/app_fixture.h"
#include "shell/error_handler.h"

namespace tess::test {
namespace {

const std::string kPreamble("\x1b%C060\x1b%9\x08\x03", 11);
const std::string kTrailer("\x03\x02\x0c\r\n", 5);

std::string BlankStream(int dotRepeat) {
  std::string strip(static_cast<std::size_t>(200 * dotRepeat), '\x80');
  strip += "\x03\x0a";
  std::string stream = kPreamble;
  for (int i = 0; i < 160; ++i) stream += strip;
  return stream + kTrailer;
}

TEST(GraphicsStreamTest, BlankScreenIsPreambleBlankStripsAndTrailer) {
  VideoMemory video;
  const std::string stream = GraphicsDumpStream(video, 2, 8);
  EXPECT_EQ(stream.size(), 64336u);
  EXPECT_TRUE(stream == BlankStream(2));
  EXPECT_TRUE(GraphicsDumpStream(video, 1, 8) == BlankStream(1));
  EXPECT_EQ(GraphicsDumpStream(video, 1, 8).size(), 11u + 160 * 202 + 5);
  // The line spacing byte is the only byte of the preamble that changes.
  EXPECT_EQ(GraphicsPreamble(24), std::string("\x1b%C060\x1b%9\x18\x03", 11));
}

// Where a lit pixel lands: strips run from the right byte column, low nibble first;
// inside a strip the even row of a pair comes before the odd one.
TEST(GraphicsStreamTest, PixelsLandInTheirStripRowAndBit) {
  const struct {
    int mode, x, y, colour;
    std::size_t strip, position;
    char byte;
  } cases[] = {
      {2, 639, 0, 1, 0, 0, '\x81'},      // rightmost pixel: low nibble, bit 0
      {2, 636, 0, 1, 0, 0, '\x88'},      // fourth from the right: bit 3
      {2, 635, 0, 1, 1, 0, '\x81'},      // fifth: the high strip
      {2, 639, 1, 1, 0, 1, '\x81'},      // odd row: second value of the pair
      {2, 0, 199, 1, 159, 199, '\x88'},  // leftmost pixel, last row
      {1, 319, 0, 2, 0, 0, '\x82'},      // four colours: the colour's two bits
      {1, 318, 3, 3, 0, 3, '\x8c'},     {1, 316, 2, 1, 1, 2, '\x84'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.x << "," << c.y);
    VideoMemory video;
    video.SetPixel(c.mode, c.x, c.y, c.colour);
    const int repeat = 2;
    std::string expected = BlankStream(repeat);
    const std::size_t at = kPreamble.size() + c.strip * 402 + c.position * repeat;
    expected[at] = expected[at + 1] = c.byte;
    EXPECT_TRUE(GraphicsDumpStream(video, repeat, 8) == expected);
  }
}

class GraphicsDumpTest : public AppFixture {
 protected:
  void SetUp() override {
    StartApp(2);
    machine->display.DrawLine(600, 10, 639, 60, 1);
    machine->display.DrawLine(0, 199, 20, 192, 1);
  }
};

TEST_F(GraphicsDumpTest, SendsTheStreamOfTheScreenToThePrinter) {
  app->settings.dotRepeat = 3;
  app->settings.printLineSpacing = 12;
  const std::string expected = GraphicsDumpStream(machine->video, 3, 12);
  GraphicsDump(*app);
  EXPECT_TRUE(FileBytes("LPT1.PRN") == expected);
  EXPECT_EQ(StatusText(1, 40), std::string(40, ' '));  // the status row is cleared after
}

TEST_F(GraphicsDumpTest, EscAnsweredNoGoesOnAndYesAbandons) {
  const std::string expected = GraphicsDumpStream(machine->video, 2, 8);
  Press({"\x1b", "n"});
  GraphicsDump(*app);
  EXPECT_TRUE(FileBytes("LPT1.PRN") == expected);

  Press({"\x1b", "y"});
  try {
    GraphicsDump(*app);
    FAIL() << "not abandoned";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kAfterCommand);
  }
  // Abandoned after the first column: preamble and its two strips, less the last end
  // (the printer file of a run collects its printouts).
  EXPECT_EQ(FileBytes("LPT1.PRN").size(), 64336u + 11 + 402 + 400);
  EXPECT_FALSE(machine->files.IsOpen(1));
}

TEST_F(GraphicsDumpTest, PrinterThatCannotBeReachedIsPrinterOff) {
  machine->files.SetPrinterTarget(PrinterTarget{"no/such/folder/LPT1.PRN"});
  try {
    GraphicsDump(*app);
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_THROW(HandleError(*app, e), ProgramExit);  // stopped where it waits for a key
  }
  EXPECT_EQ(StatusText(1, 11), "Printer Off");
}

TEST_F(GraphicsDumpTest, PrinterReadyEscSendsNothingAndAKeyBringsTheTitleBack) {
  Display& d = machine->display;
  d.MoveTextCursor(25, 30);
  d.WriteText("TITLE");
  CaptureStatusStrip(*app);
  d.DrawLine(0, 192, 639, 199, 0, BoxForm::kFilledBox);
  Press("\x1b");
  EXPECT_FALSE(PrinterReady(*app));
  EXPECT_FALSE(FileExists("LPT1.PRN"));
  Press("\r");
  EXPECT_TRUE(PrinterReady(*app));
  EXPECT_EQ(StatusText(30, 5), "TITLE");
}

// The kept drawing with a title line; a rubber box and a question are on the
// screen when "p" comes, and neither may reach the paper.
class PrintCommandTest : public GraphicsDumpTest {
 protected:
  void SetUp() override {
    GraphicsDumpTest::SetUp();
    CaptureToStore(*app);
    Display& d = machine->display;
    d.MoveTextCursor(25, 30);
    d.WriteText("TITLE");
    CaptureStatusStrip(*app);
    dots = GraphicsDumpStream(machine->video, 2, 8);
    WritePng(folder.path() / "expected.png", machine->PngPicture());
  }
  void OverDrawing() {
    machine->display.DrawLine(100, 50, 200, 90, 1, BoxForm::kBox);
    app->loop.trackMode = TrackMode::kRectangle;
    ClearStatusLine(*app);
  }
  std::string dots;
};

TEST_F(PrintCommandTest, AnswersAndPrinterNumberDecideWhatIsPrinted) {
  const std::string kEnter = "\r";
  const struct {
    const char* name;
    int printer;
    std::vector<std::string> keys;
    Entry entry;
    bool toPrinter, toPng;
  } cases[] = {
      {"NoAtTheQuestion", 1, {"n"}, Entry::kDiscardPoint, false, false},
      {"CapitalNo", 1, {"N"}, Entry::kDiscardPoint, false, false},
      {"EscWhenReady", 1, {"y", "y", "\x1b"}, Entry::kRefreshPoint, false, false},
      {"DotGraphics", 1, {"y", "y", kEnter}, Entry::kDiscardPoint, true, false},
      {"EnterGoesOnAndKeepsTheTitle",
       1,
       {kEnter, kEnter, kEnter},
       Entry::kDiscardPoint,
       true,
       false},
      {"ScreenPrintForNone", 0, {"y", "y", kEnter}, Entry::kRefreshPoint, false, true},
      {"ScreenPrintForTwo", 2, {"y", "y", kEnter}, Entry::kRefreshPoint, false, true},
      {"ScreenPrintForSeven", 7, {"y", "y", kEnter}, Entry::kRefreshPoint, false, true},
      {"EscBeforeTheScreenPrint", 2, {"y", "y", "\x1b"}, Entry::kRefreshPoint, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OverDrawing();
    app->settings.printerNumber = c.printer;
    for (const auto& key : c.keys) Press(key);
    EXPECT_EQ(PrintCommand(*app), c.entry);
    EXPECT_EQ(machine->ReadKey(), "");  // every key was asked for
    EXPECT_TRUE(FileBytes("LPT1.PRN") == (c.toPrinter ? dots : ""));
    EXPECT_TRUE(FileBytes("SCRN0001.PNG") == (c.toPng ? FileBytes("expected.png") : ""));
    EXPECT_FALSE(FileExists("SCRN0002.PNG"));
    std::filesystem::remove(folder.path() / "LPT1.PRN");
    std::filesystem::remove(folder.path() / "SCRN0001.PNG");
  }
}

TEST_F(PrintCommandTest, AsksWithThePrintItemAndClearsTheStatusRowAfter) {
  OverDrawing();
  app->settings.printerNumber = 1;
  Press("n");
  PrintCommand(*app);
  EXPECT_EQ(app->loop.statusText, "Menu8.6M7");
  Press({"y", "y", "\r"});
  PrintCommand(*app);
  EXPECT_EQ(StatusText(1, 80), std::string(80, ' '));
}

TEST_F(PrintCommandTest, EscDuringTheDumpAnsweredYesStopsIt) {
  OverDrawing();
  app->settings.printerNumber = 1;
  Press({"y", "y", "\r", "\x1b", "y"});
  try {
    PrintCommand(*app);
    FAIL() << "not abandoned";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kAfterCommand);
  }
  EXPECT_TRUE(FileBytes("LPT1.PRN") == dots.substr(0, 11 + 402 + 400));
}

}  // namespace
}  // namespace tess::test
