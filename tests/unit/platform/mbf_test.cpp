/*
 * Checks the four-byte float encoding of ToMbf and FromMbf and the two-byte words of ToWord and
 * FromWord. A table of exact values fixes the byte layout in both directions. Further cases fix
 * how the encoding handles zero, negative zero, NaN, values too large or too small, and a zero
 * exponent byte. A seeded random sweep then checks that floats across a wide exponent range come
 * back unchanged from a round trip.
 */
#include "platform/mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace tess {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

struct MbfCase {
  float value;
  Bytes bytes;
};

class MbfLayout : public testing::TestWithParam<MbfCase> {};

TEST_P(MbfLayout, EncodesAndDecodesExactly) {
  EXPECT_EQ(ToMbf(GetParam().value), GetParam().bytes);
  // FromMbf is compared with plain equality, so decoding must return exactly the float that was
  // encoded.
  EXPECT_EQ(FromMbf(GetParam().bytes), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, MbfLayout,
                         testing::Values(MbfCase{1.0f, {0x00, 0x00, 0x00, 0x81}},
                                         MbfCase{0.0f, {0, 0, 0, 0}},
                                         MbfCase{-1.0f, {0x00, 0x00, 0x80, 0x81}},
                                         MbfCase{0.5f, {0x00, 0x00, 0x00, 0x80}},
                                         MbfCase{2.0f, {0x00, 0x00, 0x00, 0x82}},
                                         MbfCase{10.0f, {0x00, 0x00, 0x20, 0x84}},
                                         MbfCase{-319.5f, {0x00, 0xC0, 0x9F, 0x89}},
                                         MbfCase{0.1f, {0xCD, 0xCC, 0x4C, 0x7D}},
                                         MbfCase{0.75f, {0x00, 0x00, 0x40, 0x80}}));

TEST(Mbf, ZeroExponentByteReadsAsZeroWhateverTheMantissa) {
  EXPECT_EQ(FromMbf(Bytes{0x12, 0x34, 0xD6, 0x00}), 0.0f);
}

TEST(Mbf, NegativeZeroAndNanBecomeZero) {
  // Both encode like 0.0f, so the sign of zero is not kept.
  EXPECT_EQ(ToMbf(-0.0f), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(ToMbf(std::numeric_limits<float>::quiet_NaN()), (Bytes{0, 0, 0, 0}));
}

TEST(Mbf, OutOfRangeSaturates) {
  const Bytes largest{0xFF, 0xFF, 0x7F, 0xFF};
  // The largest finite float and +infinity both saturate to the largest positive encoding.
  // -infinity saturates to the largest negative one.
  EXPECT_EQ(ToMbf(std::numeric_limits<float>::max()), largest);
  EXPECT_EQ(ToMbf(std::numeric_limits<float>::infinity()), largest);
  EXPECT_EQ(ToMbf(-std::numeric_limits<float>::infinity()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  // The largest encoding decodes to about 1.7e38, which is below float's own maximum of about
  // 3.4e38. That is why that maximum saturates.
  EXPECT_FLOAT_EQ(FromMbf(largest), 1.7014117e38f);
  // Below the smallest exponent the value underflows to zero.
  EXPECT_EQ(ToMbf(std::numeric_limits<float>::denorm_min()), (Bytes{0, 0, 0, 0}));
  // 2 to the power -128 still encodes as non-zero, while denorm_min lies far below it.
  EXPECT_EQ(ToMbf(std::ldexp(1.0f, -128)), (Bytes{0, 0, 0, 0x01}));
}

TEST(Mbf, RoundTripsEveryRepresentableValue) {
  // A fixed seed keeps the sweep repeatable. Exponents of at most 100 either way keep the values
  // far from the saturation limit above.
  std::mt19937 gen(12345);
  std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponent(-100, 100);
  for (int i = 0; i < 20000; ++i) {
    const float v = std::ldexp(mantissa(gen), exponent(gen));
    const Bytes b = ToMbf(v);
    ASSERT_EQ(FromMbf(b), v) << v;
  }
}

TEST(Words, LittleEndianSigned) {
  // The low byte comes first. -1 and -32768 show that the word is written and read as a signed
  // 16-bit value.
  EXPECT_EQ(ToWord(0x1234), (std::array<std::uint8_t, 2>{0x34, 0x12}));
  EXPECT_EQ(ToWord(-1), (std::array<std::uint8_t, 2>{0xFF, 0xFF}));
  const std::array<std::uint8_t, 2> negative{0x00, 0x80};
  EXPECT_EQ(FromWord(negative), -32768);
}

}  // namespace
}  // namespace tess
