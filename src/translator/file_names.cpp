/*
 * Fills in the drive and extension of the two file names a conversion asks for, and lays out the
 * names found on a drive for display.
 */
#include "translator/file_names.h"

namespace tess {

namespace {

std::string_view InputExtension(Direction d) {
  return d == Direction::kToText ? ".mcr" : ".txt";
}
std::string_view OutputExtension(Direction d) {
  return d == Direction::kToText ? ".txt" : ".mcr";
}

bool HasDot(std::string_view name) {
  return name.find('.') != std::string_view::npos;
}

std::string WithDriveAndExtension(std::string name, bool hadDot, std::string_view drive,
                                  std::string_view extension) {
  // A name with any colon is taken as already naming its drive, and a name with no dot gets the
  // extension for its side.
  if (name.find(':') == std::string::npos) name.insert(0, drive);
  if (!hadDot) name += extension;
  return name;
}

}  // namespace

ConversionNames CompleteNames(Direction direction, std::string_view input, std::string_view output,
                              std::string_view defaultDrive) {
  const bool inputDot = HasDot(input);
  bool outputDot = HasDot(output);
  std::string outputName(output);
  // An empty output takes the input's base name and always gets the output extension. For example,
  // kToText with input "DEMO", output "" and drive "B:" gives "B:DEMO.mcr" and "B:DEMO.txt".
  if (outputName.empty()) {
    outputName = std::string(input.substr(0, input.find('.')));
    outputDot = false;
  }
  return {
      WithDriveAndExtension(std::string(input), inputDot, defaultDrive, InputExtension(direction)),
      WithDriveAndExtension(outputName, outputDot, defaultDrive, OutputExtension(direction))};
}

std::string ListingPattern(Direction direction, char letter) {
  return std::string(1, letter) + ":*" + std::string(InputExtension(direction));
}

std::vector<std::string> ListingLines(const std::vector<std::string>& names) {
  constexpr std::size_t kPerLine = 6;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const std::size_t dot = name.find('.');
    std::string entry = name.substr(0, dot);
    // resize also cuts a base longer than 8 characters. For example, "AB.MCR" becomes "AB
    // .MCR ", which fills 13 columns.
    entry.resize(8, ' ');
    entry += dot == std::string::npos ? " " : name.substr(dot);
    entry.resize(13, ' ');
    if (i % kPerLine == 0) lines.emplace_back();
    lines.back() += entry;
  }
  // Trailing padding is trimmed from each line, so each line ends at its last visible character.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

}  // namespace tess
