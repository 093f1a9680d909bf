// The block file layouts byte for byte: memory image words, number list and
// program text with DATA lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "colour_blocks/block_words.h"
#include "colour_blocks/number_list_file.h"
#include "colour_blocks/program_text_file.h"

namespace tess {
namespace {

// A 16 x 10 block of mode 1 in an array of 60 words: words k hold k * 7 - 100 past the header.
std::vector<std::uint16_t> SixteenByTen() {
  // Header words first: 32 is the row width in bits (16 mode-1 pixels of 2 bits each), 10 the row
  // count.
  std::vector<std::uint16_t> image(60);
  image[0] = 32;
  image[1] = 10;
  for (std::size_t k = 2; k < image.size(); ++k) {
    // Negative results wrap into the unsigned word, so k = 2 stores -86 as 65450; from k = 15
    // upward the values are positive.
    image[k] = static_cast<std::uint16_t>(static_cast<int>(k) * 7 - 100);
  }
  return image;
}

// The cases fit this rule: round the row up to whole bytes, multiply by the rows, halve into
// words, then add 4. For example, 640 x 192 is 80 bytes x 192 = 15360 bytes, or 7680 words, plus 4
// = 7684; 1 x 1 is one byte, which halves to 0, giving 4.
TEST(ImageWordsTest, CoversHeaderAndRows) {
  const struct {
    std::uint16_t bits, rows;
    int words;
  } cases[] = {{32, 10, 24}, {1, 1, 4}, {9, 3, 7}, {640, 192, 7684}, {0, 0, 4}};
  for (const auto& c : cases) {
    const std::vector<std::uint16_t> image = {c.bits, c.rows};
    EXPECT_EQ(ImageWords(image), c.words) << c.bits << "x" << c.rows;
  }
}

// A count of 24 writes 25 words, indices 0 to 24. Non-negative numbers get a leading blank,
// negative ones only their sign, and each number is followed by a blank.
TEST(NumberListTest, SixteenByTenIsCountAndTwentyFiveWords) {
  const auto image = SixteenByTen();
  const NumberListFile f = NumberListFile::FromImage(image, ImageWords(image));
  std::string line2 = " 32  10 ";
  for (int k = 2; k <= 24; ++k) {
    const int v = k * 7 - 100;
    line2 += (v < 0 ? "" : " ") + std::to_string(v) + " ";
  }
  EXPECT_EQ(f.Encode(), " 24 \r\n" + line2 + "\r\n");
}

// The limit 9000 is only a ceiling on the count. Negative text values must come back as the same
// unsigned words that were written.
TEST(NumberListTest, ReadsBackWhatItWrote) {
  const auto image = SixteenByTen();
  const std::string text = NumberListFile::FromImage(image, 24).Encode();
  const auto back = NumberListFile::Decode(text, 9000);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->count, 24);
  ASSERT_EQ(back->words.size(), 25u);
  for (std::size_t i = 0; i < 25; ++i)
    EXPECT_EQ(static_cast<std::uint16_t>(back->words[i]), image[i]);
}

// In order: no text; count 5 with only three words; a negative count; a count far over the limit;
// a count one past the 9000 limit; and a value too large for a 16-bit word.
TEST(NumberListTest, RefusesBadCounts) {
  for (const char* bad : {"", " 5 \r\n 1  2  3 \r\n", "-3 \r\n 1 \r\n", " 99999 \r\n 1 \r\n",
                          " 9001 \r\n 1  2 \r\n", " 1 \r\n 1  70000 \r\n"}) {
    EXPECT_FALSE(NumberListFile::Decode(bad, 9000).has_value()) << bad;
  }
}

// The count appears twice, in DIM and in the FOR bound, padded like the number list.
TEST(ProgramTextTest, FirstLineNamesTheCountTwice) {
  std::vector<std::uint16_t> image(200);
  const ProgramTextFile f{57, image};
  const std::string text = f.Encode();
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "20000 DIM C%( 57 ):RESTORE 20001:FOR I=0 TO  57 :READ C%(I):NEXT:RETURN");
}

// The image has 60 words and the count is 24, yet two full DATA lines of 30 values each are
// written, covering all 60 words, and the text ends with an empty line.
TEST(ProgramTextTest, SixteenByTenHasTwoDataLinesOfThirtyValues) {
  const auto image = SixteenByTen();
  const std::string text = ProgramTextFile{24, image}.Encode();
  std::string expected =
      "20000 DIM C%( 24 ):RESTORE 20001:FOR I=0 TO  24 :READ C%(I):NEXT:RETURN\r\n";
  for (int k = 0; k < 2; ++k) {
    expected += " " + std::to_string(20001 + k) + " DATA";
    for (int i = 30 * k; i < 30 * k + 30; ++i) {
      // Indices 0 and 1 are the header; the rest follow the k * 7 - 100 rule and are printed
      // signed.
      const int v = i == 0 ? 32 : i == 1 ? 10 : i * 7 - 100;
      expected += (v < 0 ? "" : " ") + std::to_string(v) + (i % 30 == 29 ? " \r\n" : ",");
    }
  }
  EXPECT_EQ(text, expected + "\r\n");
  // Negative values lose the leading blank, so the comma touches the minus sign, as in ",-86".
  EXPECT_EQ(text.substr(text.find("\r\n") + 2, 22), " 20001 DATA 32, 10,-86");
}

// 0xFF00 prints as the signed value -256. The fourth value lies past the three-word array and is
// written as 0, and no second DATA line appears.
TEST(ProgramTextTest, LinesRunPastTheArrayAsZeros) {
  const std::vector<std::uint16_t> image = {8, 1, 0xFF00};
  const std::string text = ProgramTextFile{4, image}.Encode();
  EXPECT_NE(text.find(" 20001 DATA 8, 1,-256, 0,"), std::string::npos);
  EXPECT_EQ(text.find(" 20002 "), std::string::npos);
}

}  // namespace
}  // namespace tess
