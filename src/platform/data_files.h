// Where the programs find their fixed data files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tess {

// Folder of the running executable.
std::filesystem::path ExecutableDir();
// The program's data folder: TESSARY_DATA when set, else data/ beside the executable
// (a build), else the installed share/tessary found from the executable's folder.
std::filesystem::path DataDir();
// A file of the data folder by name (case-insensitive).
std::optional<std::filesystem::path> FindInDataDir(std::string_view name);
// A fixed data file by name (case-insensitive): the current folder first, then the data folder.
std::optional<std::filesystem::path> FindDataFile(std::string_view name);

}  // namespace tess
