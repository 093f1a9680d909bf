// Completing the two file names of a conversion, and the drive listing layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tess {

enum class Direction { kToText, kToMacro };

struct ConversionNames {
  std::string inputName;
  std::string outputName;
};

ConversionNames CompleteNames(Direction direction, std::string_view input, std::string_view output,
                              std::string_view defaultDrive);

// The listing pattern for a drive letter: "A:*.mcr" or "A:*.txt".
std::string ListingPattern(Direction direction, char letter);

// Names as "NAME.EXT", laid out six to a line, 13 columns apiece, base name padded to 8.
std::vector<std::string> ListingLines(const std::vector<std::string>& names);

}  // namespace tess
