// The real dayset, run from a copy of its file, with the stand-in clock file.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <ctime>

#include "e2e_util.h"

namespace {

namespace fs = std::filesystem;

// Gives a file's modification time as MM-DD-YYYY in local time, the form dayset prints, or
// "missing" when stat fails; 16 bytes hold the ten characters and the terminating NUL.
std::string StampOf(const fs::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return "missing";
  std::tm local{};
  localtime_r(&info.st_mtim.tv_sec, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

// A copy of dayset in its own folder, stamped with a kept date, and a clock file.
class DaysetE2E : public testing::Test {
 protected:
  // Each test gets its own copy in dir/bin and a separate working folder dir/elsewhere, so the
  // copy's stamp can be changed freely.
  void SetUp() override {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "elsewhere");
    program = dir / "bin" / "dayset";
    fs::copy_file(fs::path(TESS_BIN_DIR) / "dayset", program);
  }
  void Keep(const std::string& isoDate) {
    const std::string cmd =
        "touch -m -d " + e2e::Quote(isoDate + " 10:30") + " " + e2e::Quote(program.string());
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  // Runs from another folder: the program must find its own file.
  int Run(const std::string& clock, const std::string& answers, std::string* shown) {
    // Clock and answers are rewritten before each run; the answers feed standard input, and
    // standard output and error are merged into "shown" in the order they are written.
    e2e::WriteFile(dir / "clock", clock);
    e2e::WriteFile(dir / "answers", answers);
    const std::string cmd = "cd " + e2e::Quote((dir / "elsewhere").string()) +
                            " && DAYSET_TEST_CLOCK=" + e2e::Quote((dir / "clock").string()) +
                            " timeout 60 " + e2e::Quote(program.string()) + " <" +
                            e2e::Quote((dir / "answers").string()) + " >" +
                            e2e::Quote((dir / "shown").string()) + " 2>&1";
    const int raw = std::system(cmd.c_str());
    *shown = e2e::ReadFile(dir / "shown");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  e2e::ScratchDir dir;
  fs::path program;
};

TEST_F(DaysetE2E, KeptDateIsOfferedSetAndKept) {
  Keep("1987-03-10");
  std::string shown;
  // "13-45-87" is refused as Invalid date and asked again; the lone "15" then yields 03-15-1987,
  // with month and year taken from the shown date 03-10-1987.
  EXPECT_EQ(Run("01-01-1980\n", "13-45-87\n15\n", &shown), 0);
  EXPECT_EQ(shown,
            "DAYSET\n\nCurrent date is: 03-10-1987\nEnter new date: 13-45-87\nInvalid date\n"
            "Enter new date: 15\n");
  EXPECT_EQ(e2e::ReadFile(dir / "clock"), "03-15-1987\n");
  EXPECT_EQ(StampOf(program), "03-15-1987");
}

TEST_F(DaysetE2E, RefusedClockStillKeepsTheDate) {
  Keep("2024-05-01");
  std::string shown;
  // A clock file marked locked makes setting the clock fail with status 2; the clock text stays as
  // it was, yet the program's stamp still moves to 06-30-2024, the year coming from the current
  // date since "6/30" gives none.
  EXPECT_EQ(Run("05-02-2024 locked\n", "6/30\n", &shown), 2);
  EXPECT_NE(shown.find("Current date is: 05-02-2024\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\nCannot set the system date: "), std::string::npos) << shown;
  EXPECT_EQ(e2e::ReadFile(dir / "clock"), "05-02-2024 locked\n");
  EXPECT_EQ(StampOf(program), "06-30-2024");
}

}  // namespace
