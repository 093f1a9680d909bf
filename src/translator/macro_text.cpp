#include "translator/macro_text.h"

#include "platform/key_records.h"

namespace tess {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUnpaddedZero = "ZERO|";

// The key name of a record's key bytes, or none when the record is a text record.
std::optional<int> KeyCodeOf(std::string_view key) {
  if (key.size() == 1) return static_cast<unsigned char>(key[0]);
  if (key.size() == 2 && key[0] == '\0') {
    const int scan = static_cast<unsigned char>(key[1]);
    // Scan code 0 would alias code 255, so it goes the text-record way with the big ones.
    if (scan >= 1 && scan <= kLastScanCode) return kFirstScanCode - 1 + scan;
  }
  return std::nullopt;
}

std::string NoteForUnnamed(std::string_view key, int line) {
  return "Note: line " + std::to_string(line) + ": scan code " +
         std::to_string(static_cast<unsigned char>(key[1])) + " has no key name; kept as a " +
         std::string(kTextMarker) + " line";
}

void AppendRecord(const KeyLine& record, int line, const KeyTable& table,
                  MacroToTextResult& result) {
  const std::string& key = record.key;
  if (const auto code = KeyCodeOf(key)) {
    result.text += table.keyNames[*code];
  } else {
    if (key.size() == 2 && key[0] == '\0') result.notes.push_back(NoteForUnnamed(key, line));
    result.text += std::string(kTextMarker) + "|" + key;
  }
  result.text += "|";
  result.text += record.rest;
}

}  // namespace

// Lines and records are split exactly as tessary splits them when it plays the macro.
MacroToTextResult MacroToText(std::string_view macro, const KeyTable& table) {
  MacroToTextResult result;
  KeyRecordReader reader;
  int line = 0;
  auto append = [&](const std::optional<KeyLine>& l) {
    if (!l) return;
    ++line;
    if (l->plain) {
      result.text += l->key;  // a line without "|" is copied as it stood
    } else {
      AppendRecord(*l, line, table, result);
    }
    result.text += kLineEnd;
  };
  for (const char byte : macro) append(reader.Put(byte));
  append(reader.Finish());
  return result;
}

namespace {

// Next line of an edited text: ends at CR (its LF skipped) or at a bare LF.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
  const std::size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) {
    std::string_view line = text.substr(pos);
    pos = text.size();
    return line;
  }
  std::string_view line = text.substr(pos, end - pos);
  pos = end + 1;
  if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  return line;
}

// Appends the macro line of one text line; false when the line cannot be converted.
bool ConvertLine(std::string_view line, const KeyTable& table, TextToMacroResult& result) {
  if (line.find('|') == std::string_view::npos) {
    result.macro += line;
  } else if (line.starts_with(kUnpaddedZero)) {
    // Byte 0 as earlier versions wrote it, with its name unpadded.
    result.macro += '\0';
    result.macro += line.substr(kUnpaddedZero.size() - 1);
  } else if (line.size() < static_cast<std::size_t>(kKeyNameWidth)) {
    result.error = TextError::kShortLine;
    result.errorName = std::string(line);
    return false;
  } else {
    const std::string_view name = line.substr(0, kKeyNameWidth);
    const std::string_view rest = line.substr(kKeyNameWidth);
    if (name == kTextMarker) {
      result.macro += rest.substr(rest.empty() ? 0 : 1);
    } else if (const auto code = table.Find(name)) {
      if (*code < kFirstScanCode) {
        result.macro += static_cast<char>(*code);
      } else {
        result.macro += '\0';
        result.macro += static_cast<char>(*code - (kFirstScanCode - 1));
      }
      result.macro += rest;
    } else {
      result.error = TextError::kNotMatched;
      result.errorName = std::string(name);
      return false;
    }
  }
  result.macro += kLineEnd;
  return true;
}

}  // namespace

TextToMacroResult TextToMacro(std::string_view text, const KeyTable& table) {
  TextToMacroResult result;
  std::size_t pos = 0;
  int line = 0;
  while (pos < text.size()) {
    ++line;
    if (!ConvertLine(NextLine(text, pos), table, result)) {
      result.errorLine = line;
      break;
    }
  }
  return result;
}

std::string ErrorMessage(const TextToMacroResult& result) {
  switch (result.error) {
    case TextError::kNotMatched:
      return "Error  " + result.errorName + " not matched";
    case TextError::kShortLine:
      return "Error  " + result.errorName +
             " not matched (the line is shorter than a 10-character key name)";
    case TextError::kNone:
      break;
  }
  return {};
}

}  // namespace tess
