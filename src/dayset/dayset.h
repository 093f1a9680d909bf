// The dayset program: offer the kept date, take a new one, set it and keep it.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "platform/clock.h"

namespace tess {

struct DaysetIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;         // one line for each thing that could not be done
  bool echoAnswers = false;  // input is not a terminal: show the answer after the prompt
};

// Exit statuses: 0 date set and kept; 2 kept for the next run, but the system date
// could not be set; 1 nothing kept (own file missing or not restamped, no answer).
inline constexpr int kDaysetDone = 0;
inline constexpr int kDaysetFailed = 1;
inline constexpr int kDaysetKeptOnly = 2;

int RunDayset(DaysetIo& io, Clock& clock, const std::filesystem::path& ownFile);

// The whole program on the process's console, clock and own executable file.
int DaysetMain();

}  // namespace tess
