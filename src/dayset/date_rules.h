// Which date dayset offers and how a typed answer becomes a full date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace tess {

// A packed file date (bits 15-9 year - 1980, 8-5 month, 4-0 day) as MM-DD-YYYY.
std::string FileDateText(std::uint16_t packed);

// The later of the two dates, each first brought into the years that the date
// setting accepts, so that the offer can always be taken.
CivilDate ChooseShownDate(const CivilDate& systemDate, const CivilDate& fileDate);

// The empty answer takes the shown date; a day alone, or month and day, take the
// rest from it (its full year).
std::string BuildNewDate(std::string_view answer, std::string_view shownDate);

// The date an answer stands for, none when it is no valid date. A two-digit year
// is taken in the century of the shown date.
std::optional<CivilDate> AnswerDate(std::string_view answer, const CivilDate& shownDate);

}  // namespace tess
