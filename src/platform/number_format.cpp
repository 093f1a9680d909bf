#include "platform/number_format.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace tess {

namespace {

constexpr int kMaxDigits = 7;  // what a single-precision value can show faithfully

// Values are held as singles; anything beyond their range is shown at the limit.
float ToSingle(double v) {
  if (std::isnan(v)) return 0.0f;
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

// Significant digits of a nonzero magnitude and the power of ten of the first digit.
struct Decimal {
  char digits[16] = {};  // no trailing zeros; one digit at least
  int count = 0;
  int exponent = 0;  // value = d.ddd x 10^exponent
  std::string_view Digits() const { return {digits, static_cast<std::size_t>(count)}; }
};

// Splits to_chars' scientific form ("1.25e-03") into digits and exponent.
Decimal SplitScientific(const char* text, const char* end) {
  Decimal d;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *p;
  }
  const char* e = p + 1;
  const bool negative = e != end && *e == '-';
  if (e != end && (*e == '-' || *e == '+')) ++e;
  std::from_chars(e, end, d.exponent);
  if (negative) d.exponent = -d.exponent;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// The magnitude rounded to `precision` significant digits (halves to even, on the
// single's exact value).
Decimal ToDecimal(float magnitude, int precision) {
  char buf[48];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
  return SplitScientific(buf, r.ptr);
}

bool ReadsBackAs(const Decimal& d, float magnitude) {
  char buf[48];
  char* p = buf;
  *p++ = d.digits[0];
  *p++ = '.';
  p = std::copy(d.digits + 1, d.digits + d.count, p);
  *p++ = 'e';
  p = std::to_chars(p, buf + sizeof buf, d.exponent).ptr;
  float back = 0;
  std::from_chars(buf, p, back);
  return back == magnitude;
}

// Fewest digits (at most seven) that still read back as the same single. No text
// shorter than the shortest that reads back can, so the search starts there.
Decimal ShortestDecimal(float magnitude) {
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  const int fewest = SplitScientific(buf, r.ptr).count;
  for (int precision = fewest; precision < kMaxDigits; ++precision) {
    const Decimal d = ToDecimal(magnitude, precision);
    if (ReadsBackAs(d, magnitude)) return d;
  }
  return ToDecimal(magnitude, kMaxDigits);
}

std::string FixedText(const Decimal& d) {
  const std::string_view digits = d.Digits();
  const int count = d.count;
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + std::string(digits);
  if (count <= d.exponent + 1)
    return std::string(digits) + std::string(d.exponent + 1 - count, '0');
  const auto point = static_cast<std::size_t>(d.exponent + 1);
  return std::string(digits.substr(0, point)) + "." + std::string(digits.substr(point));
}

std::string ExponentText(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.count > 1) text += "." + std::string(d.Digits().substr(1));
  char buf[16];
  std::snprintf(buf, sizeof buf, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + buf;
}

// Digits of a magnitude: plain while seven digit places hold it, else with an exponent.
std::string MagnitudeText(float magnitude) {
  if (magnitude == 0.0f) return "0";
  // A whole number below 10^7 is a single exactly (steps of 1 at most), so its own
  // digits are the shortest text that reads back.
  if (magnitude < 1e7f && magnitude == std::trunc(magnitude)) {
    return std::to_string(static_cast<long>(magnitude));
  }
  const Decimal d = ShortestDecimal(magnitude);
  const int places = d.exponent < 0 ? d.count - d.exponent - 1 : d.exponent + 1;
  return places <= kMaxDigits ? FixedText(d) : ExponentText(d);
}

// --- numeric value of a text ---

double RadixValue(std::string_view text, std::size_t i, int radix) {
  double value = 0;
  for (; i < text.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                  : radix;
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return value;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

// Length of the longest prefix that reads as a decimal number with an optional exponent.
std::size_t DecimalLength(std::string_view text, std::size_t i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  i = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') i = SkipDigits(text, i + 1);
  if (i < text.size() && std::toupper(static_cast<unsigned char>(text[i])) != 'E' &&
      std::toupper(static_cast<unsigned char>(text[i])) != 'D') {
    return i;
  }
  std::size_t j = i + 1;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  const std::size_t end = SkipDigits(text, j);
  return end > j ? end : i;
}

// --- patterns ---

struct Pattern {
  int intPlaces = 0;
  int decimals = 0;
  bool point = false;
};

Pattern ParsePattern(std::string_view pattern) {
  Pattern p;
  for (char c : pattern) {
    if (c == '.') {
      p.point = true;
    } else if (c == '#') {
      (p.point ? p.decimals : p.intPlaces)++;
    }
  }
  return p;
}

// Seven significant digits as a whole number, 10^6 to 10^7 - 1, and the power of
// ten of the first.
struct SevenDigits {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

// Exactly as printf rounds (halves to even on the exact value), by whole-number
// arithmetic on the single's bits: for magnitudes from 1 up to 10^7, which cover
// the status line's readings.
std::optional<SevenDigits> QuickSevenDigits(float magnitude) {
  if (!(magnitude >= 1.0f && magnitude < 1e7f)) return std::nullopt;
  int binaryExponent = 0;
  const auto bits =
      static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &binaryExponent), 24));
  const int drop = 24 - binaryExponent;  // value = bits / 2^drop, 0 <= drop <= 23
  SevenDigits d;
  std::uint64_t power = 1;
  while (d.exponent < 6 && magnitude >= static_cast<float>(power * 10)) {
    power *= 10;
    ++d.exponent;
  }
  const std::uint64_t scaled = bits * (1000000 / power);  // value x 10^(6 - exponent), times 2^drop
  std::uint64_t q = scaled >> drop;
  if (drop > 0) {
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && q % 2 == 1)) ++q;
  }
  if (q == 10000000) {
    q = 1000000;
    ++d.exponent;
  }
  d.mantissa = q;
  return d;
}

SevenDigits SevenDigitsOf(float magnitude) {
  if (const auto quick = QuickSevenDigits(magnitude)) return *quick;
  const Decimal d = ToDecimal(magnitude, kMaxDigits);
  SevenDigits seven{0, d.exponent};
  for (int i = 0; i < kMaxDigits; ++i) {
    seven.mantissa = seven.mantissa * 10 + (i < d.count ? d.digits[i] - '0' : 0);
  }
  return seven;
}

// The value rounded half away from zero to the pattern's decimals, as its seven
// shown digits would round (so 2.675 gives 2.68 although the single is a little less).
std::optional<std::uint64_t> ScaledDigits(float magnitude, int decimals) {
  if (magnitude == 0.0f) return 0;
  const SevenDigits d = SevenDigitsOf(magnitude);
  std::uint64_t mantissa = d.mantissa;
  const int shift = d.exponent - (kMaxDigits - 1) + decimals;
  if (shift > 12) return std::nullopt;  // beyond any pattern width
  if (shift >= 0) {
    for (int i = 0; i < shift; ++i) mantissa *= 10;
    return mantissa;
  }
  if (-shift > kMaxDigits) return 0;
  std::uint64_t divisor = 1;
  for (int i = 0; i < -shift; ++i) divisor *= 10;
  return (mantissa + divisor / 2) / divisor;
}

}  // namespace

std::string BareNumberText(double v) {
  const float f = ToSingle(v);
  const std::string digits = MagnitudeText(std::fabs(f));
  return f < 0.0f ? "-" + digits : digits;
}

std::string NumberText(double v) {
  const std::string bare = BareNumberText(v);
  return bare[0] == '-' ? bare : " " + bare;
}

std::string PrintNumber(double v) {
  return NumberText(v) + " ";
}

double NumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    if (kind == 'H') return RadixValue(text, i + 2, 16);
    if (kind == 'O') return RadixValue(text, i + 2, 8);
    return RadixValue(text, i + 1, 8);
  }
  const std::size_t end = DecimalLength(text, i);
  std::string number(text.substr(i, end - i));
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

int RoundToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(std::nearbyint(v));  // the default mode rounds halves to even
}

std::string FormatPattern(std::string_view pattern, double v) {
  const Pattern p = ParsePattern(pattern);
  const float f = ToSingle(v);
  const auto scaled = ScaledDigits(std::fabs(f), p.decimals);
  if (!scaled) return "%" + NumberText(f);
  std::uint64_t divisor = 1;
  for (int i = 0; i < p.decimals; ++i) divisor *= 10;
  const std::uint64_t whole = *scaled / divisor;
  // The sign and whole part, then the fraction, built in place: this runs at every
  // cursor step.
  char intText[32];
  char* end = intText;
  if (f < 0.0f && *scaled != 0) *end++ = '-';
  if (whole) end = std::to_chars(end, intText + sizeof intText, whole).ptr;
  if (!whole && end - intText < p.intPlaces) *end++ = '0';
  const auto intSize = static_cast<int>(end - intText);
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(intSize, p.intPlaces) + p.decimals + 2));
  if (intSize > p.intPlaces) {
    text += '%';
  } else {
    text.append(static_cast<std::size_t>(p.intPlaces - intSize), ' ');
  }
  text.append(intText, static_cast<std::size_t>(intSize));
  if (p.point) {
    text += '.';
    char digits[24];
    const char* last = std::to_chars(digits, digits + sizeof digits, *scaled % divisor).ptr;
    const int n = static_cast<int>(last - digits);
    if (p.decimals) {
      text.append(static_cast<std::size_t>(std::max(p.decimals - n, 0)), '0');
      text.append(digits, static_cast<std::size_t>(n));
    }
  }
  return text;
}

}  // namespace tess
