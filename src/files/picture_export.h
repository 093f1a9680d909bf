// Pictures and the page grid as PNG files, and PNG files turned into pictures,
// for use outside the program.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/cga_render.h"

namespace tess {

class DosFiles;

// A file that cannot be turned into what was asked; the message says why.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A screen picture's bytes as the screen of a mode shows them, one image pixel
// a screen pixel (320 x 200 in mode 1, 640 x 200 in mode 2).
RgbImage PictureImage(const std::string& pictureFile, int mode);
// The page grid's cells in a mode: layer 0 the whole 16 x 16 grid, a layer 1-64
// its 2 x 2 block; cells without a file are paper.
RgbImage GridImage(const DosFiles& files, const std::string& drive, const std::string& base,
                   int layer, int mode);
// A PNG of the screen's size in a mode turned into a screen picture, each pixel
// taking the nearest colour of the mode.
std::string PictureFromPng(const std::filesystem::path& png, int mode);
RgbImage ReadPng(const std::filesystem::path& png);

}  // namespace tess
