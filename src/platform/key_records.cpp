/*
 * Parses the key-record layout one byte at a time. KeyRecordReader::Put grows tail_, and at each
 * "|" moves the bytes before the latest bar into key_. A line end closes the line through EndLine,
 * which clears the state and remembers a CR so that a following LF is dropped. KeyRecordFile::Next
 * feeds the reader from 64 KiB chunks and skips plain lines; it calls Finish once the stream
 * yields no more bytes. RepeatCount and UnescapeStoredKey turn a record's fields into a press
 * count and the real key.
 */
#include "platform/key_records.h"

namespace tess {

namespace {

constexpr char kSeparator = '|';
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr char kCtrlQ = 17;
constexpr char kCtrlZ = 26;

bool IsLineEndByte(char byte) {
  return byte == '\r' || byte == '\n';
}

}  // namespace

std::uint64_t RepeatCount(std::string_view rest) {
  std::size_t i = rest.find_first_not_of(' ');
  std::uint64_t value = 0;
  for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
    value = value * 10 + static_cast<std::uint64_t>(rest[i] - '0');
    // Capping inside the loop keeps a long digit run from overflowing; "2000000" stops at 1000000
    // on its seventh digit.
    if (value >= kMaxKeyRepeat) return kMaxKeyRepeat;
  }
  // An empty count, no digits, or "0" still means one press.
  return value == 0 ? 1 : value;
}

void UnescapeStoredKey(std::string& key) {
  if (key == std::string(1, kCtrlQ)) key = std::string(1, kCtrlZ);
}

void KeyRecordReader::Append(std::string& to, char byte) {
  if (to.size() < kMaxKeyRecordBytes) to += byte;
}

std::optional<KeyLine> KeyRecordReader::Put(char byte) {
  const bool skip = skipLf_;
  skipLf_ = false;
  if (skip && byte == '\n') return std::nullopt;
  if (byte == kSeparator) {
    // A later bar shows the earlier one belonged to the key: "a|b|3" gives key "a|b" and rest "3".
    if (barSeen_) {
      Append(key_, kSeparator);
      for (char c : tail_) Append(key_, c);
    } else {
      key_ = std::move(tail_);
    }
    tail_.clear();
    barSeen_ = true;
    return std::nullopt;
  }
  // A CR at the start of a line counts as a key byte, so the CR LF of an empty line leaves "\r" in
  // tail_; this pair is taken as an empty line instead.
  if (byte == '\n' && !barSeen_ && tail_ == "\r") {
    tail_.clear();  // an empty line ended by CR LF
    return EndLine(false);
  }
  if (IsLineEndByte(byte)) {
    // A CR or LF at a record's start or after a lone byte 0 is the key itself, such as Enter,
    // Ctrl-J or an extended key.
    const bool keyByte = !barSeen_ && (tail_.empty() || tail_ == std::string(1, '\0'));
    if (!keyByte) return EndLine(byte == '\r');
  }
  Append(tail_, byte);
  return std::nullopt;
}

std::optional<KeyLine> KeyRecordReader::EndLine(bool crEnded) {
  KeyLine line;
  if (barSeen_) {
    line.key = std::move(key_);
    line.rest = std::move(tail_);
  } else {
    line.key = std::move(tail_);
    line.plain = true;
  }
  key_.clear();
  tail_.clear();
  barSeen_ = false;
  skipLf_ = crEnded;
  return line;
}

std::optional<KeyLine> KeyRecordReader::Finish() {
  skipLf_ = false;
  if (!barSeen_) {
    tail_.clear();
    return std::nullopt;
  }
  return EndLine(false);
}

KeyRecordFile::KeyRecordFile(const std::filesystem::path& path) : in_(path, std::ios::binary) {}

std::optional<KeyLine> KeyRecordFile::Next() {
  while (!ended_) {
    if (pos_ == chunk_.size()) {
      chunk_.resize(kChunkBytes);
      in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
      // gcount gives the bytes actually read, so a short last chunk shrinks the buffer and an
      // empty one marks the end.
      chunk_.resize(static_cast<std::size_t>(in_.gcount()));
      pos_ = 0;
      if (chunk_.empty()) {
        ended_ = true;
        return reader_.Finish();
      }
    }
    if (auto line = reader_.Put(chunk_[pos_++]); line && !line->plain) return line;
  }
  return std::nullopt;
}

}  // namespace tess
