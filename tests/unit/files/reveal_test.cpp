// The five reveal orders and what each leaves in video memory.
#include "files/reveal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "files/picture_files.h"
#include "files_fixture.h"

namespace tess::test {
namespace {

// The dissolve step is i * 1301 mod 16384; 1301 is odd and 16384 is a power of two, so the steps
// reach every offset exactly once, as the set-size check shows. For example, step 13 gives 16913 -
// 16384 = 529.
TEST(RevealOrderTest, DissolveVisitsEveryOffsetOnceInStepsOf1301) {
  const auto order = RevealOrder(1);
  ASSERT_EQ(order.size(), 16384u);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 1301);
  EXPECT_EQ(order[13], (13 * 1301) % 16384);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 16384u);
}

// Top-down takes each offset of the first 8192-byte bank together with the same offset of the
// second bank. Bottom-up does the same from each bank's last byte: 8191 with 16383, then 8190 with
// 16382.
TEST(RevealOrderTest, TopDownAndBottomUpCopyBothBanksTogether) {
  const auto down = RevealOrder(2);
  const auto up = RevealOrder(3);
  ASSERT_EQ(down.size(), 16384u);
  ASSERT_EQ(up.size(), 16384u);
  EXPECT_EQ(std::vector<int>(down.begin(), down.begin() + 4), (std::vector<int>{0, 8192, 1, 8193}));
  EXPECT_EQ(std::vector<int>(up.begin(), up.begin() + 4),
            (std::vector<int>{8191, 16383, 8190, 16382}));
  EXPECT_EQ(*std::max_element(down.begin(), down.end()), 16383);
}

// The column orders cover 2 × 8000 offsets and leave out 8000..8191 and 16192 upward. Each column
// goes down in steps of 80 bytes and pairs the two banks: left starts 0, 8192, 80, 8272, and right
// starts at 79, the last byte of the first row.
TEST(RevealOrderTest, ColumnOrdersSkipTheUnusedBankEnds) {
  for (int effect : {4, 5}) {
    const auto order = RevealOrder(effect);
    ASSERT_EQ(order.size(), 16000u) << effect;
    for (int k : order) {
      EXPECT_FALSE((k >= 8000 && k < 8192) || k >= 16192) << effect << ": " << k;
    }
  }
  const auto left = RevealOrder(4);
  EXPECT_EQ(std::vector<int>(left.begin(), left.begin() + 4),
            (std::vector<int>{0, 8192, 80, 8272}));
  const auto right = RevealOrder(5);
  EXPECT_EQ(std::vector<int>(right.begin(), right.begin() + 2), (std::vector<int>{79, 8271}));
}

class RevealTest : public FilesFixture {};

// Every effect ends on the picture; 4 and 5 leave the unused bank ends alone.
TEST_F(RevealTest, EachEffectEndsOnTheStagedPicture) {
  // The staged bytes run from 1 to 251 and are never zero, so a byte that an effect skipped still
  // shows the 0 left by Clear.
  std::vector<std::uint8_t> staged(16384);
  for (std::size_t k = 0; k < staged.size(); ++k)
    staged[k] = static_cast<std::uint8_t>(k % 251 + 1);
  for (int effect = 1; effect <= 5; ++effect) {
    machine->video.Clear();
    RevealEffect(*app, effect, staged);
    for (std::size_t k = 0; k < staged.size(); ++k) {
      const bool unused = (k >= 8000 && k < 8192) || k >= 16192;
      const std::uint8_t want = effect >= 4 && unused ? 0 : staged[k];
      ASSERT_EQ(machine->video.Peek(k), want) << "effect " << effect << " offset " << k;
    }
  }
}

// Answers 9, 0 and -2 fall outside 1..5 and keep the default of 3, an empty answer keeps 2, and
// "4" replaces 1. The byte at offset 1 is the same for every case because each effect ends on the
// whole picture.
TEST_F(RevealTest, EffectAnswerOutsideOneToFiveKeepsTheDefault) {
  PaintPattern(9);
  SaveScreenPicture(*app, "P.PIC");
  struct Case {
    const char* answer;
    int before, after;
  };
  const Case cases[] = {{"9", 3, 3}, {"0", 3, 3}, {"-2", 3, 3}, {"", 2, 2}, {"4", 1, 4}};
  for (const Case& c : cases) {
    app->settings.revealDefault = c.before;
    for (char ch : std::string(c.answer)) Press(std::string(1, ch));
    Press("\r");
    machine->video.Clear();
    RevealPicture(*app, "P.PIC");
    EXPECT_EQ(app->settings.revealDefault, c.after) << "answer " << c.answer;
    EXPECT_EQ(machine->video.Peek(1), static_cast<std::uint8_t>(7 + 9));
  }
}

}  // namespace
}  // namespace tess::test
