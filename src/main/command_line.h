// What tessary is asked to do by its command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "picture_tools.h"
#include "platform/picture_scale.h"

namespace tess {

struct Options {
  bool headless = false;
  bool hold = false;  // headless: a used-up key file waits for SIGTERM/SIGINT
  bool showHelp = false;
  bool showVersion = false;
  std::optional<std::filesystem::path> keys;
  std::optional<std::filesystem::path> snapshot;
  std::optional<std::filesystem::path> png;
  PictureShape windowShape = PictureShape::kMonitor;
  bool fullScreen = false;
  int windowWidth = 0;  // 0 = as large as fits comfortably on the desktop
  int windowHeight = 0;
  bool pngAtMonitorShape = false;  // PNG files at 640 x 480 instead of 640 x 200
  std::string macro;
  PictureTask picture;  // --export, --export-grid or --import: no program run
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line naming what was wrong; empty when all was understood
};

// Reads the arguments after the program name; the environment gives the defaults
// that an option may override (TESSARY_SQUARE_PIXELS, TESSARY_PNG_ASPECT).
ParsedOptions ParseCommandLine(int argc, char** argv);

// The --help text: usage, every option and every environment variable.
extern const char kTessaryHelp[];

}  // namespace tess
