// Block capture and placement: the exact word layout, the combining modes, the
// refusals at the screen edges, and the crop of a block image.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/block_image.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/video_memory.h"

namespace tess {
namespace {

using Words = std::vector<std::uint16_t>;

// Runs f and returns the code of the DosError it throws, or 0 when it returns normally; any other
// exception passes through to the test.
int ErrorCode(const std::function<void()>& f) {
  try {
    f();
  } catch (const DosError& e) {
    return e.code();
  }
  return 0;
}

class BlockTest : public ::testing::Test {
 protected:
  void Mode(int m) { d.SetScreenMode(m); }
  void Row(int x, int y, std::vector<int> colours) {
    for (int c : colours) d.PlotPoint(x++, y, c);
  }
  // The pixels x .. x+n-1 of row y packed like a video byte.
  int Packed(int x, int y, int n) {
    // Each pixel takes 8 / n bits, so n = 4 reads 2-bit mode 1 pixels and n = 8 reads 1-bit mode 2
    // pixels. With n = 3 the integer division still gives 2 bits. The first pixel ends up in the
    // highest bits.
    int v = 0;
    const int bits = 8 / n;
    for (int i = 0; i < n; ++i) v = (v << bits) | d.ReadPoint(x + i, y);
    return v;
  }

  // Capture into, and placement from, the word layout of the image stores.
  void Capture(int x1, int y1, int x2, int y2, Words& image) {
    d.CaptureBlock(x1, y1, x2, y2).WriteWords(image);
  }
  void Place(int x, int y, const Words& image, PlaceMode mode = PlaceMode::kXor) {
    // When no mode is given, placement combines by XOR.
    d.PlaceBlock(x, y, BlockImage::FromWords(image), mode);
  }

  // Each test gets fresh video memory that the Display draws into, so tests can compare its raw
  // bytes.
  VideoMemory mem;
  Display d{mem};
};

// Mode 1 packs two bits per pixel. Row 10 is 01 10 11 plus two spare bits, 0x6C, and row 11 is 11
// 00 01 00, 0xC4. The header says 6 bits by 2 rows, the low byte of each word comes first, and the
// 0xEEEE words past the image stay untouched.
TEST_F(BlockTest, CaptureWritesTheExactLayout) {
  Mode(1);
  Row(4, 10, {1, 2, 3});
  Row(4, 11, {3, 0, 1});
  Words image(5, 0xEEEE);
  Capture(4, 10, 6, 11, image);
  EXPECT_EQ(image, (Words{6, 2, 0xC46C, 0xEEEE, 0xEEEE}));  // bytes 6C then C4

  Mode(2);
  Row(8, 0, {1, 0, 1, 1, 0, 0, 0, 1, 1, 1});
  image.assign(5, 0xEEEE);
  // In mode 2 the ten pixels 1011000111 fill bytes 0xB1 and 0xC0 with six spare zero bits, giving
  // a width of 10 bits by 1 row.
  Capture(17, 0, 8, 0, image);  // corners in either order
  EXPECT_EQ(image, (Words{10, 1, 0xC0B1, 0xEEEE, 0xEEEE}));

  // Clear so the three rows start blank; they pack to 0xA0, 0x40 and 0xE0, three bytes across two
  // words.
  mem.Clear();
  Row(0, 0, {1, 0, 1});
  Row(0, 1, {0, 1, 0});
  Row(0, 2, {1, 1, 1});
  image.assign(5, 0xEEEE);
  Capture(0, 0, 2, 2, image);
  EXPECT_EQ(image, (Words{3, 3, 0x40A0, 0x00E0, 0xEEEE}));  // spare byte of the last word zeroed
}

TEST_F(BlockTest, PlaceReadsTheLayoutAtAnyColumn) {
  Mode(1);
  // Column 5 sits inside a mode 1 byte (four pixels per byte), so the bytes are shifted onto the
  // pixels. 0b011011 reads back 1, 2, 3 and 0b110001 reads 3, 0, 1. Columns 4 and 8 staying 0
  // shows the spare bits are not drawn.
  Place(5, 7, Words{6, 2, 0xC46C}, PlaceMode::kReplace);
  EXPECT_EQ(Packed(5, 7, 3), 0b011011);
  EXPECT_EQ(Packed(5, 8, 3), 0b110001);
  EXPECT_EQ(d.ReadPoint(4, 7) + d.ReadPoint(8, 7), 0);
}

TEST_F(BlockTest, RoundTripAcrossTheScreenInBothModes) {
  for (int m : {1, 2}) {
    Mode(m);
    // The same seed in each mode gives a repeatable 13 by 7 pattern.
    std::mt19937 random(7);
    for (int y = 5; y < 12; ++y)
      for (int x = 5; x < 18; ++x) d.PlotPoint(x, y, static_cast<int>(random() % 4));
    // Mode 1 needs 2 header words plus 7 rows of 4 bytes, 16 words, so 64 is ample; the second
    // capture must rewrite the same prefix and leave the rest equal.
    Words image(64);
    Capture(5, 5, 17, 11, image);
    const Words copy = image;
    // x0 + 13 equals the width and 193 + 7 equals 200, so the block ends on the last column and
    // row.
    const int x0 = d.width() - 13;
    Place(x0, 193, image, PlaceMode::kReplace);  // flush with the bottom-right corner
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x)
        ASSERT_EQ(d.ReadPoint(x0 + x, 193 + y), d.ReadPoint(5 + x, 5 + y)) << m << ":" << x;
    Capture(x0, 193, x0 + 12, 199, image);
    EXPECT_EQ(image, copy);
  }
}

TEST_F(BlockTest, CombiningModesWorkOnTheRawBits) {
  struct Case {
    PlaceMode mode;
    int mode1;  // destination 3 3 0 0, image 0 1 2 3
    int mode2;  // destination 11001100, image 10101010
  };
  // In mode 1 the destination is 11110000 and the image 00011011. OR gives 11111011 = 0xFB, AND
  // gives 00010000 = 0x10 and XOR gives 11101011 = 0xEB. Inverse writes the image's complement
  // 0xE4 whatever the destination holds. Mode 2 works the same way on 0xCC and 0xAA.
  const Case cases[] = {{PlaceMode::kReplace, 0x1B, 0xAA},
                        {PlaceMode::kInverse, 0xE4, 0x55},
                        {PlaceMode::kOr, 0xFB, 0xEE},
                        {PlaceMode::kAnd, 0x10, 0x88},
                        {PlaceMode::kXor, 0xEB, 0x66}};
  for (const Case& c : cases) {
    Mode(1);
    Row(1, 50, {2, 3, 3, 0, 0, 2});
    // Width 8 bits is four mode 1 pixels, one row, starting at pixel 2.
    Place(2, 50, Words{8, 1, 0x001B}, c.mode);
    EXPECT_EQ(Packed(2, 50, 4), c.mode1) << static_cast<int>(c.mode);
    // Pixels 1 and 6 were set to 2 and must survive, so only the four placed pixels change; in
    // mode 2 the kept pixels 3 and 12 hold 1.
    EXPECT_EQ(d.ReadPoint(1, 50) * 10 + d.ReadPoint(6, 50), 22);  // neighbours kept

    Mode(2);
    Row(3, 50, {1, 1, 1, 0, 0, 1, 1, 0, 0, 1});
    Place(4, 50, Words{8, 1, 0x00AA}, c.mode);
    EXPECT_EQ(Packed(4, 50, 8), c.mode2) << static_cast<int>(c.mode);
    EXPECT_EQ(d.ReadPoint(3, 50) * 10 + d.ReadPoint(12, 50), 11);
  }
}

TEST_F(BlockTest, PlacingPastAnEdgeIsRefusedAndChangesNothing) {
  for (int m : {1, 2}) {
    Mode(m);
    d.DrawLine(0, 0, 50, 50, 1);
    const auto before = mem.bytes();
    // The width word is 8 bits in mode 1 or 4 bits in mode 2, both four pixels, by three rows.
    // Each row takes one byte, so two words hold the image.
    const Words block{static_cast<std::uint16_t>(4 * (3 - m)), 3, 0xFFFF, 0xFFFF};
    const int w = d.width();
    // w - 3 runs one column past the right edge and 198 one row past the bottom (rows 198 to 200);
    // -1 is off the left or top.
    for (const auto& at : {std::pair{w - 3, 0}, {0, 198}, {-1, 0}, {0, -1}})
      EXPECT_EQ(ErrorCode([&] { Place(at.first, at.second, block, PlaceMode::kOr); }), 5)
          << at.first << "," << at.second;
    EXPECT_EQ(ErrorCode([&] { Place(0, 0, Words{8, 40, 0}); }), 5);  // shorter than it says
    // The byte-for-byte comparison shows no refused placement drew any part of its block.
    EXPECT_EQ(mem.bytes(), before);
    // w - 4 and rows 197 to 199 end exactly on the edges, so this must not throw.
    Place(w - 4, 197, block, PlaceMode::kOr);  // just fits
  }
}

TEST_F(BlockTest, CaptureRefusesCornersOffScreenAndShortImages) {
  Mode(1);
  Words image(8, 0x1234);
  // 320 is one column past mode 1's width and 200 one row past the bottom; each corner is checked,
  // not only the second.
  for (const auto& c : {std::tuple{0, 0, 320, 10}, {-1, 0, 5, 5}, {0, 0, 5, 200}, {3, -1, 4, 4}}) {
    auto capture = [&] {
      Capture(std::get<0>(c), std::get<1>(c), std::get<2>(c), std::get<3>(c), image);
    };
    EXPECT_EQ(ErrorCode(capture), 5) << std::get<0>(c);
  }
  Words small(5, 0x1234);  // 10 px x 2 rows in mode 1: 4 + 2 x 3 bytes = 5 words
  Capture(0, 0, 9, 1, small);
  Words tooSmall(4, 0x1234);
  // Three rows need 4 + 3 x 3 = 13 bytes, seven words, more than the four given. The capture is
  // refused and the buffer left as it was.
  EXPECT_EQ(ErrorCode([&] { Capture(0, 0, 9, 2, tooSmall); }), 5);
  EXPECT_EQ(tooSmall, Words(4, 0x1234));
}

TEST_F(BlockTest, CropKeepsTheLeftAndUpperPartWithSpareBitsCleared) {
  const std::string_view rows[] = {"1111111111", "1000000001", "1111111111"};
  // Each character is one bit, and 10 bits take two bytes per row with six spare zero bits:
  // 1111111111 becomes bytes FF C0, word 0xC0FF.
  const BlockImage image = BlockImage::FromBitRows(10, rows);
  EXPECT_EQ(image.ToWords(), (Words{10, 3, 0xC0FF, 0x4080, 0xC0FF}));
  // Cropping to 9 bits clears the tenth bit, giving FF 80 and 80 00, and drops the third row.
  EXPECT_EQ(image.Crop(9, 2).ToWords(), (Words{9, 2, 0x80FF, 0x0080}));
  EXPECT_EQ(image.Crop(20, 9), image);  // never grows
  // A zero width gives an empty image even though rows remain.
  EXPECT_TRUE(image.Crop(0, 3).empty());
  EXPECT_EQ(BlockImage::FromWords(image.ToWords()), image);
}

TEST_F(BlockTest, RowsMayBeLaidOutWiderThanTheSizeWordSays) {
  // A 16-bit wide block whose size word was narrowed to 4 bits in place.
  const Words store{4, 2, 0x0FF0, 0x3CA5, 0xEEEE};
  // With a 16-bit row stride the rows start at bytes F0 and A5; keeping four bits gives F0 and A0,
  // repacked one byte per row. Without the stride each row is one byte, F0 then 0F cut to 00.
  EXPECT_EQ(BlockImage::FromWords(store, 16).ToWords(), (Words{4, 2, 0xA0F0}));
  EXPECT_EQ(BlockImage::FromWords(store).ToWords(), (Words{4, 2, 0x00F0}));
  // A 40-bit stride needs 5 bytes per row, 10 bytes for two rows, more than the six data bytes
  // stored.
  EXPECT_EQ(ErrorCode([&] { BlockImage::FromWords(store, 40); }), 5);  // rows past the store
}

}  // namespace
}  // namespace tess
