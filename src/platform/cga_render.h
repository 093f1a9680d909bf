// What the monitor shows: video memory seen through the adapter registers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/display.h"

namespace tess {

// 640 x 200 picture, 0xRRGGBB a pixel (the monitor's 4:3 shape is the viewer's job).
struct RgbImage {
  int width = 640;
  int height = 200;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(640 * 200, 0);
};

// The 16 colours of the RGBI monitor.
std::uint32_t CgaColour(int index);
// Colour of the border around the picture (black while the video is off).
std::uint32_t BorderColour(const AdapterRegisters& registers);
// Renders graphics and text modes by the mode-control, colour-select and
// horizontal-position registers; blink = the text cursor's blink phase.
RgbImage RenderScreen(const Display& display, bool blinkOn = true);
// Writes a PNG file; raises a DosError when it cannot be written.
void WritePng(const std::filesystem::path& path, const RgbImage& image);

}  // namespace tess
