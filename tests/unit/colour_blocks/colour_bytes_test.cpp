// The whole-screen colour arithmetic, byte by byte.
#include "colour_blocks/colour_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tess {
namespace {

// Four two-bit fields, leftmost first.
constexpr std::uint8_t Fields(int a, int b, int c, int d) {
  // Pixel a lands in the top two bits, so Fields(0, 1, 2, 3) is 0x1B.
  return static_cast<std::uint8_t>(a << 6 | b << 4 | c << 2 | d);
}

TEST(ColourBytes, KeepColourKeepsTheDrawingColourAndPapersTheRest) {
  // Fields equal to the kept colour 2 stay; every other field becomes the paper colour 0.
  EXPECT_EQ(KeepColourByte(Fields(3, 2, 1, 2), 2, 0), Fields(0, 2, 0, 2));
  // With paper 1, the field that is already 1 stays 1, and the 3s stay because 3 is the kept
  // colour.
  EXPECT_EQ(KeepColourByte(Fields(0, 1, 3, 3), 3, 1), Fields(1, 1, 3, 3));
}

TEST(ColourBytes, RotationTurnsOneTwoThreeAndComesBackAfterThree) {
  // Colour 0 is fixed while 1 goes to 2, 2 to 3 and 3 to 1, so three turns return every one of the
  // 256 bytes.
  EXPECT_EQ(RotateColourByte(Fields(0, 1, 2, 3)), Fields(0, 2, 3, 1));
  for (int v = 0; v < 256; ++v) {
    const auto b = static_cast<std::uint8_t>(v);
    EXPECT_EQ(RotateColourByte(RotateColourByte(RotateColourByte(b))), b) << v;
  }
}

TEST(ColourBytes, WholeScreenTransformsReachTheStatusRowAndTheUnusedBytes) {
  VideoMemory memory;
  // A drawing byte, the status row (row 192), and the unused ends of both banks.
  const std::vector<std::size_t> offsets = {0, RowOffset(192), 8000, 8191, 16192, 16383};
  for (std::size_t at : offsets) memory.Poke(at, Fields(0, 1, 2, 3));
  RotateColoursAll(memory);
  for (std::size_t at : offsets) EXPECT_EQ(memory.Peek(at), Fields(0, 2, 3, 1)) << at;
  // After rotation the bytes are 0,2,3,1; keeping colour 3 on paper 0 leaves 0,0,3,0.
  KeepColourAll(memory, 3, 0);
  for (std::size_t at : offsets) EXPECT_EQ(memory.Peek(at), Fields(0, 0, 3, 0)) << at;
}

TEST(ColourBytes, HatchMasksOfTheCodes) {
  struct Case {
    int code;
    bool diagonal;
    int even;
    int odd;
  };
  // The masks are read as four fields: code 6 diagonal gives 153 = 2,1,2,1 on even rows and 102 =
  // 1,2,1,2 on odd rows, while straight uses 102 on both. Code 1 diagonal gives 68 = 1,0,1,0 and
  // 17 = 0,1,0,1, and code 15 gives colour 3 throughout.
  const Case cases[] = {
      {6, true, 153, 102},  // pixels 2,1,2,1 over 1,2,1,2
      {6, false, 102, 102}, {0, true, 0, 0},       {0, false, 0, 0},
      {15, true, 255, 255}, {15, false, 255, 255}, {1, true, 68, 17},
  };
  for (const Case& c : cases) {
    const HatchMasks m = HatchMasksFor(c.code, c.diagonal);
    EXPECT_EQ(m.even, c.even) << c.code << " " << c.diagonal;
    EXPECT_EQ(m.odd, c.odd) << c.code << " " << c.diagonal;
  }
}

TEST(ColourBytes, MaskingStopsAfterOffset7682OfEachBank) {
  VideoMemory memory;
  // Filling with 0xFF makes every byte the mask leaves alone easy to spot.
  for (std::size_t at = 0; at < kVideoBytes; ++at) memory.Poke(at, 0xFF);
  // The first mask goes to the bank at offset 0 and the second to the bank at 8192; offsets 0 to
  // 7682 of each bank change and 7683 onward stay.
  MaskDrawingArea(memory, {0x99, 0x66});
  EXPECT_EQ(memory.Peek(0), 0x99);
  EXPECT_EQ(memory.Peek(7682), 0x99);
  EXPECT_EQ(memory.Peek(7683), 0xFF);
  EXPECT_EQ(memory.Peek(8192), 0x66);
  EXPECT_EQ(memory.Peek(8192 + 7682), 0x66);
  EXPECT_EQ(memory.Peek(8192 + 7683), 0xFF);
  XorDrawingArea(memory, 0x55);
  EXPECT_EQ(memory.Peek(100), 0x99 ^ 0x55);
  EXPECT_EQ(memory.Peek(8192 + 100), 0x66 ^ 0x55);
  // The XOR keeps to the same drawing area, so the last byte of the second bank stays 0xFF.
  EXPECT_EQ(memory.Peek(16383), 0xFF);
}

}  // namespace
}  // namespace tess
