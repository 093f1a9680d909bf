// Text in the screen's characters: aligned, vertical, as a block, typed from a file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "colour_blocks/block_fixture.h"
#include "colour_blocks/text_commands.h"

namespace tess {
namespace {

// Shows the cursor at (x, y) first, as the loop would, then gives the menu key and the text.
class TextCommandsTest : public test::BlockFixture {
 protected:
  Entry Menu(const std::string& key, const std::string& text, int x = 100, int y = 80) {
    SetCursorAt(x, y);
    ToggleCursor(*app);
    Press(key);
    Type(text);
    return TextMenu(*app);
  }
};

// Ten characters on a 40-column row: left starts at column 1, right at 31 so the last lands on 40,
// and centred at (40 - 10) / 2 + 1 = 16; y 80 is text row 11.
TEST_F(TextCommandsTest, AlignedTextStartsInItsColumn) {
  const struct {
    std::string key;
    int column;
  } cases[] = {{"l", 1}, {"L", 1}, {"r", 31}, {"R", 31}, {"c", 16}, {"C", 16}, {"\r", 16}};
  for (const auto& c : cases) {
    StartApp(1);
    Register();
    EXPECT_EQ(Menu(c.key, "0123456789"), Entry::kAfterCommand);
    EXPECT_EQ(ScreenText(11, c.column, 10), "0123456789") << c.key;
  }
}

// Down from row 20 writes A to E on rows 20 to 24 and drops the rest; up from row 5 writes A on
// row 5 and E on row 1.
TEST_F(TextCommandsTest, VerticalTextStopsAtTheScreenRows) {
  Menu("d", "ABCDEFGH", 80, 8 * 19);  // text row 20
  EXPECT_EQ(ScreenText(20, 12, 1) + ScreenText(24, 12, 1), "AE");
  EXPECT_EQ(ScreenText(25, 12, 1), " ");
  StartApp(1);
  Register();
  Menu("u", "ABCDEFGH", 80, 8 * 4);  // text row 5
  EXPECT_EQ(ScreenText(5, 12, 1) + ScreenText(1, 12, 1), "AE");
}

// Three 8-pixel characters make a block 24 wide and 8 high, and word 0 holds twice the width.
TEST_F(TextCommandsTest, TextBlockFloatsAtXZero) {
  Keep();
  SetCursorAt(100, 80);
  ToggleCursor(*app);
  Type("abc");
  EXPECT_EQ(TextBlock(*app), Entry::kClearPoint);
  EXPECT_EQ(app->store.imageBuffer[0], 2 * 24);
  EXPECT_EQ(app->store.imageBuffer[1], 8);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kBlockDrag);
  EXPECT_EQ(app->cursor.cursorX, 0);
  EXPECT_EQ(Area(0, 192, 24, 8), std::vector<int>(24 * 8, 0));  // the status line is clean
}

// The 100-character line shows only its first 39 characters, and the row after the last line stays
// blank.
TEST_F(TextCommandsTest, TypingAFileStopsAtItsEnd) {
  std::ofstream(folder.path() / "NOTE.TXT", std::ios::binary)
      << "one\r\ntwo\r\nthree\r\n" + std::string(100, 'w') + "\r\nfive\r\n";
  EXPECT_EQ(Menu("a", "note", 0, 16), Entry::kAfterCommand);
  EXPECT_EQ(ScreenText(3, 1, 4), "one ");
  EXPECT_EQ(ScreenText(5, 1, 5), "three");
  EXPECT_EQ(ScreenText(6, 1, 40), std::string(39, 'w') + " ");
  EXPECT_EQ(ScreenText(7, 1, 4), "five");
  EXPECT_EQ(ScreenText(8, 1, 1), " ");
}

// Only the first line is typed before the pressed key and the yes end the typing.
TEST_F(TextCommandsTest, AKeyWhileTypingAsksToStop) {
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "line" + std::to_string(i) + "\r\n";
  std::ofstream(folder.path() / "LONG.TXT", std::ios::binary) << lines;
  SetCursorAt(0, 0);
  ToggleCursor(*app);
  Press("A");
  Type("long");
  Press({"q", "y"});  // a key while typing, then yes to the stop question
  EXPECT_EQ(TextMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(ScreenText(1, 1, 5), "line0");
  EXPECT_EQ(ScreenText(2, 1, 5), "     ");
}

}  // namespace
}  // namespace tess
