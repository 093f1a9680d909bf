// The program file that carries the kept date as its last-write date.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace tess {

// The running executable's own file.
std::optional<std::filesystem::path> OwnProgramFile();

// The local date of the file's last write; none when the file cannot be examined.
std::optional<CivilDate> StampDate(const std::filesystem::path& file);

// Moves the file's last-write time to the given date, keeping its time of day;
// empty on success, else the reason.
std::string Restamp(const std::filesystem::path& file, const CivilDate& date);

}  // namespace tess
