/*
 * Works out the date dayset offers and turns a typed answer into a full date. ChooseShownDate
 * clamps the system date and the file date into the accepted years and offers the later one.
 * AnswerDate writes the shown date as MM-DD-YYYY and lets BuildNewDate fill in the parts the
 * answer leaves out. It then widens a two-digit year with the shown date's century and leaves
 * validity to ParseDosDate.
 */
#include "dayset/date_rules.h"

#include <cstdio>
#include <tuple>

namespace tess {

namespace {

// The years the date setting accepts.
constexpr CivilDate kFirstDate{1980, 1, 1};
constexpr CivilDate kLastDate{2099, 12, 31};

bool HasSeparator(std::string_view text) {
  return text.find_first_of("-/") != std::string_view::npos;
}

bool Before(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// Clamps the date into kFirstDate..kLastDate, so 1975-06-01 becomes 1980-01-01.
CivilDate Accepted(const CivilDate& d) {
  if (Before(d, kFirstDate)) return kFirstDate;
  if (Before(kLastDate, d)) return kLastDate;
  return d;
}

// The year is the text after the last '-' or '/': "04-01-1988" gives "1988".
std::string YearText(std::string_view shownDate) {
  const std::size_t dash = shownDate.find_last_of("-/");
  return std::string(dash == std::string_view::npos ? shownDate : shownDate.substr(dash + 1));
}

// A year of exactly two digits gets the given century in front.
std::string WithCentury(std::string text, int century) {
  const std::size_t sep = text.find_last_of("-/");
  // Only a last field of exactly two characters gets the century: "4/1/88" with 19 becomes
  // "4/1/1988".
  if (sep == std::string::npos || text.size() - sep - 1 != 2) return text;
  return text.substr(0, sep + 1) + std::to_string(century) + text.substr(sep + 1);
}

}  // namespace

std::string FileDateText(std::uint16_t packed) {
  const CivilDate d = UnpackDosDate(packed);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
  return buf;
}

CivilDate ChooseShownDate(const CivilDate& systemDate, const CivilDate& fileDate) {
  const CivilDate system = Accepted(systemDate);
  const CivilDate file = Accepted(fileDate);
  return Before(file, system) ? system : file;
}

std::string BuildNewDate(std::string_view answer, std::string_view shownDate) {
  const std::string year = YearText(shownDate);
  if (answer.empty()) return std::string(shownDate);
  if (!HasSeparator(answer)) {
    // A lone day takes its month from the first two characters of the shown text: "15" with
    // "04-01-1988" gives "04-15-1988".
    return std::string(shownDate.substr(0, 2)) + "-" + std::string(answer) + "-" + year;
  }
  // A separator in the first three characters only means month and day: "12/31" becomes
  // "12/31/1988", while "4/1/88" passes unchanged.
  if (answer.size() <= 3 || !HasSeparator(answer.substr(3))) {
    return std::string(answer) + "/" + year;
  }
  return std::string(answer);
}

std::optional<CivilDate> AnswerDate(std::string_view answer, const CivilDate& shownDate) {
  const std::string shown = FileDateText(PackDosDate(shownDate));
  return ParseDosDate(WithCentury(BuildNewDate(answer, shown), shownDate.year / 100));
}

}  // namespace tess
