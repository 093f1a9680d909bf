// Which date dayset offers and how a typed answer becomes a full date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tess {

// A packed file date (bits 15-9 year - 1980, 8-5 month, 4-0 day) as MM-DD-YYYY.
std::string FileDateText(std::uint16_t packed);

// The file date, unless the system date sorts after it as text and its year's last two
// digits do not sort before the file date's.
std::string ChooseShownDate(std::string_view systemDate, std::string_view fileDate);

// The empty answer takes the shown date; a day alone, or month and day, take the rest from it.
std::string BuildNewDate(std::string_view answer, std::string_view shownDate);

}  // namespace tess
