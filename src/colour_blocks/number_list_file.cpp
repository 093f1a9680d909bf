/*
 * Reads and writes the number list of a block. Encode prints the count on one line, then words 0
 * ... count. Decode splits the text at blanks, commas, tabs or line ends, reads each piece as a
 * number and rebuilds the words. It refuses the whole text when any value would not round into a
 * signed 16-bit word.
 */
#include "colour_blocks/number_list_file.h"

#include <cctype>
#include <cmath>

#include "colour_blocks/block_words.h"
#include "platform/number_format.h"

namespace tess {

namespace {

constexpr char kLineEnd[] = "\r\n";

// The numbers of a text separated by blanks, commas or line ends.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> out;
  std::size_t i = 0;
  const auto separator = [](char c) {
    return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t';
  };
  while (i < text.size()) {
    while (i < text.size() && separator(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !separator(text[i])) ++i;
    if (i > start) out.push_back(NumberValue(text.substr(start, i - start)));
  }
  return out;
}

bool FitsWord(double v) {
  // The bounds make rounding land in -32768 ... 32767. NaN and infinity are refused.
  return std::isfinite(v) && v >= -32768.5 && v < 32767.5;
}

}  // namespace

NumberListFile NumberListFile::FromImage(std::span<const std::uint16_t> image, int count) {
  NumberListFile f;
  f.count = count;
  for (int i = 0; i <= count; ++i) {
    f.words.push_back(static_cast<std::int16_t>(SignedWord(image, static_cast<std::size_t>(i))));
  }
  return f;
}

std::string NumberListFile::Encode() const {
  std::string out = PrintNumber(count) + kLineEnd;
  for (const std::int16_t w : words) out += PrintNumber(w);
  return out + kLineEnd;
}

std::optional<NumberListFile> NumberListFile::Decode(std::string_view text, int maxCount) {
  const std::vector<double> n = Numbers(text);
  if (n.empty() || !FitsWord(n[0])) return std::nullopt;
  NumberListFile f;
  f.count = RoundToInt(n[0]);
  if (f.count < 0 || f.count > maxCount) return std::nullopt;
  // The count itself and words 0 ... count are needed, so a count of 3 needs 5 numbers. Extra
  // numbers are ignored.
  if (n.size() < static_cast<std::size_t>(f.count) + 2) return std::nullopt;
  for (int i = 0; i <= f.count; ++i) {
    const double v = n[static_cast<std::size_t>(i) + 1];
    if (!FitsWord(v)) return std::nullopt;
    f.words.push_back(static_cast<std::int16_t>(RoundToInt(v)));
  }
  return f;
}

}  // namespace tess
