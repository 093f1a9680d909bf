// The key names of KEYTBL.DAT: one name per key code 0-387.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

inline constexpr int kKeyCodeCount = 388;  // 0 = the single byte 0, 1-255 bytes, 256-387 scans
inline constexpr int kFirstScanCode = 256;
inline constexpr int kLastScanCode = 132;
inline constexpr int kKeyNameWidth = 10;

struct KeyTable {
  std::array<std::string, kKeyCodeCount> keyNames;

  // Lowest code 1-387 whose name equals the text as a whole, else code 0 ("ZERO").
  std::optional<int> Find(std::string_view name) const;
};

// Result of reading a key table: the table, or how many names the text held.
struct KeyTableRead {
  std::optional<KeyTable> table;
  int linesFound = 0;
};

// Lines end at CR (a following LF is skipped) or at a bare LF; lines past the
// 387th are ignored. Fewer than 387 lines give no table.
KeyTableRead ParseKeyTable(std::string_view text);

// Reads KEYTBL.DAT from a host path; on failure the table is empty and the
// message says why in one line.
struct KeyTableLoad {
  std::optional<KeyTable> table;
  std::string message;
};
KeyTableLoad LoadKeyTable(const std::filesystem::path& path);

}  // namespace tess
