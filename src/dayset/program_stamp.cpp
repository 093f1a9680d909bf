/*
 * Keeps dayset's date in the modification time of its own executable. StampDate reads the local
 * calendar date of that time. Restamp replaces only the year, month and day of the same
 * broken-down local time and writes it back. Both go through LocalWriteTime, which refuses
 * anything that is not a regular file.
 */
#include "dayset/program_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace tess {

namespace {

std::optional<std::tm> LocalWriteTime(const std::filesystem::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return std::nullopt;
  if (!S_ISREG(info.st_mode)) {
    // Setting errno gives Restamp's strerror a reason for a file that is not regular.
    errno = EINVAL;
    return std::nullopt;
  }
  std::tm local{};
  if (localtime_r(&info.st_mtim.tv_sec, &local) == nullptr) return std::nullopt;
  return local;
}

}  // namespace

std::optional<std::filesystem::path> OwnProgramFile() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return self;
}

std::optional<CivilDate> StampDate(const std::filesystem::path& file) {
  const auto local = LocalWriteTime(file);
  if (!local) return std::nullopt;
  return CivilDate{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

std::string Restamp(const std::filesystem::path& file, const CivilDate& date) {
  auto when = LocalWriteTime(file);
  if (!when) return std::strerror(errno);
  when->tm_year = date.year - 1900;
  when->tm_mon = date.month - 1;
  when->tm_mday = date.day;
  // With -1, mktime works out daylight saving for the new date rather than keeping the old date's
  // flag.
  when->tm_isdst = -1;
  const std::time_t seconds = std::mktime(&*when);
  if (seconds == static_cast<std::time_t>(-1)) return "the date cannot be stored";
  // UTIME_OMIT leaves the access time as it is, so only the modification time moves.
  const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
  if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) return std::strerror(errno);
  return {};
}

}  // namespace tess
