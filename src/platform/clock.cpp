/*
 * Reads and sets the host's local date and time, formats and parses dates in month-day-year form,
 * packs dates into a 16-bit field and supplies uniform random numbers. The free functions reach
 * the time only through Clock's virtual methods, so a test can replace them. SetSystemDate
 * validates its text with ParseDosDate before handing the date to Clock::SetToday.
 */
#include "platform/clock.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/errors.h"

namespace tess {

namespace {

// localtime_r fills a struct owned by the caller, so concurrent callers do not share the C
// library's static one.
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string TwoDigits(int n) {
  char buf[8];
  // Only the last two digits are kept, so 123 prints as "23".
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1-12; ParseDosDate checks the month before calling this.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads 1 to maxDigits digits at text[pos]; advances pos past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
  const std::size_t start = pos;
  int value = 0;
  // At most maxDigits digits are taken, so in "123-" with a limit of 2 the value is 12 and pos
  // stops on the 3, which the separator check then refuses.
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos++] - '0');
  }
  if (pos == start) return std::nullopt;
  return value;
}

bool ReadSeparator(std::string_view text, std::size_t& pos) {
  if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return false;
  ++pos;
  return true;
}

// Two-digit years: 80-99 are the 1900s, 00-79 the 2000s.
std::optional<int> FullYear(int year, std::size_t digits) {
  // A year of 1 or 3 digits is rejected. Example: 85 becomes 1985, and 05 becomes 2005.
  if (digits == 2) return year >= 80 ? 1900 + year : 2000 + year;
  if (digits == 4) return year;
  return std::nullopt;
}

}  // namespace

CivilDate Clock::Today() const {
  const std::tm now = LocalNow();
  return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

int Clock::SecondsOfDay() const {
  const std::tm now = LocalNow();
  return now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
}

void Clock::SetToday(const CivilDate& d) {
  std::tm when = LocalNow();  // the time of day stays as it is
  when.tm_year = d.year - 1900;
  when.tm_mon = d.month - 1;
  when.tm_mday = d.day;
  // tm_isdst -1 lets mktime decide daylight saving for the new date instead of keeping today's
  // flag across a change of season.
  when.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&when);
  const timespec ts{seconds, 0};
  // Both a date mktime cannot represent and a refused clock_settime raise kWriteProtected.
  if (seconds == static_cast<std::time_t>(-1) || clock_settime(CLOCK_REALTIME, &ts) != 0) {
    throw DosError(ErrorKind::kWriteProtected);
  }
}

std::string DateText(const Clock& clock) {
  const CivilDate d = clock.Today();
  char buf[16];
  // The % limits keep each field to its printed width, so out-of-range values still fit the
  // 16-byte buffer.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

std::string TimeText(const Clock& clock) {
  const int s = clock.SecondsOfDay();
  return TwoDigits(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

std::optional<CivilDate> ParseDosDate(std::string_view text) {
  // Example: "12/25/99" reads month 12, day 25 and the two-digit year 99, giving 1999-12-25.
  // "2-30-2000" fails the day check, because 2000 is a leap year and February has 29 days.
  std::size_t pos = 0;
  const auto month = ReadDigits(text, pos, 2);
  if (!month || !ReadSeparator(text, pos)) return std::nullopt;
  const auto day = ReadDigits(text, pos, 2);
  if (!day || !ReadSeparator(text, pos)) return std::nullopt;
  const std::size_t yearStart = pos;
  const auto yearDigits = ReadDigits(text, pos, 4);
  // Nothing may follow the year; because ReadDigits stops after 4 digits, a 5-digit year fails
  // here.
  if (!yearDigits || pos != text.size()) return std::nullopt;
  const auto year = FullYear(*yearDigits, pos - yearStart);
  // The month is range-checked before DaysInMonth indexes its table with it.
  if (!year || *year < 1980 || *year > 2099 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

void SetSystemDate(Clock& clock, std::string_view text) {
  const auto date = ParseDosDate(text);
  if (!date) throw DosError(ErrorKind::kInvalidCall);
  clock.SetToday(*date);
}

std::uint16_t PackDosDate(const CivilDate& d) {
  // Dates outside the field's years are pinned to its ends rather than spilling into month bits.
  if (d.year < 1980) return PackDosDate({1980, 1, 1});
  if (d.year > 2107) return PackDosDate({2107, 12, 31});
  // Years since 1980 go in bits 9-15, the month in bits 5-8 and the day in bits 0-4. Example:
  // 1999-12-25 gives (19 << 9) | (12 << 5) | 25 = 10137.
  return static_cast<std::uint16_t>(((d.year - 1980) << 9) | ((d.month & 0xF) << 5) |
                                    (d.day & 0x1F));
}

CivilDate UnpackDosDate(std::uint16_t packed) {
  // The fields are returned as stored, without range checks, so a packed 0 gives month 0 and day
  // 0.
  return {1980 + (packed >> 9), (packed >> 5) & 0xF, packed & 0x1F};
}

RandomSource::RandomSource() {
  if (const char* seed = std::getenv("TESSARY_SEED"); seed && *seed) {
    // strtoul in base 10 gives 0 for text that does not begin with a number, so such a seed still
    // fixes the sequence.
    engine_.seed(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)));
  } else {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // The high 32 bits of the tick count are folded into the low ones before narrowing to the
    // 32-bit seed.
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
  }
}

double RandomSource::Next() {
  // Dividing a 32-bit draw by 2^32 can never reach 1.
  return static_cast<double>(engine_()) / 4294967296.0;
}

}  // namespace tess
