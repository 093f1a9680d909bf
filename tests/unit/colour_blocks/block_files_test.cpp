// Saving a block in the four formats chosen by the name, and loading it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_files.h"
#include "colour_blocks/block_fixture.h"
#include "colour_blocks/number_list_file.h"
#include "colour_blocks/program_text_file.h"

namespace tess {
namespace {

// Save and load tests for block files, which are written into the fixture's folder and read back
// as raw bytes.
class BlockFilesTest : public test::BlockFixture {
 protected:
  // A 16 x 10 block of the pattern, captured with "c".
  void CaptureSixteenByTen() {
    DrawPattern(20, 30);
    Keep();
    SetCursorAt(20, 30);
    Press("c");
    BlockMenu(*app);
    // Second corner at (35, 39), so the capture is 16 by 10 inclusive.
    SetCursorAt(35, 39);
    BlockMenu(*app);
  }
  // Types the name as the answer to the prompt, then saves under it.
  Entry SaveAs(const std::string& name) {
    Type(name);
    return SaveBlock(*app);
  }
  std::vector<std::uint16_t> Words(int n) const {
    const auto& b = app->store.imageBuffer;
    return std::vector<std::uint16_t>(b.begin(), b.begin() + n);
  }
};

TEST_F(BlockFilesTest, EachExtensionChoosesItsFormat) {
  CaptureSixteenByTen();
  std::set<std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    before.insert(e.path().filename().string());
  }
  const auto& image = app->store.imageBuffer;
  ASSERT_EQ(SaveAs("PLAIN"), Entry::kObjectReset);
  const std::string mem = FileBytes("PLAIN.BLK");
  ASSERT_EQ(mem.size(), 7u + 48u);
  // Seven header bytes: 0xFD, four zeros, then 48 as a little-endian 16-bit count, which matches
  // the 48 data bytes that follow.
  EXPECT_EQ(mem.substr(0, 7), std::string("\xFD\0\0\0\0\x30\0", 7));
  // The data begins with the width value 32 and the 10 rows, both little-endian words.
  EXPECT_EQ(mem.substr(7, 4), std::string("\x20\0\x0A\0", 4));
  // A name without an extension is saved as .BLK but remembered without it.
  EXPECT_EQ(app->blocks.blockFileName, "PLAIN");

  // A lower-case name is written upper-case; .BAS gives program text over the first 24 words, and
  // any extension other than .BAS writes the same number list as .NUM.
  SaveAs("prog.bas");
  EXPECT_EQ(FileBytes("PROG.BAS"), (ProgramTextFile{24, image}.Encode()));
  SaveAs("OTHER.BAS");
  EXPECT_EQ(FileBytes("OTHER.BAS"), FileBytes("PROG.BAS"));
  SaveAs("LIST.NUM");
  EXPECT_EQ(FileBytes("LIST.NUM"), NumberListFile::FromImage(image, 24).Encode());
  SaveAs("ANY.XYZ");
  EXPECT_EQ(FileBytes("ANY.XYZ"), FileBytes("LIST.NUM"));
  // Only the five files are new: no temporary is left behind.
  std::set<std::string> made;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    if (!before.count(e.path().filename().string())) made.insert(e.path().filename().string());
  }
  EXPECT_EQ(made,
            (std::set<std::string>{"ANY.XYZ", "LIST.NUM", "OTHER.BAS", "PLAIN.BLK", "PROG.BAS"}));
}

TEST_F(BlockFilesTest, MemoryImageAndNumberListLoadBack) {
  CaptureSixteenByTen();
  const std::vector<std::uint16_t> saved = Words(24);
  SaveAs("ONE");
  SaveAs("TWO.NUM");
  for (const std::string& name : {std::string("ONE"), std::string("TWO.NUM")}) {
    // Blanks the first 30 words so that only the load can restore the header and data.
    std::fill(app->store.imageBuffer.begin(), app->store.imageBuffer.begin() + 30, 0);
    Type(name);
    ASSERT_TRUE(LoadBlock(*app)) << name;
    EXPECT_EQ(Words(24), saved) << name;
    EXPECT_EQ(app->preview.capturedWidthBits, 32);
    EXPECT_EQ(app->preview.capturedHeight, 10);
  }
}

TEST_F(BlockFilesTest, LoadWithOPlacesTheBlockAtOnce) {
  CaptureSixteenByTen();
  const std::vector<int> block = Area(20, 30, 16, 10);
  SaveAs("ONE");
  machine->display.ClearScreen();
  Keep();
  SetCursorAt(100, 60);
  ToggleCursor(*app);
  Press("O");
  Type("ONE");
  EXPECT_EQ(BlockMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Area(100, 60, 16, 10), block);
}

TEST_F(BlockFilesTest, MissingNumberListIsTriedOnceAsMemoryImage) {
  CaptureSixteenByTen();
  const std::vector<std::uint16_t> saved = Words(24);
  SaveAs("ONE");
  std::fill(app->store.imageBuffer.begin(), app->store.imageBuffer.begin() + 30, 0);
  Type("ONE.NUM");
  // The missing ONE.NUM is retried once as ONE.BLK, and loop.fileName names the file actually
  // tried.
  ASSERT_TRUE(LoadBlock(*app));
  EXPECT_EQ(Words(24), saved);
  EXPECT_EQ(app->loop.fileName, "ONE.BLK");
  Type("NONE.NUM");
  try {
    LoadBlock(*app);
    FAIL() << "a second miss must be reported";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
    // When the fallback also misses, the error is file-not-found and fileName keeps the .BLK name
    // of the last try.
    EXPECT_EQ(app->loop.fileName, "NONE.BLK");
  }
}

TEST_F(BlockFilesTest, BadFilesLoadNothing) {
  std::ofstream(folder.path() / "BAD.BLK", std::ios::binary) << "\xFE\x01\x02";
  // SHORT.NUM's first line is 30 but only three numbers follow; HUGE.NUM's first line is 400000.
  std::ofstream(folder.path() / "SHORT.NUM", std::ios::binary) << " 30 \r\n 1  2  3 \r\n";
  std::ofstream(folder.path() / "HUGE.NUM", std::ios::binary) << " 400000 \r\n 1  2  3 \r\n";
  app->store.imageBuffer[2] = 77;
  Type("BAD");
  EXPECT_FALSE(LoadBlock(*app));
  for (const char* name : {"SHORT.NUM", "HUGE.NUM"}) {
    Type(name);
    // The failing number lists show a report that waits for a key, then throw Resume.
    Press("x");  // the key that leaves the report
    EXPECT_THROW(LoadBlock(*app), Resume) << name;
  }
  // Word 2 is unchanged, so none of the bad files wrote into the buffer.
  EXPECT_EQ(app->store.imageBuffer[2], 77);
}

TEST_F(BlockFilesTest, LongMemoryImageStopsAtTheBufferEnd) {
  // The header's length field is 0xFFFF and 65535 bytes of 0x11 follow, far more than the buffer
  // holds.
  std::string big = std::string("\xFD\0\0\0\0\xFF\xFF", 7) + std::string(65535, '\x11');
  std::ofstream(folder.path() / "BIG.BLK", std::ios::binary) << big;
  Type("BIG");
  EXPECT_TRUE(LoadBlock(*app));
  // The buffer keeps its 9004 words and its last word is filled, so the load fills it to the end
  // and drops the rest.
  EXPECT_EQ(app->store.imageBuffer.size(), 9004u);
  EXPECT_EQ(app->store.imageBuffer.back(), 0x1111);
}

}  // namespace
}  // namespace tess
