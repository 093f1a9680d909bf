// The pattern sheet and the sample strip: memory-image files holding a block
// image, read into a word buffer of fixed capacity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

class DosFiles;

// The block image held in the bytes of a memory-image file, or none when the
// bytes are not one (first byte not 253, data shorter than the header says, or
// more than capacityBytes of data). Words past the data keep no stale values.
std::optional<std::vector<std::uint16_t>> DecodePatternImage(std::string_view fileBytes,
                                                             std::size_t capacityBytes);

// Reads a pattern file: a DOS name on the drives, or, for a name without a
// drive, the program's data file of that name. None when it is missing or bad.
std::optional<std::vector<std::uint16_t>> ReadPatternFile(DosFiles& files, const std::string& name,
                                                          std::size_t capacityBytes);

}  // namespace tess
