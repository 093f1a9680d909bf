/*
 * Holds key names read from a text file, one per line in code order starting at code 1. Code 0 is
 * fixed as "ZERO" padded to the 10-character name width.
 */
#include "translator/key_table.h"

#include <fstream>
#include <iterator>

namespace tess {

std::optional<int> KeyTable::Find(std::string_view name) const {
  // Codes 1-387 are searched before code 0, so a file line that repeats the ZERO name resolves to
  // its own code.
  for (int code = 1; code < kKeyCodeCount; ++code) {
    if (keyNames[code] == name) return code;
  }
  if (keyNames[0] == name) return 0;
  return std::nullopt;
}

KeyTableRead ParseKeyTable(std::string_view text) {
  KeyTable table;
  // Padded like every other name, so that the text form can be read back.
  table.keyNames[0] = "ZERO      ";
  int code = 1;
  std::size_t pos = 0;
  while (code < kKeyCodeCount && pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      table.keyNames[code++] = std::string(text.substr(pos));
      break;
    }
    table.keyNames[code++] = std::string(text.substr(pos, end - pos));
    pos = end + 1;
    // A CR followed by LF counts as one line end, so CRLF files give no empty names between lines.
    // A final line end starts no extra name, because the loop stops at the end of the text.
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  const int found = code - 1;
  if (found < kKeyCodeCount - 1) return {std::nullopt, found};
  return {std::move(table), found};
}

KeyTableLoad LoadKeyTable(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, path.string() + " - File not found"};
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return {std::nullopt, path.string() + " - cannot be read"};
  KeyTableRead read = ParseKeyTable(text);
  if (!read.table) {
    return {std::nullopt, path.string() + " holds " + std::to_string(read.linesFound) +
                              " key names; " + std::to_string(kKeyCodeCount - 1) + " are needed"};
  }
  return {std::move(read.table), {}};
}

}  // namespace tess
