#include "dayset/date_rules.h"

#include <cstdio>

#include "platform/clock.h"

namespace tess {

namespace {

bool HasSeparator(std::string_view text) {
  return text.find_first_of("-/") != std::string_view::npos;
}

std::string_view LastTwo(std::string_view text) {
  return text.size() < 2 ? text : text.substr(text.size() - 2);
}

}  // namespace

std::string FileDateText(std::uint16_t packed) {
  const CivilDate d = UnpackDosDate(packed);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
  return buf;
}

std::string ChooseShownDate(std::string_view systemDate, std::string_view fileDate) {
  if (systemDate > fileDate && !(LastTwo(systemDate) < LastTwo(fileDate))) {
    return std::string(systemDate);
  }
  return std::string(fileDate);
}

std::string BuildNewDate(std::string_view answer, std::string_view shownDate) {
  const std::string year(LastTwo(shownDate));
  if (answer.empty()) return std::string(shownDate);
  if (!HasSeparator(answer)) {
    return std::string(shownDate.substr(0, 2)) + "-" + std::string(answer) + "-" + year;
  }
  if (answer.size() <= 3 || !HasSeparator(answer.substr(3))) {
    return std::string(answer) + "/" + year;
  }
  return std::string(answer);
}

}  // namespace tess
