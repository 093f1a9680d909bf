// Where the programs find their fixed data files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tess {

// Folder of the running executable.
std::filesystem::path ExecutableDir();
// The program's data folder: TESSARY_DATA when set, else data/ beside the executable.
std::filesystem::path DataDir();
// A fixed data file by name (case-insensitive): the current folder first, then the data folder.
std::optional<std::filesystem::path> FindDataFile(std::string_view name);

}  // namespace tess
