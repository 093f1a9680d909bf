// --export, --export-grid and --import: pictures to and from PNG files, with no window.
#pragma once

#include <string>
#include <vector>

namespace tess {

// What the picture options ask; kind empty when none was given.
struct PictureTask {
  std::string kind;  // "--export", "--export-grid" or "--import"
  std::string from;
  std::string to;
};

// True when the argument is one of the picture options (each takes two values).
bool IsPictureOption(const std::string& arg);
// Runs the task in the current folder; returns the exit status (1 with a message on stderr).
int RunPictureTask(const PictureTask& task);

}  // namespace tess
