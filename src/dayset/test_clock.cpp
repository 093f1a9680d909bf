/*
 * A Clock kept in a file for tests. Today parses the file's first word and falls back to a default
 * CivilDate when that word does not parse. SetToday throws kWriteProtected when the second word is
 * "locked"; otherwise it rewrites the file with the new date alone.
 */
#include "dayset/test_clock.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/errors.h"

namespace tess {

CivilDate FileClock::Today() const {
  std::ifstream file(file_);
  std::string date;
  file >> date;
  const auto parsed = ParseDosDate(date);
  return parsed ? *parsed : CivilDate{};
}

void FileClock::SetToday(const CivilDate& d) {
  std::string today;
  std::string lock;
  {
    std::ifstream file(file_);
    file >> today >> lock;
  }
  if (lock == "locked") throw DosError(ErrorKind::kWriteProtected);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
  std::ofstream(file_) << buf << "\n";
}

std::unique_ptr<Clock> ClockFromEnvironment() {
  // An empty variable counts as unset.
  if (const char* file = std::getenv(kTestClockVariable); file && *file) {
    return std::make_unique<FileClock>(file);
  }
  return std::make_unique<Clock>();
}

}  // namespace tess
