// Whole-file reads and replacing writes of DOS-named files for the file tools.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tess {

class DosFiles;

// Up to maxBytes from the start of a file, opened read-only; a missing file
// raises kind 53, a bad name kind 64.
std::string ReadFileStart(const DosFiles& files, std::string_view name, std::size_t maxBytes);
// Replaces a file with the bytes: written whole under a temporary name in the
// same folder, then renamed over the old one; on failure the old file stays
// and the host error is raised as its kind.
void ReplaceFile(const DosFiles& files, std::string_view name, std::string_view bytes);

}  // namespace tess
