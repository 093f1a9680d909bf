// Date and time services and the random numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace tess {

struct CivilDate {
  int year = 1980;
  int month = 1;
  int day = 1;
};

// The host clock, replaceable in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time: seconds since midnight and the civil date.
  virtual CivilDate Today() const;
  virtual int SecondsOfDay() const;
  virtual void SetToday(const CivilDate& d);  // system date; raises kind 70 without the right
};

// "MM-DD-YYYY".
std::string DateText(const Clock& clock);
// "hh:mm:ss".
std::string TimeText(const Clock& clock);
// Parses the forms month-day-year or month/day/year, year of 2 or 4 digits
// (2 digits: 80-99 = 19xx, 00-79 = 20xx), 1980-2099; none when the date is invalid.
std::optional<CivilDate> ParseDosDate(std::string_view text);
// Sets the system date from text; raises kind 5 when the text is not a valid date.
void SetSystemDate(Clock& clock, std::string_view text);
std::uint16_t PackDosDate(const CivilDate& d);
CivilDate UnpackDosDate(std::uint16_t packed);

class RandomSource {
 public:
  RandomSource();  // seeded from TESSARY_SEED when set, else from the clock
  explicit RandomSource(std::uint32_t seed) : engine_(seed) {}
  double Next();  // 0 <= r < 1

 private:
  std::mt19937 engine_;
};

}  // namespace tess
