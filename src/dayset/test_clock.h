// A stand-in system clock kept in a file, for tests that run the real program.
// DAYSET_TEST_CLOCK names the file: its first word is today's date (MM-DD-YYYY);
// setting the date rewrites it, unless its second word is "locked", which refuses
// the way an unprivileged user is refused.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/clock.h"

namespace tess {

inline constexpr const char* kTestClockVariable = "DAYSET_TEST_CLOCK";

class FileClock : public Clock {
 public:
  explicit FileClock(std::filesystem::path file) : file_(std::move(file)) {}
  CivilDate Today() const override;
  void SetToday(const CivilDate& d) override;

 private:
  std::filesystem::path file_;
};

// The file clock when the test variable is set, else the host clock.
std::unique_ptr<Clock> ClockFromEnvironment();

}  // namespace tess
