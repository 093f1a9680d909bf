#include "dayset/dayset.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>

#include "dayset/date_rules.h"
#include "dayset/program_stamp.h"
#include "dayset/test_clock.h"
#include "platform/errors.h"

namespace tess {

namespace {

bool SameDate(const CivilDate& a, const CivilDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Asks until the answer makes a valid date; none at the end of input.
std::optional<CivilDate> AskNewDate(DaysetIo& io, const CivilDate& shownDate) {
  for (;;) {
    io.out << "Enter new date: " << std::flush;
    std::string answer;
    if (!std::getline(io.in, answer)) {
      io.out << "\n";
      return std::nullopt;
    }
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    if (io.echoAnswers) io.out << answer << "\n";
    if (const auto date = AnswerDate(answer, shownDate)) return date;
    io.out << "Invalid date\n";
  }
}

// A clock that already shows the date needs no setting, and so no privilege;
// false when the clock refused.
bool SetClock(Clock& clock, const CivilDate& date) {
  if (SameDate(clock.Today(), date)) return true;
  try {
    clock.SetToday(date);
  } catch (const DosError&) {
    return false;
  }
  return true;
}

bool OwnedByUser(const std::filesystem::path& file) {
  struct stat info {};
  return stat(file.c_str(), &info) != 0 || info.st_uid == geteuid();
}

// The clock refused: why, whether the date is kept, and how to allow it.
void ReportNoRight(DaysetIo& io, const std::filesystem::path& ownFile, bool kept) {
  io.err << "Cannot set the system date: this needs root or the CAP_SYS_TIME capability"
         << (kept ? "; the date is kept for the next run" : "")
         << " (to set it, run dayset with sudo, or give it the capability once: sudo setcap "
            "cap_sys_time+ep "
         << ownFile.string() << ")\n";
}

}  // namespace

int RunDayset(DaysetIo& io, Clock& clock, const std::filesystem::path& ownFile) {
  io.out << "DAYSET\n\n";
  const auto stamp = StampDate(ownFile);
  if (!stamp) {
    io.err << ownFile.string() << " not found\n";
    return kDaysetFailed;
  }
  const CivilDate shownDate = ChooseShownDate(clock.Today(), *stamp);
  io.out << "Current date is: " << FileDateText(PackDosDate(shownDate)) << "\n";
  const auto date = AskNewDate(io, shownDate);
  if (!date) {
    io.err << "No date entered; nothing changed\n";
    return kDaysetFailed;
  }
  const bool clockSet = SetClock(clock, *date);
  // Only a stamp that took says that the date is kept.
  if (const std::string reason = Restamp(ownFile, *date); !reason.empty()) {
    if (!clockSet) ReportNoRight(io, ownFile, false);
    io.err << "Cannot keep the date in " << ownFile.string() << ": " << reason << "\n";
    if (!OwnedByUser(ownFile)) {
      io.err << "The date is kept on dayset's own program file, which must be yours: copy it "
                "to a folder of your own (cp "
             << ownFile.string() << " ~/.local/bin/) and run that copy\n";
    }
    return kDaysetFailed;
  }
  if (clockSet) return kDaysetDone;
  ReportNoRight(io, ownFile, true);
  return kDaysetKeptOnly;
}

int DaysetMain() {
  DaysetIo io{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 1};
  const auto clock = ClockFromEnvironment();
  const auto own = OwnProgramFile();
  return RunDayset(io, *clock, own ? *own : std::filesystem::path("DAYSET.EXE"));
}

}  // namespace tess
