// Reading a screen snapshot written by --snapshot.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"
#include "platform/display.h"
#include "platform/memory_image.h"
#include "platform/video_memory.h"

namespace e2e {

class Snapshot {
 public:
  explicit Snapshot(const std::string& fileBytes) : image_(tess::DecodeMemoryImage(fileBytes)) {}
  const tess::MemoryImage& image() const { return image_; }
  const std::string& bytes() const { return image_.data; }

  int Pixel(int mode, int x, int y) const {
    const auto row = tess::RowOffset(y);
    const auto b = static_cast<unsigned char>(image_.data[row + (mode == 2 ? x / 8 : x / 4)]);
    return mode == 2 ? (b >> (7 - x % 8)) & 1 : (b >> (2 * (3 - x % 4))) & 3;
  }

  // The character shown at a text cell of a graphics mode, or '?' when no glyph fits.
  char CharAt(int mode, int row, int col) const {
    const auto& glyphs = tess::PcGlyphs();
    for (int c = 32; c < 256; ++c) {
      bool same = true;
      for (int line = 0; line < 8 && same; ++line) {
        same = CellByte(mode, row, col, line) == glyphs[c * 8 + line];
      }
      if (same) return static_cast<char>(c);
    }
    return '?';
  }

  std::string Text(int mode, int row, int col, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) s += CharAt(mode, row, col + i);
    return s;
  }

 private:
  // The 8 glyph dots of a cell line: any non-zero pixel counts as a dot.
  unsigned CellByte(int mode, int row, int col, int line) const {
    const int y = (row - 1) * 8 + line;
    unsigned bits = 0;
    for (int dot = 0; dot < 8; ++dot) {
      bits = (bits << 1) | (Pixel(mode, (col - 1) * 8 + dot, y) != 0 ? 1u : 0u);
    }
    return bits;
  }

  tess::MemoryImage image_;
};

// Runs tessary headless in a folder (also its drive B:) with a configuration (none when
// empty) and a key file; expects it to end on the used-up key file and returns its snapshot.
inline Snapshot RunToSnapshot(const ScratchDir& dir, const std::string& config,
                              const std::string& keyFile) {
  if (!config.empty()) WriteFile(dir / "TESSARY.CFG", config);
  WriteFile(dir / "keys.mcr", keyFile);
  EXPECT_EQ(
      Run(dir.path(), "tessary", {"--headless", "--keys", "keys.mcr", "--snapshot", "shot.pic"},
          {{"TESSARY_DRIVE_B", dir.path().string()}}),
      3);
  return Snapshot(ReadFile(dir / "shot.pic"));
}

}  // namespace e2e
