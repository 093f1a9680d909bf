// Key records: the one reader of the layout shared by macro files and --keys
// files ("key bytes|count", one record a line), read as a stream.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

// A count above this is taken as this many presses: more than anyone holds a
// key for, and small enough that a repeat always ends in reasonable time.
inline constexpr std::uint64_t kMaxKeyRepeat = 1'000'000;
// Key bytes beyond this in one record are dropped; a line prompt takes far fewer.
inline constexpr std::size_t kMaxKeyRecordBytes = 65'536;

// One line of the layout: a record (key bytes, then the count text after the
// record's last "|"), or a line that holds no "|" at all.
struct KeyLine {
  std::string key;   // a record's key bytes, or a plain line's text
  std::string rest;  // the count field as it stands
  bool plain = false;
  bool operator==(const KeyLine&) const = default;
};

// Presses a record stands for: the digits at the start of its count field
// (after blanks), at least 1 and at most kMaxKeyRepeat.
std::uint64_t RepeatCount(std::string_view rest);

// Ctrl-Z ends a text file, so it is stored as Ctrl-Q; this gives the key back.
void UnescapeStoredKey(std::string& key);

// Splits bytes into lines, one byte at a time. Every key byte is literal; the
// record is split at its last "|". A line ends at CR LF, LF or CR once a "|"
// was seen; before that, a CR or LF that starts a record (Enter, Ctrl-J) or
// follows a lone byte 0 (an extended key) is a key byte, any other ends a
// plain line.
class KeyRecordReader {
 public:
  // The line that this byte ends, if any.
  std::optional<KeyLine> Put(char byte);
  // At the end of the input: a record still open (it has its "|") ends here.
  std::optional<KeyLine> Finish();

 private:
  std::optional<KeyLine> EndLine(bool crEnded);
  void Append(std::string& to, char byte);

  std::string key_;   // bytes before the last "|" seen so far
  std::string tail_;  // bytes after it (or all bytes while none was seen)
  bool barSeen_ = false;
  bool skipLf_ = false;  // the LF of a CR LF line end
};

// Records of a host file, read in small chunks so that memory stays flat
// however long the file is. Plain lines are skipped.
class KeyRecordFile {
 public:
  // Opens read-only; errno tells why when IsOpen() is false.
  explicit KeyRecordFile(const std::filesystem::path& path);
  bool IsOpen() const { return in_.is_open(); }
  bool Bad() const { return in_.bad(); }
  // The next record, none at the end of the file.
  std::optional<KeyLine> Next();

 private:
  std::ifstream in_;
  KeyRecordReader reader_;
  std::string chunk_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace tess
