/*
 * Checks how numbers turn into text and back. Shown text is rounded to single precision and uses
 * the fewest digits that read back to the same float. It switches to an E form once a plain form
 * would need more than seven digit places. Patterns of # and a point fill a fixed field, with a
 * leading % when the value does not fit. Reading takes the leading number of a string, and
 * rounding to int sends halves to the even neighbour and clamps. The last two tests compare the
 * digits with reference routines built from snprintf and strtof, over many seeded random floats.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tess {
namespace {

struct TextCase {
  double value;
  const char* text;
};

class NumberTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextCases, ShowsShortestSingleText) {
  EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// Positive values get a leading blank where negatives get a minus. A zero before the point is left
// out (.5), 1/3 shows seven digits, and NaN shows as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextCases,
    testing::Values(TextCase{0, " 0"}, TextCase{-0.0, " 0"}, TextCase{2.4, " 2.4"},
                    TextCase{-3, "-3"}, TextCase{.5, " .5"}, TextCase{-.25, "-.25"},
                    TextCase{11, " 11"}, TextCase{1.0 / 3, " .3333333"},
                    TextCase{2.0 / 3, " .6666667"}, TextCase{100, " 100"},
                    TextCase{1234567, " 1234567"}, TextCase{9999999, " 9999999"},
                    TextCase{1e7, " 1E+07"}, TextCase{1.5e7, " 1.5E+07"},
                    TextCase{12345678, " 1.234568E+07"}, TextCase{-2.5e20, "-2.5E+20"},
                    TextCase{.01, " .01"}, TextCase{1e-7, " .0000001"}, TextCase{1e-8, " 1E-08"},
                    TextCase{1.2e-7, " 1.2E-07"}, TextCase{123.456, " 123.456"},
                    TextCase{0.1f + 0.2f, " .3"},
                    // Values beyond single precision show the nearest single.
                    TextCase{16777217, " 1.677722E+07"}, TextCase{1.23456789, " 1.234568"},
                    TextCase{std::nan(""), " 0"}));

TEST(NumberText, BareAndPrintForms) {
  // BareNumberText drops the blank that positives carry. PrintNumber keeps it and adds one
  // trailing blank.
  EXPECT_EQ(BareNumberText(2.4), "2.4");
  EXPECT_EQ(BareNumberText(-3), "-3");
  EXPECT_EQ(BareNumberText(0), "0");
  EXPECT_EQ(PrintNumber(11), " 11 ");
  EXPECT_EQ(PrintNumber(-0.5), "-.5 ");
}

TEST(NumberText, HugeValuesStayAtTheSingleLimit) {
  // Values beyond the float range, infinity included, clamp to float's largest magnitude instead
  // of showing an infinity.
  EXPECT_EQ(NumberText(1e300), " 3.402823E+38");
  EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity()), "-3.402823E+38");
}

struct ValueCase {
  const char* text;
  double value;
};

class NumberValueCases : public testing::TestWithParam<ValueCase> {};

TEST_P(NumberValueCases, ReadsLeadingNumber) {
  EXPECT_DOUBLE_EQ(NumberValue(GetParam().text), GetParam().value);
}

// Blanks are skipped, and reading stops at the first character that cannot continue a number. So
// an exponent with no digits is ignored, and a second point or a comma ends the number. D works as
// an exponent letter like E. &H reads hexadecimal, and &O or a bare & reads octal. C forms such as
// inf and 0x10 give 0 or stop at the x.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberValueCases,
    testing::Values(ValueCase{"", 0}, ValueCase{"abc", 0}, ValueCase{"12", 12},
                    ValueCase{"   12  ", 12}, ValueCase{" 2.4", 2.4}, ValueCase{"-.25", -.25},
                    ValueCase{"+7", 7}, ValueCase{"1.5E3", 1500}, ValueCase{"1.5e-2", .015},
                    ValueCase{"2D2", 200}, ValueCase{"3E", 3}, ValueCase{"3E+", 3},
                    ValueCase{"12abc", 12}, ValueCase{"1.2.3", 1.2}, ValueCase{"15,20", 15},
                    ValueCase{"1 2", 1}, ValueCase{"-", 0}, ValueCase{".", 0},
                    ValueCase{"&H1F", 31}, ValueCase{"&hff", 255}, ValueCase{"&O17", 15},
                    ValueCase{"&17", 15}, ValueCase{"&H1G", 1}, ValueCase{"inf", 0},
                    ValueCase{"0x10", 0}));

TEST(RoundToInt, HalvesGoToEven) {
  // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2. Any other fraction goes to
  // the nearest integer.
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},     {2.5, 2},    {-0.5, 0},
                                          {-1.5, -2}, {-2.5, -2},   {2.4, 2},    {2.6, 3},
                                          {-2.6, -3}, {191.5, 192}, {0.49999, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(RoundToInt, OutOfRangeIsClampedNotUndefined) {
  // Infinity clamps like any large value, and NaN gives 0.
  EXPECT_EQ(RoundToInt(1e12), INT_MAX);
  EXPECT_EQ(RoundToInt(-1e12), INT_MIN);
  EXPECT_EQ(RoundToInt(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

struct PatternCase {
  const char* pattern;
  double value;
  const char* text;
};

class FormatPatternCases : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatPatternCases, FillsTheField) {
  EXPECT_EQ(FormatPattern(GetParam().pattern, GetParam().value), GetParam().text);
}

// Each # is one digit place, and the point fixes the number of decimals. 2.675 shows 2.68 although
// its double lies just below the half. A 0 appears before the point only when the field has room.
// A tiny negative that rounds to zero loses its minus. A value too wide for the field gets a
// leading % and widens the field instead of being cut, and 1e30 falls back to an E form.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatPatternCases,
    testing::Values(PatternCase{"###.##", 45, " 45.00"}, PatternCase{"###.##", 3.14159, "  3.14"},
                    PatternCase{"###.##", -12.5, "-12.50"}, PatternCase{"###.##", .5, "  0.50"},
                    PatternCase{"###.##", 2.675, "  2.68"}, PatternCase{"###.##", 0, "  0.00"},
                    PatternCase{"###.##", -0.001, "  0.00"},
                    PatternCase{"###.##", 999.996, "%1000.00"},
                    PatternCase{"###.##", 1234.5, "%1234.50"},
                    PatternCase{"###.##", -123.4, "%-123.40"}, PatternCase{"#.##", -0.5, "-.50"},
                    PatternCase{"####.#", 319, " 319.0"}, PatternCase{"###", 2.5, "  3"},
                    PatternCase{"###", -7, " -7"}, PatternCase{"######", 12345, " 12345"},
                    PatternCase{"#####.", 42, "   42."}, PatternCase{"###.##", 1e30, "% 1E+30"}));

// --- the texts are the same as the C library's formatting gave them ---

struct Digits {
  std::string digits;  // significant digits, no trailing zeros
  int exponent = 0;    // of the first digit
  bool operator==(const Digits&) const = default;
};

// Lets gtest show a Digits in failure messages as digits, e, exponent.
std::ostream& operator<<(std::ostream& out, const Digits& d) {
  return out << d.digits << "e" << d.exponent;
}

// The earlier formatting: printf rounding, then strtof to find the fewest digits.
Digits PrintfDigits(float magnitude, int precision) {
  char buf[32];
  // %.*e with precision minus one decimals gives that many significant digits. The loop copies
  // them without the point, atoi reads the exponent after the e, and trailing zeros are trimmed.
  // For 2.5f at precision 3, "2.50e+00" gives digits 25 and exponent 0.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(magnitude));
  Digits d;
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.digits += *p;
  }
  d.exponent = std::atoi(p + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Digits StrtofShortest(float magnitude) {
  // Tries one to six significant digits and rebuilds a d.ddde text from each. It keeps the first
  // one that strtof reads back as exactly this float, and otherwise falls back to seven digits.
  // For 0.1f, precision 1 gives "1.e-1", which reads back, so the result is digits 1 and exponent
  // -1.
  for (int precision = 1; precision < 7; ++precision) {
    Digits d = PrintfDigits(magnitude, precision);
    const std::string text =
        d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
    if (std::strtof(text.c_str(), nullptr) == magnitude) return d;
  }
  return PrintfDigits(magnitude, 7);
}

// The significant digits and exponent a shown number carries (" 1.5E+07", "-.025").
Digits DigitsOfText(const std::string& text) {
  Digits d;
  const std::size_t e = text.find('E');
  std::string all;
  int point = -1;
  // Collects every digit before any E and records how many digits came before the point. With no
  // point, all the digits count as before it.
  for (std::size_t i = 0; i < std::min(e, text.size()); ++i) {
    if (text[i] == '.') point = static_cast<int>(all.size());
    if (text[i] >= '0' && text[i] <= '9') all += text[i];
  }
  if (point < 0) point = static_cast<int>(all.size());
  // Leading zeros are skipped, but at least one digit is kept. Without an E, the exponent is the
  // digits before the point, less the skipped zeros, less one. For "-.025": all is "025", point is
  // 0 and first is 1, so the digits are 25 and the exponent is 0-1-1 = -2.
  const std::size_t first = std::min(all.find_first_not_of('0'), all.size() - 1);
  d.digits = all.substr(first);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = e == std::string::npos ? point - static_cast<int>(first) - 1
                                      : std::atoi(text.c_str() + e + 1);
  return d;
}

// Values of every kind: whole, short and long fractions, both text forms, subnormal.
std::vector<float> ManyValues() {
  // Hand-picked values cover seven-digit boundaries, halves, known rounding traps and the float
  // extremes down to a subnormal.
  std::vector<float> values = {1,
                               7,
                               10,
                               100,
                               319,
                               9999999,
                               1e7f,
                               16777216,
                               0.5f,
                               0.1f,
                               0.2f,
                               0.3f,
                               1.0f / 3,
                               2.675f,
                               123.456f,
                               1e-7f,
                               1e-8f,
                               3.4e38f,
                               1.17549435e-38f,
                               1e-45f,
                               199.5f,
                               0.0001f,
                               65536.5f};
  std::mt19937 random(18);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFF);
  std::uniform_int_distribution<int> whole(0, 20000);
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t b = bits(random);
    float f = 0;
    static_assert(sizeof f == sizeof b);
    // memcpy reinterprets the drawn bits as a float without breaking aliasing rules, and the
    // static_assert above guards the size match.
    std::memcpy(&f, &b, sizeof f);
    values.push_back(f);
    values.push_back(static_cast<float>(whole(random)) / 64);  // pixel steps and scales
    values.push_back(static_cast<float>(whole(random)) / 3.7f);
  }
  return values;
}

TEST(NumberText, CarriesTheDigitsThePrintfFormattingGave) {
  for (const float f : ManyValues()) {
    // Zero is skipped because it has no first significant digit to compare.
    if (f == 0) continue;
    const std::string text = BareNumberText(f);
    // The shown text must carry the same digits and exponent as the shortest strtof round trip.
    ASSERT_EQ(DigitsOfText(text), StrtofShortest(f)) << text << " for " << f;
  }
}

// A pattern of as many decimals as the value's seventh digit has shows those
// seven digits whole, as printf rounded them.
TEST(FormatPattern, RoundsToTheSevenDigitsThePrintfFormattingGave) {
  for (const float f : ManyValues()) {
    const Digits seven = PrintfDigits(f, 7);
    // Only values whose seventh digit's exponent lies within -5 to 6 are tried.
    if (f == 0 || seven.exponent < -5 || seven.exponent > 6) continue;
    // The pattern has exponent+1 integer places (at least one) and 6-exponent decimals, so its
    // last decimal is the seventh significant digit. For 123.456f, the exponent is 2, so
    // "###.####" must show 123.4560, whose digits are 123456 with exponent 2.
    const int decimals = 6 - seven.exponent;
    const std::string pattern =
        std::string(std::max(seven.exponent + 1, 1), '#') + "." + std::string(decimals, '#');
    const std::string text = FormatPattern(pattern, f);
    ASSERT_EQ(DigitsOfText(text), seven) << text << " for " << f;
  }
}

}  // namespace
}  // namespace tess
