// Cursor positions kept under Alt-1 ... Alt-0 in the positions file (MBF reals).
#include <vector>

#include "app_fixture.h"
#include "platform/keyboard.h"
#include "platform/mbf.h"
#include "platform/scan_codes.h"
#include "shell/key_map.h"
#include "shell/macro_menu.h"
#include "shell/macros.h"
#include "shell/positions.h"

namespace tess::test {
namespace {

using namespace std::string_literals;

using scan::kAlt3;
constexpr int kAlt5 = 124;

// Stores and recalls positions through DispatchKey, so each test takes the same key path a user
// would; the cursor fields are set directly instead of by moving the cursor.
class PositionTest : public AppFixture {
 protected:
  // Ctrl-J through the key map, then the key that names the slot.
  Entry Store(int x, double y, const std::string& key) {
    // Both the current and the new cursor field get the same value, so the test does not depend on
    // which one the store reads.
    app->cursor.cursorX = app->cursor.newCursorX = x;
    app->cursor.cursorY = app->cursor.newCursorY = y;
    // The slot key must already be in the type-ahead, because it is read after Ctrl-J has been
    // dispatched.
    Press(key);
    app->loop.commandKey = "\n";
    return DispatchKey(*app);
  }
  Entry Recall(int scanCode) {
    app->loop.commandKey = ExtendedKey(scanCode);
    return DispatchKey(*app);
  }
  // Returns the MBF bytes of v as a string, so a test can write a positions file by hand.
  static std::string Real(float v) {
    const auto b = ToMbf(v);
    return std::string(b.begin(), b.end());
  }
};

TEST_F(PositionTest, CtrlJThenAlt3WritesRecordFourInMbf) {
  EXPECT_EQ(Store(1, 1, ExtendedKey(kAlt3)), Entry::kRefreshPoint);
  EXPECT_EQ(StatusText(1, 7), "M12 Key");
  // Twenty-four zero bytes fill records one to three at eight bytes each, so Alt-3 lands in record
  // four: x then y, four bytes each.
  EXPECT_EQ(FileBytes("TESSARY.POS"), std::string(24, '\0') + "\x00\x00\x00\x81\x00\x00\x00\x81"s);
}

TEST_F(PositionTest, AnyOtherKeyStoresNothing) {
  EXPECT_EQ(Store(1, 1, "3"), Entry::kRefreshPoint);
  EXPECT_FALSE(FileExists("TESSARY.POS"));
}

TEST_F(PositionTest, StoredPositionComesBackAndOthersGiveTheOrigin) {
  Store(200, 37.5, ExtendedKey(kAlt3));
  // cursorX is moved to 10 first, so reading back 200 shows that the value came from the file.
  app->cursor.cursorX = app->cursor.newCursorX = 10;
  EXPECT_EQ(Recall(kAlt3), Entry::kDatePoint);
  EXPECT_EQ(app->cursor.cursorX, 200);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 37.5);
  Recall(kAlt5);  // never stored, and past the end of the file
  EXPECT_EQ(app->cursor.cursorX, 0);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 0);
}

TEST_F(PositionTest, RecalledXIsRoundedAndYKept) {
  std::ofstream(folder.path() / "TESSARY.POS", std::ios::binary)
      << std::string(24, '\0') + Real(12.75f) + Real(40.25f);
  Recall(kAlt3);
  // 12.75 is rounded to 13 for the integer x, while y keeps its fraction; both values are exact in
  // single precision.
  EXPECT_EQ(app->cursor.cursorX, 13);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 40.25);
}

TEST_F(PositionTest, MissingOrShortFileGivesTheOrigin) {
  // An empty string stands for a missing file; 27 bytes end before Alt-3's record (bytes 24 to 31)
  // is whole. The file is removed each round, so the previous round's file cannot linger.
  for (const std::string& bytes : {std::string(), std::string(27, '\x7f')}) {
    std::filesystem::remove(folder.path() / "TESSARY.POS");
    if (!bytes.empty()) std::ofstream(folder.path() / "TESSARY.POS", std::ios::binary) << bytes;
    Recall(kAlt3);
    EXPECT_EQ(app->cursor.cursorX, 0);
    EXPECT_DOUBLE_EQ(app->cursor.cursorY, 0);
  }
}

}  // namespace
}  // namespace tess::test
