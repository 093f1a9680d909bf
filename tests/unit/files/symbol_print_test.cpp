// The symbol printout: sizes and bands, the questions, and the bytes it sends.
#include "files/symbol_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app_fixture.h"

namespace tess::test {
namespace {

const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kBandEnd = "\x0c\n\r\n";

TEST(SymbolLayoutTest, SizeGivesRepeatClassAndBandRows) {
  const struct {
    int size, mode, width;
    int repeat, printClass, bandRows;
  } cases[] = {
      {1, 1, 80, 1, 1, 119},                        // 120 characters less one, one a pixel
      {2, 1, 80, 1, 2, 95},  {3, 2, 80, 1, 3, 39},  // 79 characters, two a pixel
      {4, 1, 80, 2, 1, 59},                         // size 4 starts the double pixels in class 1
      {6, 2, 80, 2, 3, 19},  {1, 1, 136, 1, 1, 203},
      {1, 1, 0, 1, 1, -1},  // no line length: nothing fits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " mode " << c.mode);
    const SymbolLayout l = LayoutForSize(c.size, c.mode, c.width);
    EXPECT_EQ(l.repeat, c.repeat);
    EXPECT_EQ(l.printClass, c.printClass);
    EXPECT_EQ(l.bandRows, c.bandRows);
  }
}

TEST(SymbolLayoutTest, BandsHoldAtMostTheirRows) {
  using Bands = std::vector<std::pair<int, int>>;
  EXPECT_EQ(SymbolBands(0, 199, 119), (Bands{{0, 118}, {119, 199}}));
  EXPECT_EQ(SymbolBands(0, 118, 119), (Bands{{0, 118}}));
  EXPECT_EQ(SymbolBands(0, 119, 119), (Bands{{0, 118}, {119, 119}}));  // 120 rows: two bands
  EXPECT_EQ(SymbolBands(10, 21, 5), (Bands{{10, 14}, {15, 19}, {20, 21}}));
  EXPECT_EQ(SymbolBands(7, 7, 1), (Bands{{7, 7}}));
  EXPECT_TRUE(SymbolBands(0, 10, 0).empty());
}

class CountingAudio : public AudioSink {
 public:
  void Play(const std::vector<Tone>&, bool) override { ++plays; }
  int plays = 0;
};

class SymbolPrintTest : public AppFixture {
 protected:
  void SetUp() override { Start(1); }

  void Start(int mode) {
    StartApp(mode);
    machine->sound.SetSink(audio);
    app->text.leading[LeadingIndex(Leading::kPrinterBase)] = "TPRN";
    app->text.extList[8] = "PRD";
    app->settings.printerNumber = 1;
    Describe("\" 80\",\"C1\",\"\",\"C3\"");
  }
  // Description 1 with the line length and the three codes given as quoted fields.
  void Describe(const std::string& fields, const std::string& lineEnd = "10") {
    std::ofstream(folder.path() / "TPRN1.PRD", std::ios::binary)
        << "\"Test\",\"" << lineEnd << "\"," << fields << "\r\n";
  }
  // Pixels kept as the drawing, so the printout's redraw keeps them.
  void Draw(std::initializer_list<std::array<int, 3>> pixels) {
    for (const auto& [x, y, colour] : pixels) machine->display.PlotPoint(x, y, colour);
    CaptureToStore(*app);
  }
  void Mark(int x1, int y1, int x2, int y2) {
    CursorState& c = app->cursor;
    c.blockX1 = x1;
    c.blockY1 = y1;
    c.blockX2 = x2;
    c.blockY2 = y2;
  }
  // Default symbols, the size, the printer-ready key.
  Entry PrintSized(const std::string& size) {
    Press({kEnter, size, kEnter, kEnter});
    return SymbolPrint(*app);
  }
  std::string Printed() const { return FileBytes("LPT1.PRN"); }

  CountingAudio audio;
};

TEST_F(SymbolPrintTest, EachPixelIsItsColoursSymbolColumnsFromTheRight) {
  Draw({{0, 0, 2}, {2, 0, 1}, {1, 1, 3}});
  Mark(0, 0, 2, 1);
  EXPECT_EQ(PrintSized("1"), Entry::kRefreshPoint);
  EXPECT_EQ(Printed(), "C1\r\n+ \n #\n* \n" + kBandEnd);
  EXPECT_FALSE(machine->files.IsOpen(1));
}

TEST_F(SymbolPrintTest, SizeFourPrintsEachPixelTwoLinesOfFourCharacters) {
  Draw({{0, 0, 2}, {2, 0, 1}, {1, 1, 3}});
  Mark(0, 0, 2, 1);
  PrintSized("4");
  EXPECT_EQ(Printed(), "C1\r\n++  \n++  \n  ##\n  ##\n**  \n**  \n" + kBandEnd);
}

TEST_F(SymbolPrintTest, HighResolutionPixelsAreTwoCharactersWide) {
  Start(2);
  Draw({{1, 0, 1}});
  Mark(0, 0, 1, 0);
  PrintSized("3");
  EXPECT_EQ(Printed(), "C3\r\n##\n  \n" + kBandEnd);
}

TEST_F(SymbolPrintTest, TallRectangleComesOutInBandsOfAPageEach) {
  Describe("\" 4\",\"C1\",\"\",\"C3\"");  // 6 characters a line: 5 rows a band
  Draw({{0, 3, 3}, {0, 5, 3}, {0, 11, 1}});
  Mark(0, 0, 0, 11);
  PrintSized("1");
  EXPECT_EQ(Printed(), "C1\r\n   # \n" + kBandEnd + "#    \n" + kBandEnd + " +\n" + kBandEnd);
  EXPECT_EQ(app->cursor.blockY1, 10);  // the last band's first row
}

TEST_F(SymbolPrintTest, WholeScreenInLowResolutionHas119SymbolsALine) {
  // Esc answered "n" part way: the question on the status row is not printed.
  machine->display.PlotPoint(0, 199, 1);  // on the title line
  CaptureStatusStrip(*app);
  Press({kEnter, "1", kEnter, kEnter, kEsc, "n"});
  EXPECT_EQ(SymbolPrintCommand(*app), Entry::kRefreshPoint);
  std::string expected = "C1\r\n";
  for (int x = 0; x < 320; ++x) expected += std::string(119, ' ') + "\n";
  expected += kBandEnd;
  for (int x = 1; x < 320; ++x) expected += std::string(81, ' ') + "\n";
  expected += std::string(80, ' ') + "+\n";
  EXPECT_EQ(Printed(), expected + kBandEnd);
}

TEST_F(SymbolPrintTest, MarkedRectangleIsPutInOrderFromAnchorAndCursor) {
  Draw({{0, 0, 2}, {2, 0, 1}, {1, 1, 3}});
  Mark(2, 1, 0, 0);
  app->cursor.cursorX = 0;
  app->cursor.cursorY = 0;
  app->loop.trackMode = TrackMode::kRectangle;
  Press({kEnter, "1", kEnter, kEnter});
  EXPECT_EQ(SymbolPrintBlock(*app), Entry::kRefreshPoint);
  EXPECT_EQ(Printed(), "C1\r\n+ \n #\n* \n" + kBandEnd);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
}

TEST_F(SymbolPrintTest, WrongNumberOfSymbolsBeepsAndAsksAgain) {
  Draw({{0, 0, 3}, {0, 1, 1}});
  Mark(0, 0, 0, 1);
  Press({"a", "b", kEnter, "a", "b", "c", "d", kEnter, "1", kEnter, kEnter});
  SymbolPrint(*app);
  EXPECT_EQ(audio.plays, 1);
  EXPECT_EQ(Printed(), "C1\r\ndb\n" + kBandEnd);
}

TEST_F(SymbolPrintTest, SizeWithoutCodeForItsWidthGoesBackToTheSizeQuestion) {
  Mark(0, 0, 0, 0);
  // Size 2 is class 2, which this printer lacks; size 0 is asked again silently.
  Press({kEnter, "2", kEnter, kEnter, "0", kEnter, "1", kEnter, kEnter});
  SymbolPrint(*app);
  EXPECT_EQ(audio.plays, 1);
  EXPECT_EQ(Printed(), "C1\r\n \n" + kBandEnd);
}

TEST_F(SymbolPrintTest, PixelWiderThanTheLineAsksForAnotherSize) {
  Describe("\" 0\",\"C1\",\"C2\",\"C3\"");  // no line length: even size 1 has no room
  Mark(0, 0, 0, 0);
  Press({kEnter, "1", kEnter, kEnter, "/"});  // "/" gives the printout up
  EXPECT_EQ(SymbolPrint(*app), Entry::kRefreshPoint);
  EXPECT_EQ(audio.plays, 1);
  EXPECT_FALSE(FileExists("LPT1.PRN"));
}

TEST_F(SymbolPrintTest, DescriptionMayAskForCarriageReturns) {
  Describe("\" 80\",\"C1\",\"\",\"C3\"", "13 10");
  Draw({{0, 0, 1}});
  Mark(0, 0, 1, 0);
  PrintSized("1");
  EXPECT_EQ(Printed(), "C1\r\n \r\n+\r\n" + kBandEnd);
}

TEST_F(SymbolPrintTest, NothingIsPrintedWithoutAPrinterOrAtEsc) {
  app->settings.printerNumber = 0;
  Press(kEnter);
  EXPECT_EQ(SymbolPrint(*app), Entry::kRefreshPoint);
  EXPECT_EQ(StatusText(1, 3), "M23");

  app->settings.printerNumber = 1;
  Press({kEnter, "1", kEnter, kEsc});  // Esc at the printer-ready question
  EXPECT_EQ(SymbolPrint(*app), Entry::kRefreshPoint);
  EXPECT_FALSE(FileExists("LPT1.PRN"));
}

TEST_F(SymbolPrintTest, MissingDescriptionIsReportedUnderItsName) {
  app->settings.printerNumber = 4;
  try {
    SymbolPrint(*app);
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
  }
  EXPECT_EQ(app->loop.fileName, "TPRN4.PRD");
}

class OutOfPaperTest : public SymbolPrintTest {
 protected:
  // A printer that runs out of paper once, at the given write.
  void PaperRunsOutAt(int write) {
    PrinterTarget paper;
    paper.device = [this, write](std::string_view bytes) {
      if (++writes == write) throw DosError(ErrorKind::kOutOfPaper);
      printed += bytes;
    };
    machine->files.SetPrinterTarget(paper);
    Draw({{0, 0, 2}, {2, 0, 1}, {1, 1, 3}});
    Mark(0, 0, 2, 1);
  }
  int writes = 0;
  std::string printed;
};

TEST_F(OutOfPaperTest, AKeySendsTheSameSymbolAgain) {
  PaperRunsOutAt(3);  // the code line, "+", then " " runs out
  Press({kEnter, "1", kEnter, kEnter, "x"});
  EXPECT_EQ(SymbolPrint(*app), Entry::kRefreshPoint);
  EXPECT_EQ(printed, "C1\r\n+ \n #\n* \n" + kBandEnd);
}

TEST_F(OutOfPaperTest, EscGivesThePrintoutUp) {
  PaperRunsOutAt(3);
  Press({kEnter, "1", kEnter, kEnter, kEsc, "x"});  // Esc, then the error display's key
  try {
    SymbolPrint(*app);
    FAIL() << "not given up";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kDiscardPoint);
  }
  EXPECT_EQ(printed, "C1\r\n+");
  EXPECT_FALSE(machine->files.IsOpen(1));
}

}  // namespace
}  // namespace tess::test
