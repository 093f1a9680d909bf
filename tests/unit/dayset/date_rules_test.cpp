/*
 * Checks the date rules. DOS-packed dates print as MM-DD-YYYY, and the date offered is the later
 * of the clock date and the file date, kept within the range that can be set. BuildNewDate fills
 * in a bare day or a month/day from the shown date and passes other text through unchecked, while
 * AnswerDate parses the result and refuses impossible dates.
 */
#include "dayset/date_rules.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace tess {
namespace {

TEST(FileDateText, TwoDigitMonthAndDayFourDigitYear) {
  EXPECT_EQ(FileDateText(PackDosDate({1987, 3, 10})), "03-10-1987");
  EXPECT_EQ(FileDateText(PackDosDate({2025, 12, 31})), "12-31-2025");
  // A packed zero has month and day 0 and year 1980.
  EXPECT_EQ(FileDateText(0), "00-00-1980");
}

// Packing before printing compares dates in the form the program stores them.
std::string Text(const CivilDate& d) {
  return FileDateText(PackDosDate(d));
}

// Dates before 1980 rise to 01-01-1980, and dates after 2099 fall to 12-31-2099.
TEST(ChooseShownDate, TheLaterRealDateThatCanBeSet) {
  struct Case {
    CivilDate system;
    CivilDate file;
    const char* shown;
  };
  const Case cases[] = {
      {{1980, 1, 1}, {1987, 3, 10}, "03-10-1987"},  {{1987, 3, 12}, {1987, 3, 10}, "03-12-1987"},
      {{1987, 1, 2}, {1986, 12, 31}, "01-02-1987"}, {{2001, 4, 1}, {1999, 3, 10}, "04-01-2001"},
      {{2000, 5, 1}, {1999, 4, 1}, "05-01-2000"},   {{1987, 3, 10}, {1987, 3, 10}, "03-10-1987"},
      {{2024, 1, 1}, {2107, 12, 31}, "12-31-2099"},  // beyond what can be set
      {{1970, 1, 1}, {1975, 6, 1}, "01-01-1980"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(ChooseShownDate(c.system, c.file)), c.shown) << c.shown;
  }
}

TEST(BuildNewDate, FourRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "03-10-1987"},           {"15", "03-15-1987"}, {"4/1", "4/1/1987"},
      {"12/25", "12/25/1987"},      {"4/1/88", "4/1/88"}, {"13-45-87", "13-45-87"},
      {"12-31-1986", "12-31-1986"},
  };
  for (const auto& [answer, date] : cases) {
    EXPECT_EQ(BuildNewDate(answer, "03-10-1987"), date) << "answer " << answer;
  }
}

// With 2085 shown, 88 means 2088; with 1987 shown, it means 1988; four-digit years stand as typed.
TEST(AnswerDate, TwoDigitYearsTakeTheShownCentury) {
  struct Case {
    CivilDate shown;
    const char* answer;
    std::optional<CivilDate> date;
  };
  const Case cases[] = {
      {{2085, 3, 10}, "15", CivilDate{2085, 3, 15}},
      {{2085, 3, 10}, "4/1", CivilDate{2085, 4, 1}},
      {{2085, 3, 10}, "4/1/88", CivilDate{2088, 4, 1}},
      {{2085, 3, 10}, "", CivilDate{2085, 3, 10}},
      {{1987, 3, 10}, "4/1/88", CivilDate{1988, 4, 1}},
      {{1987, 3, 10}, "4/1/2005", CivilDate{2005, 4, 1}},
      {{1987, 3, 10}, "13-45-87", std::nullopt},
      {{2099, 12, 31}, "", CivilDate{2099, 12, 31}},
  };
  for (const Case& c : cases) {
    const auto date = AnswerDate(c.answer, c.shown);
    ASSERT_EQ(date.has_value(), c.date.has_value()) << c.answer;
    if (date) {
      EXPECT_EQ(Text(*date), Text(*c.date)) << c.answer;
    }
  }
}

}  // namespace
}  // namespace tess
