/*
 * Tests the date and time helpers against a FakeClock in place of the host clock. Covered are
 * zero-padded date and time texts, a table of dates ParseDosDate must accept or refuse,
 * SetSystemDate handing only valid dates to SetToday, packing into the 16-bit DOS date fields, and
 * the seeded RandomSource. Two tests touch the host: a plain Clock must give well-formed texts,
 * and the TESSARY_SEED variable seeds a default RandomSource, with the variable restored before
 * the sequences are compared.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/errors.h"

namespace tess {
namespace {

// A clock that never touches the host's date.
class FakeClock : public Clock {
 public:
  CivilDate today{1987, 3, 10};
  int seconds = 0;
  // Counts SetToday calls, so a refused date can be shown never to reach the clock.
  int sets = 0;
  CivilDate Today() const override { return today; }
  int SecondsOfDay() const override { return seconds; }
  void SetToday(const CivilDate& d) override {
    today = d;
    ++sets;
  }
};

bool Same(const CivilDate& a, const CivilDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

TEST(ClockText, DateAndTimeAreZeroPadded) {
  FakeClock clock;
  clock.today = {1987, 3, 5};
  clock.seconds = 9 * 3600 + 7 * 60 + 3;
  // Dates print as MM-DD-YYYY and times as HH:MM:SS, with each field padded to two digits.
  EXPECT_EQ(DateText(clock), "03-05-1987");
  EXPECT_EQ(TimeText(clock), "09:07:03");
  clock.today = {2024, 12, 31};
  clock.seconds = 23 * 3600 + 59 * 60 + 59;
  EXPECT_EQ(DateText(clock), "12-31-2024");
  EXPECT_EQ(TimeText(clock), "23:59:59");
}

TEST(ClockText, HostClockGivesWellFormedTexts) {
  // A plain Clock reads the host, so only the shape and the round trip through ParseDosDate are
  // checked, which hold on any day.
  const Clock host{};
  const std::string date = DateText(host);
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
  ASSERT_TRUE(ParseDosDate(date).has_value()) << date;
  EXPECT_EQ(TimeText(host).size(), 8u);
}

struct DateCase {
  const char* text;
  bool valid;
  CivilDate date;
};

class ParseDates : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDates, AcceptsOnlyRealDates) {
  const auto parsed = ParseDosDate(GetParam().text);
  ASSERT_EQ(parsed.has_value(), GetParam().valid);
  if (parsed) {
    EXPECT_TRUE(Same(*parsed, GetParam().date)) << parsed->year << "-" << parsed->month;
  }
}

// Two-digit years 80 to 99 become 19xx and 00 to 79 become 20xx, so 6-30-79 is 2079; accepted
// years run 1980 to 2099. Separators are - or /, mixed freely, but not dots. Month and day take at
// most two digits and the year two or four. Leap days pass in 1988 and 2000 but not 1987, and
// trailing text is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDates,
    testing::Values(
        DateCase{"03-15-87", true, {1987, 3, 15}}, DateCase{"4/1/87", true, {1987, 4, 1}},
        DateCase{"12-31-1999", true, {1999, 12, 31}}, DateCase{"1-1-80", true, {1980, 1, 1}},
        DateCase{"01/02/00", true, {2000, 1, 2}}, DateCase{"6-30-79", true, {2079, 6, 30}},
        DateCase{"12-31-2099", true, {2099, 12, 31}}, DateCase{"4/1-88", true, {1988, 4, 1}},
        DateCase{"2-29-1988", true, {1988, 2, 29}}, DateCase{"2-29-2000", true, {2000, 2, 29}},
        DateCase{"2-29-1987", false, {}}, DateCase{"2-29-2100", false, {}},
        DateCase{"13-45-87", false, {}}, DateCase{"4-31-87", false, {}},
        DateCase{"0-10-87", false, {}}, DateCase{"3-0-87", false, {}},
        DateCase{"12-31-1979", false, {}}, DateCase{"1-1-2100", false, {}},
        DateCase{"3-15", false, {}}, DateCase{"3-15-987", false, {}},
        DateCase{"3-15-87x", false, {}}, DateCase{"3.15.87", false, {}}, DateCase{"", false, {}},
        DateCase{"15", false, {}}, DateCase{"003-15-87", false, {}}));

TEST(SetSystemDate, ValidDateReachesTheClock) {
  FakeClock clock;
  SetSystemDate(clock, "03-15-87");
  EXPECT_TRUE(Same(clock.today, {1987, 3, 15}));
}

TEST(SetSystemDate, InvalidDateFailsWithKind5AndChangesNothing) {
  FakeClock clock;
  try {
    SetSystemDate(clock, "13-45-87");
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), 5);
  }
  EXPECT_EQ(clock.sets, 0);
  EXPECT_TRUE(Same(clock.today, {1987, 3, 10}));
}

TEST(PackedDate, BitFields) {
  // Fields pack as (year - 1980) << 9 | month << 5 | day. 1980-01-01 gives 0x0021, and 2107-12-31
  // gives 127 << 9 | 12 << 5 | 31 = 0xFF9F, the top of the seven-bit year.
  EXPECT_EQ(PackDosDate({1980, 1, 1}), 0x0021);
  EXPECT_EQ(PackDosDate({1987, 3, 10}), (7 << 9) | (3 << 5) | 10);
  EXPECT_EQ(PackDosDate({2107, 12, 31}), 0xFF9F);
  for (const CivilDate d :
       {CivilDate{1987, 3, 10}, CivilDate{2024, 2, 29}, CivilDate{2099, 12, 31}}) {
    EXPECT_TRUE(Same(UnpackDosDate(PackDosDate(d)), d));
  }
}

TEST(PackedDate, YearsOutsideTheFieldArePinned) {
  // Years outside 1980 to 2107 pin the whole date, not just the year, to the first or last
  // packable day.
  EXPECT_EQ(PackDosDate({1970, 6, 15}), PackDosDate({1980, 1, 1}));
  EXPECT_EQ(PackDosDate({2200, 6, 15}), PackDosDate({2107, 12, 31}));
}

TEST(RandomSource, SameSeedSameSequenceInRange) {
  // a and b share seed 42 and must agree at every draw; c with seed 43 must differ at least once
  // in 1000 draws.
  RandomSource a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double r = a.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    EXPECT_EQ(r, b.Next());
    differs |= r != c.Next();
  }
  EXPECT_TRUE(differs);
}

TEST(RandomSource, SeedFromEnvironment) {
  const char* before = std::getenv("TESSARY_SEED");
  const std::string saved = before ? before : "";
  // setenv and unsetenv are POSIX. The variable is restored before any draw, so the test relies on
  // the seed being taken when fromEnv is constructed.
  ASSERT_EQ(setenv("TESSARY_SEED", "7", 1), 0);
  RandomSource fromEnv;
  if (before) {
    setenv("TESSARY_SEED", saved.c_str(), 1);
  } else {
    unsetenv("TESSARY_SEED");
  }
  RandomSource seeded(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fromEnv.Next(), seeded.Next());
}

}  // namespace
}  // namespace tess
