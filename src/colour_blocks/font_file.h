// The font file: 250-byte records, the glyph of character c in record c - 32
// (words of its image, low byte first, blank-filled), the spacing text in record 95.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tess {

inline constexpr int kFontRecordBytes = 250;
inline constexpr int kSpacingRecord = 95;  // the place of code 127
inline constexpr int kMostGlyphWords = 125;

// Record number of a character code, or 0 for the blank and codes without a glyph.
int GlyphRecordOf(int code);

// The record of a glyph: words 0 ... ImageWords (at most 125) of the image.
std::string EncodeGlyphRecord(std::span<const std::uint16_t> image);
// How many words a record gives back: one more than the position (from 1) of its
// first run of six blanks, 123 when it has none, never more than the record holds.
int GlyphWordCount(std::string_view record);
// Copies the record's words into the image from word 0 on; later words keep their values.
int DecodeGlyphRecord(std::string_view record, std::span<std::uint16_t> image);

struct Spacing {
  double wordSpace = 0;  // half pixels of mode 1
  double charSpace = 0;
};
std::string EncodeSpacingRecord(std::string_view wordSpace, std::string_view charSpace);
Spacing DecodeSpacingRecord(std::string_view record);

// Spacing in pixels of a screen mode: the word space rounded, 10 and 3 when it comes out 0.
struct PixelSpacing {
  int wordSpace = 10;
  double charSpace = 3;
};
PixelSpacing SpacingInPixels(const Spacing& s, int screenMode);

// A record of the font file's bytes (a short or missing record reads as zero bytes).
std::string FontRecord(std::string_view fileBytes, int record);
// The file's bytes with one record replaced, the file lengthened with zero bytes as needed.
std::string WithFontRecord(std::string fileBytes, int record, std::string_view data);

}  // namespace tess
