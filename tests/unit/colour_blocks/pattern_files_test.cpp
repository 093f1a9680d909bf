// Reading the pattern sheet and the sample strip: good and bad files.
#include "colour_blocks/pattern_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/dos_files.h"
#include "shell/app_fixture.h"

namespace tess {
namespace {

// A memory image of a 2-byte-wide, 1-row block: width 8 bits, height 1, bytes 0xAB 0xCD.
std::string SmallImage() {
  return std::string("\xFD\x00\x00\x00\x00\x06\x00\x08\x00\x01\x00\xAB\xCD", 13);
}

TEST(PatternFiles, DecodesTheBlockWordsAndClearsTheRest) {
  const auto words = DecodePatternImage(SmallImage(), 10);
  ASSERT_TRUE(words);
  ASSERT_EQ(words->size(), 5u);
  EXPECT_EQ((*words)[0], 8);
  EXPECT_EQ((*words)[1], 1);
  EXPECT_EQ((*words)[2], 0xCDAB);
  EXPECT_EQ((*words)[3], 0);
}

TEST(PatternFiles, RefusesWhatIsNoMemoryImageOrDoesNotFit) {
  std::string wrongKind = SmallImage();
  wrongKind[0] = '\xFE';
  const std::string shortData = SmallImage().substr(0, 12);
  const std::string shortHeader = SmallImage().substr(0, 6);
  EXPECT_FALSE(DecodePatternImage(wrongKind, 10));
  EXPECT_FALSE(DecodePatternImage(shortData, 10));
  EXPECT_FALSE(DecodePatternImage(shortHeader, 10));
  EXPECT_FALSE(DecodePatternImage(SmallImage(), 5));  // six data bytes, room for five
  // Bytes after the data are ignored.
  EXPECT_TRUE(DecodePatternImage(SmallImage() + "extra", 6));
}

TEST(PatternFiles, ReadsFromTheDrivesAndTheDataFolderAndMissesQuietly) {
  test::TempFolder folder;
  {
    std::ofstream out(folder.path() / "SHEET.BLK", std::ios::binary);
    out << SmallImage();
  }
  DriveMap drives;
  drives.current = folder.path();
  DosFiles files(drives);
  const auto words = ReadPatternFile(files, "SHEET.BLK", 10);
  ASSERT_TRUE(words);
  EXPECT_EQ((*words)[2], 0xCDAB);
  EXPECT_FALSE(files.IsOpen(1));
  EXPECT_FALSE(ReadPatternFile(files, "NOSUCH.BLK", 10));
  EXPECT_FALSE(ReadPatternFile(files, "B:NOSUCH.BLK", 10));
  EXPECT_FALSE(ReadPatternFile(files, "BAD*NAME.BLK", 10));
}

// The shipped files: the sheet is 320 x 192 four-colour pixels, the strip 240 x 13.
TEST(PatternFiles, ShippedSheetAndStripHaveTheirSizes) {
  auto read = [](const char* name) {
    std::ifstream in(std::string(TESS_SOURCE_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto sheet = DecodePatternImage(read("PATTERNS.BLK"), 18008);
  ASSERT_TRUE(sheet);
  EXPECT_EQ((*sheet)[0], 640);
  EXPECT_EQ((*sheet)[1], 192);
  const auto strip = DecodePatternImage(read("SAMPLES.BLK"), 802);
  ASSERT_TRUE(strip);
  EXPECT_EQ((*strip)[0], 480);
  EXPECT_EQ((*strip)[1], 13);
}

}  // namespace
}  // namespace tess
