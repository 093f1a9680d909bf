// The two conversions between a macro file and its text form, over whole byte strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translator/key_table.h"

namespace tess {

inline constexpr std::string_view kTextMarker = "***TEXT***";

struct MacroToTextResult {
  std::string text;
  // One line per record kept as a text record because its scan code has no key name.
  std::vector<std::string> notes;
};

MacroToTextResult MacroToText(std::string_view macro, const KeyTable& table);

enum class TextError { kNone, kNotMatched, kShortLine };

struct TextToMacroResult {
  std::string macro;  // the lines converted before any error
  TextError error = TextError::kNone;
  int errorLine = 0;      // 1-based line of the error
  std::string errorName;  // the name that was not matched, or the short line
};

TextToMacroResult TextToMacro(std::string_view text, const KeyTable& table);

// The one-line message for a conversion error.
std::string ErrorMessage(const TextToMacroResult& result);

}  // namespace tess
