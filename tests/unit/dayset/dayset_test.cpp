/*
 * Runs RunDayset against a fake clock and a temporary program file whose modification date keeps
 * the last chosen date. From these cases, it offers the later of the clock date and the file date
 * and asks for a new date until an answer parses. It sets the clock only when the clock differs,
 * then restamps the file. The result code tells whether both were done, only the file date was
 * kept, or nothing could be kept.
 */
#include "dayset/dayset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "dayset/date_rules.h"
#include "dayset/program_stamp.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

std::string DateTextOf(const CivilDate& d) {
  return FileDateText(PackDosDate(d));
}

// Records each accepted date and refuses with a write-protect error when permitted is false.
class FakeClock : public Clock {
 public:
  CivilDate today{1980, 1, 1};
  bool permitted = true;
  std::vector<CivilDate> set;
  std::function<void()> onSet;  // runs at every attempt
  CivilDate Today() const override { return today; }
  void SetToday(const CivilDate& d) override {
    if (onSet) onSet();
    if (!permitted) throw DosError(ErrorKind::kWriteProtected);
    set.push_back(d);
    today = d;
  }
};

class Dayset : public testing::Test {
 protected:
  // Every test starts with a fresh folder holding a small program file to carry the stamp.
  void SetUp() override {
    temp.emplace("tess-dayset");
    dir = temp->path();
    program = dir / "dayset";
    std::ofstream(program) << "program bytes";
  }
  // Each Run reads its answers line by line from the given text, while out and err keep gathering
  // across runs.
  int Run(const std::string& answers) {
    std::istringstream in(answers);
    DaysetIo io{in, out, err, true};
    return RunDayset(io, clock, program);
  }
  std::optional<tess::test::TempDir> temp;
  fs::path dir;
  fs::path program;
  FakeClock clock;
  std::ostringstream out;
  std::ostringstream err;
};

// The clock, at 1980, is earlier than the stamp, so 1987 is offered and Enter sets the clock to
// it.
TEST_F(Dayset, EnterKeepsTheFileDateAndSetsTheClockToIt) {
  ASSERT_EQ(Restamp(program, {1987, 3, 10}), "");
  EXPECT_EQ(Run("\n"), kDaysetDone);
  EXPECT_EQ(out.str(), "DAYSET\n\nCurrent date is: 03-10-1987\nEnter new date: \n");
  ASSERT_EQ(clock.set.size(), 1u);
  EXPECT_EQ(DateTextOf(clock.set[0]), "03-10-1987");
  EXPECT_EQ(DateTextOf(*StampDate(program)), "03-10-1987");
}

// The bad answer prints Invalid date and asks again; 15 then takes March 1987 from the shown date.
TEST_F(Dayset, InvalidDatesAskAgainWithoutTheDateLine) {
  ASSERT_EQ(Restamp(program, {1987, 3, 10}), "");
  clock.today = {1987, 3, 12};
  EXPECT_EQ(Run("13-45-87\n15\n"), kDaysetDone);
  EXPECT_EQ(out.str(),
            "DAYSET\n\nCurrent date is: 03-12-1987\nEnter new date: 13-45-87\nInvalid date\n"
            "Enter new date: 15\n");
  EXPECT_EQ(DateTextOf(clock.today), "03-15-1987");
  EXPECT_EQ(DateTextOf(*StampDate(program)), "03-15-1987");
}

// A refused clock still restamps the file and returns kDaysetKeptOnly with a one-line message.
TEST_F(Dayset, WithoutTheRightTheDateIsStillKept) {
  ASSERT_EQ(Restamp(program, {2024, 6, 1}), "");
  clock.today = {2024, 5, 1};
  clock.permitted = false;
  EXPECT_EQ(Run("6/30\n"), kDaysetKeptOnly);
  const std::string message = err.str();
  EXPECT_EQ(message.rfind("Cannot set the system date: ", 0), 0u);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  EXPECT_EQ(DateTextOf(*StampDate(program)), "06-30-2024");
}

// Deleting the program during the clock attempt makes the restamp fail, which shows the clock is
// tried before the file is stamped.
TEST_F(Dayset, AFailedStampNeverClaimsTheDateIsKept) {
  ASSERT_EQ(Restamp(program, {2024, 6, 1}), "");
  clock.today = {2024, 5, 1};
  clock.permitted = false;
  clock.onSet = [&] { fs::remove(program); };
  EXPECT_EQ(Run("\n"), kDaysetFailed);
  EXPECT_EQ(err.str().find("kept for the next run"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("Cannot keep the date in "), std::string::npos);
}

TEST_F(Dayset, OffersOnlyDatesItAccepts) {
  ASSERT_EQ(Restamp(program, {2107, 12, 31}), "");
  clock.today = {2024, 5, 1};
  EXPECT_EQ(Run("\n"), kDaysetDone);
  EXPECT_EQ(out.str(), "DAYSET\n\nCurrent date is: 12-31-2099\nEnter new date: \n");
  EXPECT_EQ(DateTextOf(clock.today), "12-31-2099");
}

// The clock, at 04-01-2001, is later than the 1999 stamp and already shows the offered date.
TEST_F(Dayset, LaterClockIsOfferedAcrossTheCentury) {
  ASSERT_EQ(Restamp(program, {1999, 3, 10}), "");
  clock.today = {2001, 4, 1};
  EXPECT_EQ(Run("\n"), kDaysetDone);
  EXPECT_TRUE(clock.set.empty());  // the clock already shows the offered date
  EXPECT_EQ(DateTextOf(*StampDate(program)), "04-01-2001");
}

TEST_F(Dayset, AClockThatShowsTheDateNeedsNoSetting) {
  ASSERT_EQ(Restamp(program, {2024, 6, 1}), "");
  clock.today = {2024, 6, 2};
  clock.permitted = false;
  EXPECT_EQ(Run("\n"), kDaysetDone);
  EXPECT_TRUE(clock.set.empty());
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(DateTextOf(*StampDate(program)), "06-02-2024");
}

// Input that ends at the prompt leaves both the stamp time and the clock untouched.
TEST_F(Dayset, FailuresSayWhatWasNotDone) {
  ASSERT_EQ(Restamp(program, {2024, 6, 1}), "");
  const auto before = fs::last_write_time(program);
  EXPECT_EQ(Run(""), kDaysetFailed);  // end of input at the prompt
  EXPECT_EQ(err.str(), "No date entered; nothing changed\n");
  EXPECT_EQ(fs::last_write_time(program), before);
  EXPECT_TRUE(clock.set.empty());

  program = dir / "missing";
  err.str("");
  EXPECT_EQ(Run("\n"), kDaysetFailed);
  EXPECT_EQ(err.str(), program.string() + " not found\n");
}

TEST(ProgramStamp, RestampKeepsTheTimeOfDay) {
  const tess::test::TempDir temp("tess-program-stamp");
  const fs::path dir = temp.path();
  const fs::path file = dir / "stamp_time";
  std::ofstream(file) << "x";
  const auto before = fs::last_write_time(file);
  ASSERT_EQ(Restamp(file, {1999, 12, 31}), "");
  const auto after = fs::last_write_time(file);
  const auto seconds = [](fs::file_time_type t) {
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
  };
  // Whole days apart (an hour either way for a change of summer time).
  const long long diff = (seconds(before) - seconds(after)) % 86400;
  // 82800 is 86400 - 3600, a day less an hour, the other remainder an hour's shift can leave.
  EXPECT_TRUE(diff == 0 || std::abs(diff) == 3600 || std::abs(diff) == 82800) << diff;
  EXPECT_EQ(DateTextOf(*StampDate(file)), "12-31-1999");
  EXPECT_NE(Restamp(dir / "no_such_file", {1999, 1, 1}), "");
}

}  // namespace
}  // namespace tess
