// Font records and the path file byte for byte, and their refusal of bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "colour_blocks/font_file.h"
#include "colour_blocks/path_file.h"

namespace tess {
namespace {

TEST(FontFileTest, GlyphRecordHoldsTheWordsLowByteFirstThenBlanks) {
  // 8 x 2 pixels in mode 1: 16 bits, 2 bytes a row; ImageWords = 6.
  const std::vector<std::uint16_t> glyph = {16, 2, 0x1234, 0xABCD, 7, 8, 9, 10};
  const std::string r = EncodeGlyphRecord(glyph);
  ASSERT_EQ(r.size(), 250u);
  EXPECT_EQ(r.substr(0, 14), std::string("\x10\0\x02\0\x34\x12\xCD\xAB\x07\0\x08\0\x09\0", 14));
  EXPECT_EQ(r.substr(14), std::string(236, ' '));
}

// 320 x 20 needs far more than 250 bytes, so the record is cut to 250 bytes, whose last byte is
// 'A'.
TEST(FontFileTest, LongGlyphIsCutTo250Bytes) {
  std::vector<std::uint16_t> glyph(300, 0x4141);
  glyph[0] = 320;
  glyph[1] = 20;
  const std::string r = EncodeGlyphRecord(glyph);
  EXPECT_EQ(r.size(), 250u);
  EXPECT_EQ(r.back(), 'A');
  EXPECT_EQ(GlyphWordCount(r), 123);
}

TEST(FontFileTest, SixBlankRuleSetsTheWordCount) {
  // Each blank run of six gives a word count two more than the run's start index: 10 gives 12, 4
  // gives 6, and 0 gives 2. With no run, a 250-byte record gives 123, a 300-byte record with a run
  // at 280 gives 125, and "ab" gives 1.
  std::string r(250, 'x');
  r.replace(10, 6, "      ");  // first run starts at position 11
  EXPECT_EQ(GlyphWordCount(r), 12);
  r.replace(4, 6, "      ");
  EXPECT_EQ(GlyphWordCount(r), 6);
  EXPECT_EQ(GlyphWordCount(std::string(250, ' ')), 2);
  EXPECT_EQ(GlyphWordCount(std::string(250, 'x')), 123);
  EXPECT_EQ(GlyphWordCount(std::string(300, 'x').replace(280, 6, "      ")), 125);
  EXPECT_EQ(GlyphWordCount("ab"), 1);  // a short record never gives more than it holds
}

TEST(FontFileTest, DecodingKeepsLaterWordsOfTheImage) {
  const std::vector<std::uint16_t> glyph = {16, 2, 0x1234, 0xABCD};
  const std::string r = EncodeGlyphRecord(glyph);
  std::vector<std::uint16_t> image(20, 0x5555);
  // The six blanks begin at byte 14, so 16 words are written: the two blanks at bytes 14 and 15
  // read as 0x2020 in word 7. Words from 16 on keep their old values.
  const int n = DecodeGlyphRecord(r, image);
  EXPECT_EQ(n, 16);  // 14 bytes of words, blanks from position 15
  EXPECT_EQ(image[0], 16);
  EXPECT_EQ(image[3], 0xABCD);
  EXPECT_EQ(image[7], 0x2020);
  EXPECT_EQ(image[16], 0x5555);
  std::vector<std::uint16_t> tiny(3, 0);
  EXPECT_EQ(DecodeGlyphRecord(r, tiny), 3);  // never past the image's end
}

TEST(FontFileTest, GlyphRecordNumbers) {
  // These cases give the character code minus 32, so 'A' (65) is 33 and 255 is 223. Blank, 127 and
  // 13 give 0.
  EXPECT_EQ(GlyphRecordOf('A'), 33);
  EXPECT_EQ(GlyphRecordOf('!'), 1);
  EXPECT_EQ(GlyphRecordOf(255), 223);
  EXPECT_EQ(GlyphRecordOf(' '), 0);
  EXPECT_EQ(GlyphRecordOf(127), 0);
  EXPECT_EQ(GlyphRecordOf(13), 0);
}

TEST(FontFileTest, SpacingInPixelsOfEachMode) {
  const Spacing s = DecodeSpacingRecord(EncodeSpacingRecord("20", "4"));
  // The text is "20,4" padded with blanks to 250 bytes; mode 1 gets half of each value, mode 2 the
  // full value.
  EXPECT_EQ(EncodeSpacingRecord("20", "4"), "20,4" + std::string(246, ' '));
  const PixelSpacing m1 = SpacingInPixels(s, 1);
  const PixelSpacing m2 = SpacingInPixels(s, 2);
  EXPECT_EQ(m1.wordSpace, 10);
  EXPECT_DOUBLE_EQ(m1.charSpace, 2);
  EXPECT_EQ(m2.wordSpace, 20);
  EXPECT_DOUBLE_EQ(m2.charSpace, 4);
  // A record of NULs, of blanks, or with a zero word space gives the defaults 10 and 3 in mode 2.
  for (const std::string& never :
       {std::string(250, '\0'), std::string(250, ' '), std::string("0,7")}) {
    const PixelSpacing d = SpacingInPixels(DecodeSpacingRecord(never), 2);
    EXPECT_EQ(d.wordSpace, 10);
    EXPECT_DOUBLE_EQ(d.charSpace, 3);
  }
}

TEST(FontFileTest, RecordsOfTheFileBytes) {
  // Records are numbered from 1, so record 3 fills bytes 500 to 749; the gap before it is NULs and
  // the text is padded with blanks.
  std::string file = WithFontRecord("", 3, "abc");
  ASSERT_EQ(file.size(), 750u);
  EXPECT_EQ(file.substr(0, 500), std::string(500, '\0'));
  EXPECT_EQ(file.substr(500), "abc" + std::string(247, ' '));
  EXPECT_EQ(FontRecord(file, 3), file.substr(500));
  // Record 95 lies past the end and reads as 250 NULs; a file cut at 600 bytes yields its 100
  // bytes plus 150 NULs.
  EXPECT_EQ(FontRecord(file, 95), std::string(250, '\0'));
  EXPECT_EQ(FontRecord(file.substr(0, 600), 3), file.substr(500, 100) + std::string(150, '\0'));
  // Only 250 of the 400 bytes are kept, and the file keeps its length.
  file = WithFontRecord(file, 1, std::string(400, 'z'));
  EXPECT_EQ(file.substr(0, 250), std::string(250, 'z'));
  EXPECT_EQ(file.size(), 750u);
}

// Entries are numbered from 1 to 12, and entry 1 is the origin.
PathFile TwelveEntries() {
  PathFile p;
  p.count = 12;
  p.x[1] = 0;
  p.y[1] = 0;
  for (int i = 2; i <= 12; ++i) {
    p.x[static_cast<std::size_t>(i)] = 10240 + i * 10;
    p.y[static_cast<std::size_t>(i)] = 2048 + i;
  }
  return p;
}

TEST(PathFileTest, TwelveEntriesWriteHeaderThirteenLinesAndAnEmptyOne) {
  const std::string text = TwelveEntries().Encode();
  // The header gives the count and two more fields of 1. A line for index 0 and one for entry 1
  // both hold the origin, so there are 13 point lines. Each x field is padded to 14 characters,
  // and a final empty line follows.
  const std::string origin = " 0" + std::string(13, ' ') + "0 \r\n";
  std::string expected = "12,1,1\r\n" + origin + origin;
  for (int i = 2; i <= 12; ++i) {
    std::string x = " " + std::to_string(10240 + i * 10) + " ";
    x.resize(14, ' ');
    expected += x + " " + std::to_string(2048 + i) + " \r\n";
  }
  EXPECT_EQ(text, expected + "\r\n");
}

TEST(PathFileTest, ReadsBackWhatItWrote) {
  PathFile p = TwelveEntries();
  p.unitScale = 2.5;
  p.ratio = 0.5;
  const auto back = PathFile::Decode(p.Encode());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->count, 12);
  EXPECT_DOUBLE_EQ(back->unitScale, 2.5);
  EXPECT_DOUBLE_EQ(back->ratio, 0.5);
  EXPECT_EQ(back->x, p.x);
  EXPECT_EQ(back->y, p.y);
}

// In order: no text; a header with two fields; a negative count; a second header field of 0; a
// count of 2 with only two point lines; a negative x on the third point line; and a y of 99999.
TEST(PathFileTest, RefusesBadFiles) {
  const std::string point = " 100  50 \r\n";
  std::string tooMany = "201,1,1\r\n";
  for (int i = 0; i <= 201; ++i) tooMany += point;
  const char* cases[] = {"",
                         "3,1\r\n",
                         "-1,1,1\r\n",
                         "2,0,1\r\n 0  0 \r\n 0  0 \r\n 1  1 \r\n",
                         "2,1,1\r\n 0  0 \r\n 0  0 \r\n",
                         "2,1,1\r\n 0  0 \r\n 0  0 \r\n-5  1 \r\n",
                         "2,1,1\r\n 0  0 \r\n 0  0 \r\n 5  99999 \r\n"};
  for (const char* bad : cases) EXPECT_FALSE(PathFile::Decode(bad).has_value()) << bad;
  EXPECT_FALSE(PathFile::Decode(tooMany).has_value());
  // The same negative values on the second point line are accepted.
  EXPECT_TRUE(PathFile::Decode("2,1,1\r\n 0  0 \r\n-3 -4 \r\n 5  6 \r\n").has_value());
}

}  // namespace
}  // namespace tess
