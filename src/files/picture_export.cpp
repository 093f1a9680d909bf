/*
 * Converts between the program's picture files and RGB images. PictureImage decodes a full-screen
 * memory image, GridImage assembles page-grid cell files into one image, and PictureFromPng maps a
 * PNG onto a screen picture. All three take their colours from Palette, which sets the mode on a
 * scratch Display and reads back what RenderScreen shows, so the exported colours match the
 * display. PackedPixel unpacks both screen rows and cell rows: 1 bit per pixel in two-colour mode,
 * and 2 bits in any other mode.
 */
#include "files/picture_export.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "files/file_io.h"
#include "files/page_grid.h"
#include "files/picture_files.h"
#include "platform/display.h"
#include "platform/memory_image.h"
#include "platform/video_memory.h"

namespace tess {

namespace {

constexpr int kScreenRows = 200;
constexpr int kCellRows = 96;
constexpr int kCellBits = 320;

int ScreenWidth(int mode) {
  // Only two-colour mode is 640 wide; every other mode is taken as 320.
  return mode == kTwoColourMode ? 640 : 320;
}

// The colours of a mode as the adapter shows them after the mode is set.
std::vector<std::uint32_t> Palette(int mode) {
  VideoMemory video;
  Display display(video);
  display.SetScreenMode(mode);
  const int colours = mode == kTwoColourMode ? 2 : 4;
  for (int c = 0; c < colours; ++c) display.PlotPoint(c * 8, 0, c);
  const RgbImage shown = RenderScreen(display);
  // Each pixel spans 640 / width rendered dots. So colour 3 of a 320-wide mode was plotted at x =
  // 24 and is read at dot 3 × 8 × 2 = 48.
  const int dotsPerPixel = 640 / ScreenWidth(mode);
  std::vector<std::uint32_t> palette;
  for (int c = 0; c < colours; ++c) palette.push_back(shown.pixels[c * 8 * dotsPerPixel]);
  return palette;
}

int Nearest(const std::vector<std::uint32_t>& palette, std::uint32_t rgb) {
  auto channel = [](std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
  int best = 0;
  // The distance is the squared RGB difference. Because the comparison is strict, a tie keeps the
  // lower palette index.
  long bestDistance = std::numeric_limits<long>::max();
  for (std::size_t c = 0; c < palette.size(); ++c) {
    long d = 0;
    for (int shift : {16, 8, 0}) {
      const long diff = channel(palette[c], shift) - channel(rgb, shift);
      d += diff * diff;
    }
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(c);
    }
  }
  return best;
}

// The pixel colour of a row of packed bits (2 bits a pixel in mode 1, 1 in mode 2).
int PackedPixel(const std::string& rowBytes, int mode, int x) {
  // Pixels run from the most significant bits down. For example, x = 5 in four-colour mode reads
  // byte 1 shifted right by 2 × (3 − 1) = 4.
  const auto b = static_cast<std::uint8_t>(
      rowBytes[static_cast<std::size_t>(mode == kTwoColourMode ? x / 8 : x / 4)]);
  return mode == kTwoColourMode ? (b >> (7 - x % 8)) & 1 : (b >> (2 * (3 - x % 4))) & 3;
}

void DrawCell(RgbImage& image, const std::string& cell, int mode, int left, int top,
              const std::vector<std::uint32_t>& palette) {
  const int rowBytes = kCellBits / 8;
  // Each cell row is 40 bytes, giving 320 pixels in two-colour mode or 160 in four-colour mode.
  // Rows start after the 4-byte width-and-rows header.
  const int pixels = kCellBits / (mode == kTwoColourMode ? 1 : 2);
  for (int y = 0; y < kCellRows; ++y) {
    const std::string row = cell.substr(4 + static_cast<std::size_t>(y * rowBytes), rowBytes);
    for (int x = 0; x < pixels; ++x) {
      image.pixels[static_cast<std::size_t>((top + y) * image.width + left + x)] =
          palette[static_cast<std::size_t>(PackedPixel(row, mode, x))];
    }
  }
}

}  // namespace

RgbImage PictureImage(const std::string& pictureFile, int mode) {
  const auto header = ParseImageHeader(pictureFile);
  // Only a full-screen image at the video segment with offset 0 and length kVideoBytes is
  // accepted, and the file must hold all those bytes after the header.
  if (!header || header->segment != kVideoSegment || header->offset != 0 ||
      header->length != kVideoBytes || pictureFile.size() < kImageHeaderBytes + kVideoBytes) {
    throw ExportError("not a screen picture of this program");
  }
  const std::string memory = pictureFile.substr(kImageHeaderBytes, kVideoBytes);
  const std::vector<std::uint32_t> palette = Palette(mode);
  RgbImage image;
  image.width = ScreenWidth(mode);
  image.height = kScreenRows;
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), palette[0]);
  for (int y = 0; y < kScreenRows; ++y) {
    // Rows are located through RowOffset, not read as consecutive blocks.
    const std::string row = memory.substr(RowOffset(y), kBytesPerRow);
    for (int x = 0; x < image.width; ++x) {
      image.pixels[static_cast<std::size_t>(y * image.width + x)] =
          palette[static_cast<std::size_t>(PackedPixel(row, mode, x))];
    }
  }
  return image;
}

RgbImage GridImage(const DosFiles& files, const std::string& drive, const std::string& base,
                   int layer, int mode) {
  // Layer 0 exports grid cells 0-15 in both directions from (0,0), while any other layer exports
  // its 2 x 2 block. In four-colour mode a layer gives 2 × 160 by 2 × 96 = 320 x 192 pixels.
  const GridCell first = layer == 0 ? GridCell{} : LayerBlock(layer);
  const int cells = layer == 0 ? kGridSize : 2;
  const int cellWidth = kCellBits / (mode == kTwoColourMode ? 1 : 2);
  const std::vector<std::uint32_t> palette = Palette(mode);
  RgbImage image;
  image.width = cells * cellWidth;
  image.height = cells * kCellRows;
  // Cells that are missing or too short are skipped and stay filled with palette colour 0.
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), palette[0]);
  for (int r = 0; r < cells; ++r) {
    for (int c = 0; c < cells; ++c) {
      const std::string name = CellFileName(drive, base, {first.row + r, first.col + c});
      if (!files.Exists(name)) continue;
      // Only the header and one cell's bytes are read, so anything longer in the file is ignored.
      const std::string bytes = ReadFileStart(files, name, kImageHeaderBytes + kCellBytes);
      const auto header = ParseImageHeader(bytes);
      if (!header || bytes.size() < kImageHeaderBytes + kCellBytes) continue;  // damaged: paper
      DrawCell(image, bytes.substr(kImageHeaderBytes), mode, c * cellWidth, r * kCellRows, palette);
    }
  }
  return image;
}

RgbImage ReadPng(const std::filesystem::path& png) {
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  // This uses libpng's simplified API, which puts its failure text in in.message.
  if (!png_image_begin_read_from_file(&in, png.c_str())) {
    throw ExportError(png.string() + ": " + in.message);
  }
  // Asking for PNG_FORMAT_RGB makes libpng convert any input to 8-bit RGB, so the buffer is 3
  // bytes per pixel, and a row stride of 0 means rows are packed.
  in.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(in));
  if (!png_image_finish_read(&in, nullptr, rgb.data(), 0, nullptr)) {
    throw ExportError(png.string() + ": " + in.message);
  }
  RgbImage image;
  image.width = static_cast<int>(in.width);
  image.height = static_cast<int>(in.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // Each pixel is packed as 0xRRGGBB, the same layout that Nearest splits by shifts of 16, 8 and
    // 0.
    image.pixels[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
  }
  return image;
}

std::string PictureFromPng(const std::filesystem::path& png, int mode) {
  const RgbImage image = ReadPng(png);
  const int width = ScreenWidth(mode);
  // There is no scaling, so the PNG must match the mode's screen size exactly.
  if (image.width != width || image.height != kScreenRows) {
    throw ExportError(png.string() + " is " + std::to_string(image.width) + " x " +
                      std::to_string(image.height) + " pixels; a picture of mode " +
                      std::to_string(mode) + " needs " + std::to_string(width) + " x 200");
  }
  const std::vector<std::uint32_t> palette = Palette(mode);
  VideoMemory video;
  for (int y = 0; y < kScreenRows; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each source pixel becomes the palette index nearest to its colour.
      video.SetPixel(mode, x, y,
                     Nearest(palette, image.pixels[static_cast<std::size_t>(y * width + x)]));
    }
  }
  MemoryImage picture;
  picture.data.assign(video.bytes().begin(), video.bytes().end());
  return EncodeMemoryImage(picture);
}

}  // namespace tess
