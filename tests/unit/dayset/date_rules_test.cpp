#include "dayset/date_rules.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace tess {
namespace {

TEST(FileDateText, TwoDigitMonthAndDayFourDigitYear) {
  EXPECT_EQ(FileDateText(PackDosDate({1987, 3, 10})), "03-10-1987");
  EXPECT_EQ(FileDateText(PackDosDate({2025, 12, 31})), "12-31-2025");
  EXPECT_EQ(FileDateText(0), "00-00-1980");
}

TEST(ChooseShownDate, LaterSystemDateWinsOnlyByTextOrder) {
  struct Case {
    const char* system;
    const char* file;
    const char* shown;
  };
  const Case cases[] = {
      {"01-01-1980", "03-10-1987", "03-10-1987"},
      {"03-12-1987", "03-10-1987", "03-12-1987"},
      {"01-02-1987", "12-31-1986", "12-31-1986"},
      {"05-01-2000", "04-01-1999", "04-01-1999"},  // "00" sorts before "99"
      {"03-10-1987", "03-10-1987", "03-10-1987"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseShownDate(c.system, c.file), c.shown) << c.system << " vs " << c.file;
  }
}

TEST(BuildNewDate, FourRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "03-10-1987"},           {"15", "03-15-87"},   {"4/1", "4/1/87"},
      {"12/25", "12/25/87"},        {"4/1/88", "4/1/88"}, {"13-45-87", "13-45-87"},
      {"12-31-1986", "12-31-1986"},
  };
  for (const auto& [answer, date] : cases) {
    EXPECT_EQ(BuildNewDate(answer, "03-10-1987"), date) << "answer " << answer;
  }
}

}  // namespace
}  // namespace tess
