// Lettering with font files: glyphs saved from the block, spacing, and a line
// lettered with the sample font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_files.h"
#include "colour_blocks/block_fixture.h"
#include "colour_blocks/font_file.h"
#include "colour_blocks/lettering.h"

namespace tess {
namespace {

class LetteringTest : public test::BlockFixture {
 protected:
  // A glyph w pixels wide and h high of colour 3 in imageBuffer, saved under key.
  void SaveGlyphOf(const std::string& key, int w, int h) {
    machine->display.ClearScreen();
    machine->display.DrawLine(0, 0, w - 1, h - 1, 3, BoxForm::kFilledBox);
    machine->display.CaptureBlock(0, 0, w - 1, h - 1).WriteWords(app->store.imageBuffer);
    app->loop.fileName = "MY.FNT";
    Press(key);
    EXPECT_EQ(SaveGlyph(*app), Entry::kObjectReset);
  }
  void SetSpacing(const std::string& word, const std::string& chars) {
    app->loop.fileName = "MY.FNT";
    Press(ExtendedKey(scan::kDel));  // Del reaches the program as an extended key
    Type(word);
    Type(chars);
    SaveGlyph(*app);
  }
  // Letters text with the font named; the result floats at x 0.
  Entry Letter(const std::string& text, const std::string& font) {
    SetCursorAt(40, 100);
    Type(text);
    Type(font);
    return LetterText(*app);
  }
  // The lettered block's pixel (x, y), placed alone on a blank screen.
  int BlockPixel(int x, int y) {
    machine->display.ClearScreen();
    machine->display.PlaceBlock(0, 0, BlockImage::FromWords(app->store.imageBuffer),
                                PlaceMode::kReplace);
    return Pixel(x, y);
  }
};

TEST_F(LetteringTest, GlyphsAndSpacingGoToTheirRecords) {
  SaveGlyphOf("A", 8, 6);
  SetSpacing("20", "4");
  const std::string file = FileBytes("MY.FNT");
  ASSERT_EQ(file.size(), 95u * 250u);
  EXPECT_EQ(FontRecord(file, 33), EncodeGlyphRecord(app->store.imageBuffer));
  EXPECT_EQ(FontRecord(file, 95), "20,4" + std::string(246, ' '));
  // Del as a one-character key overwrites the spacing record.
  SaveGlyphOf("\x7f", 8, 6);
  EXPECT_EQ(FontRecord(FileBytes("MY.FNT"), 95).substr(0, 6),
            std::string("\x10\0\x06\0\xFF\xFF", 6));
}

TEST_F(LetteringTest, SpacedLineOfTwoGlyphsAndABlank) {
  SaveGlyphOf("A", 8, 6);
  SaveGlyphOf("B", 4, 9);
  SetSpacing("20", "4");  // mode 1: word space 10, character space 2
  Keep();
  EXPECT_EQ(Letter("A B", "my"), Entry::kClearPoint);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kBlockDrag);
  const auto& image = app->store.imageBuffer;
  // A at 0-7, next at 10; the blank moves to 20; B at 20-23, next at 26.
  EXPECT_EQ(image[0], 2 * 27);
  EXPECT_EQ(image[1], 10);
  EXPECT_EQ(BlockPixel(7, 5), 3);
  EXPECT_EQ(BlockPixel(8, 0), 0);
  EXPECT_EQ(BlockPixel(19, 0), 0);
  EXPECT_EQ(BlockPixel(20, 8), 3);
  EXPECT_EQ(BlockPixel(24, 0), 0);
  EXPECT_EQ(app->blocks.fontFileName, "my");
}

TEST_F(LetteringTest, UnsetSpacingUsesTenAndThreePixels) {
  SaveGlyphOf("A", 8, 6);
  for (int mode : {1, 2}) {
    if (mode == 2) {
      StartApp(2);
      Register();
    }
    Letter("AA", "MY.FNT");
    // 8 glyph pixels in mode 1 (16 in mode 2), then 3 pixels apart.
    const int width = mode == 1 ? 8 : 16;
    EXPECT_NE(BlockPixel(width + 3, 0), 0) << mode;
    EXPECT_EQ(BlockPixel(width + 2, 0), 0) << mode;
  }
}

TEST_F(LetteringTest, MissingFontIsReportedAndDrawsNothing) {
  Keep();
  SetCursorAt(40, 100);
  Type("AB");
  Type("NONE");
  try {
    LetterText(*app);
    FAIL();
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
    EXPECT_EQ(app->loop.fileName, "NONE.FNT");
  }
}

TEST_F(LetteringTest, GarbledAndShortRecordsAreSkipped) {
  std::string font = WithFontRecord("", 33, std::string("\xFF\xFF\xFF\xFF", 4));  // "A"
  font = WithFontRecord(font, 34, "");                                            // "B"
  font.resize(33 * 250 + 10);                                                     // "B" cut short
  std::ofstream(folder.path() / "BAD.FNT", std::ios::binary) << font;
  Keep();
  EXPECT_EQ(Letter("ABC", "BAD"), Entry::kClearPoint);
  EXPECT_LE(app->store.imageBuffer[0], 2 * 320);
}

TEST_F(LetteringTest, SampleFontLettersAB) {
  std::filesystem::copy_file(std::filesystem::path(TESS_SOURCE_DATA) / "LETTERS.FNT",
                             folder.path() / "LETTERS.FNT");
  Keep();
  SetCursorAt(40, 100);
  Type("AB");
  Press("\r");  // the default font: leading string 8
  app->text.leading[8] = "LETTERS";
  EXPECT_EQ(LetterText(*app), Entry::kClearPoint);
  const auto& image = app->store.imageBuffer;
  EXPECT_EQ(image[1], 17);  // 16 rows and the row below
  EXPECT_GE(image[0], 2 * 14);
  int inked = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 20; ++x) inked += BlockPixel(x, y) == 3;
  }
  EXPECT_GT(inked, 60);
}

}  // namespace
}  // namespace tess
