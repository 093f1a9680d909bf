/*
 * Turns font-file records to and from their contents. A glyph record holds the words of a block
 * image, low byte first, filled with blanks to 250 bytes. The spacing record holds "word,char"
 * text. Whole records are read from or written into a file's bytes by record number, counting from
 * 1.
 */
#include "colour_blocks/font_file.h"

#include <algorithm>

#include "colour_blocks/block_words.h"
#include "platform/number_format.h"

namespace tess {

namespace {

constexpr char kSixBlanks[] = "      ";
constexpr int kWordsWithoutBlanks = 123;

std::string Padded(std::string text) {
  text.resize(kFontRecordBytes, ' ');
  return text;
}

}  // namespace

int GlyphRecordOf(int code) {
  // For example, 'A' (65) has record 33, while the blank, 127 and codes above 255 have 0.
  if (code <= 32 || code > 255 || code == 127) return 0;
  return code - 32;
}

std::string EncodeGlyphRecord(std::span<const std::uint16_t> image) {
  // Words 0 ... last are written. With last = 125 that makes 126 words or 252 bytes, which the
  // substr below cuts to 250.
  const int last = std::min(ImageWords(image), kMostGlyphWords);
  std::string text;
  for (int i = 0; i <= last; ++i) {
    const auto w = static_cast<std::uint16_t>(SignedWord(image, static_cast<std::size_t>(i)));
    text.push_back(static_cast<char>(w & 0xFF));
    text.push_back(static_cast<char>(w >> 8));
  }
  return Padded(text.substr(0, kFontRecordBytes));
}

int GlyphWordCount(std::string_view record) {
  const std::size_t at = record.find(kSixBlanks);
  // at is counted from 0. Blanks found at byte 20 give 22 words.
  const int n = at == std::string_view::npos ? kWordsWithoutBlanks : static_cast<int>(at) + 2;
  return std::min({n, kMostGlyphWords, static_cast<int>(record.size() / 2)});
}

int DecodeGlyphRecord(std::string_view record, std::span<std::uint16_t> image) {
  const int n = std::min(GlyphWordCount(record), static_cast<int>(image.size()));
  for (int i = 0; i < n; ++i) {
    const auto lo = static_cast<unsigned char>(record[2 * static_cast<std::size_t>(i)]);
    const auto hi = static_cast<unsigned char>(record[2 * static_cast<std::size_t>(i) + 1]);
    image[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(lo | (hi << 8));
  }
  return n;
}

std::string EncodeSpacingRecord(std::string_view wordSpace, std::string_view charSpace) {
  return Padded(std::string(wordSpace) + "," + std::string(charSpace));
}

Spacing DecodeSpacingRecord(std::string_view record) {
  Spacing s;
  s.wordSpace = NumberValue(record);
  const std::size_t comma = record.find(',');
  // Without a comma charSpace stays 0.
  if (comma != std::string_view::npos) s.charSpace = NumberValue(record.substr(comma + 1));
  return s;
}

PixelSpacing SpacingInPixels(const Spacing& s, int screenMode) {
  PixelSpacing p;
  // Spacing is kept in half pixels of mode 1. A word space of 20 gives 10 pixels in mode 1 and 20
  // in mode 2. The char space is not rounded.
  const int word = RoundToInt(s.wordSpace * screenMode * 0.5);
  if (word == 0) return p;
  p.wordSpace = word;
  p.charSpace = s.charSpace * screenMode * 0.5;
  return p;
}

std::string FontRecord(std::string_view fileBytes, int record) {
  std::string out(kFontRecordBytes, '\0');
  // A record below 1, or one starting past the end of the file, reads as 250 zero bytes. A short
  // last record is filled with zeros.
  if (record < 1) return out;
  const std::size_t from = static_cast<std::size_t>(record - 1) * kFontRecordBytes;
  if (from >= fileBytes.size()) return out;
  const std::string_view part = fileBytes.substr(from, kFontRecordBytes);
  std::copy(part.begin(), part.end(), out.begin());
  return out;
}

std::string WithFontRecord(std::string fileBytes, int record, std::string_view data) {
  // record must be at least 1. The data is cut to 250 bytes and filled with blanks, while any gap
  // before it is filled with zero bytes.
  const std::size_t from = static_cast<std::size_t>(record - 1) * kFontRecordBytes;
  if (fileBytes.size() < from + kFontRecordBytes) fileBytes.resize(from + kFontRecordBytes, '\0');
  fileBytes.replace(from, kFontRecordBytes, Padded(std::string(data.substr(0, kFontRecordBytes))));
  return fileBytes;
}

}  // namespace tess
