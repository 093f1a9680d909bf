/*
 * Checks KeyRecordReader, which is fed a key file one byte at a time and returns a KeyLine
 * whenever a line is complete. It also checks the repeat-count parser and the unescaping of stored
 * keys. A line splits at its last bar into key and rest, and a line without a bar comes back as
 * plain text. Lines feeds every byte through Put and then calls Finish. As a result, a last record
 * with no line end still counts, while trailing bytes without a bar, or a final Ctrl-Z, yield
 * nothing.
 */
#include "platform/key_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace tess {

// gtest uses this to show KeyLine values in failure messages. Key bytes print as numbers because
// keys hold byte 0 and line-end bytes.
void PrintTo(const KeyLine& l, std::ostream* os) {
  *os << (l.plain ? "{plain " : "{");
  for (const unsigned char c : l.key) *os << static_cast<int>(c) << " ";
  *os << "| " << l.rest << "}";
}

namespace {

using namespace std::string_literals;

std::vector<KeyLine> Lines(const std::string& bytes) {
  KeyRecordReader reader;
  std::vector<KeyLine> lines;
  for (char b : bytes) {
    // Put returns a line only when a byte completes one, so most bytes yield nothing.
    if (auto line = reader.Put(b)) lines.push_back(*line);
  }
  // Finish hands back what Put still holds, which is how a last record with no line end survives.
  if (auto line = reader.Finish()) lines.push_back(*line);
  return lines;
}

// A record line: the text before the last bar as key, and the text after it as rest.
KeyLine R(std::string key, std::string rest) {
  return {std::move(key), std::move(rest), false};
}
// A line without a bar: its whole text is kept in key, and rest is empty.
KeyLine P(std::string text) {
  return {std::move(text), "", true};
}

struct LineCase {
  const char* what;
  std::string bytes;
  std::vector<KeyLine> lines;
};

// CR and LF bytes that form part of a key before a bar must not end the line, while the same bytes
// elsewhere do. Only the last bar splits, so earlier bars stay in the key.
const LineCase kLineCases[] = {
    {"CR LF", "a|3\r\nb|1\r\n", {R("a", "3"), R("b", "1")}},
    {"LF only", "a|3\nb|1\n", {R("a", "3"), R("b", "1")}},
    {"CR only", "a|3\rb|1\r", {R("a", "3"), R("b", "1")}},
    {"mixed", "a|3\nb|1\rc|2\r\n", {R("a", "3"), R("b", "1"), R("c", "2")}},
    {"Enter and Ctrl-J keys", "\r|1\r\n\n|2\n\r|1\r", {R("\r", "1"), R("\n", "2"), R("\r", "1")}},
    {"scan codes 10 and 13", "\0\n|1\r\n\0\r|1\r\n"s, {R("\0\n"s, "1"), R("\0\r"s, "1")}},
    {"Alt-5 is byte 0 and the bar", "\0||5\r\n"s, {R("\0|"s, "5")}},
    {"Alt-G keeps its quote", "\0\"|1\r\n"s, {R("\0\""s, "1")}},
    {"typed line with bars", "a|b|12|1\r\n", {R("a|b|12", "1")}},
    {"lone byte 0", "\0|2\r\n"s, {R("\0"s, "2")}},
    {"plain line", "no bar\r\nx|1\r\n", {P("no bar"), R("x", "1")}},
    {"empty line", "\r\nx|1\r\n", {P(""), R("x", "1")}},
    {"no final line end", "x|4", {R("x", "4")}},
    {"pending bytes dropped", "x|1\r\ndangling", {R("x", "1")}},
    {"final Ctrl-Z", "x|1\r\n\x1A", {R("x", "1")}},
};

TEST(KeyRecordReader, SplitsLinesAndRecords) {
  for (const LineCase& c : kLineCases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.what;
}

// Leading blanks are skipped, and the digits run up to the first non-digit, so " 7z" gives 7. An
// empty, zero, signed or non-decimal rest gives 1. Large counts, up to 26 digits, give
// kMaxKeyRepeat without overflowing.
TEST(KeyRecordReader, RepeatCountIsDigitsOnlyWithinLimits) {
  const struct {
    const char* rest;
    std::uint64_t count;
  } cases[] = {{"5", 5},
               {"", 1},
               {"0", 1},
               {"-5", 1},
               {"1e1", 1},
               {"&H10", 1},
               {" 7z", 7},
               {"1000000", kMaxKeyRepeat},
               {"999999999", kMaxKeyRepeat},
               {"99999999999999999999999999", kMaxKeyRepeat}};
  for (const auto& c : cases) EXPECT_EQ(RepeatCount(c.rest), c.count) << c.rest;
}

TEST(KeyRecordReader, OverlongKeysAreCut) {
  // Ten bytes past the limit: the key keeps kMaxKeyRecordBytes of them, and the record still ends
  // at its bar and line end.
  const std::string bytes = std::string(kMaxKeyRecordBytes + 10, 'k') + "|1\r\n";
  const auto lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].key.size(), kMaxKeyRecordBytes);
}

TEST(KeyRecordReader, StoredCtrlQIsCtrlZ) {
  std::string key = "\x11";
  UnescapeStoredKey(key);
  EXPECT_EQ(key, "\x1A");
  // Only a key that is exactly the single Ctrl-Q byte changes. The same byte after another byte
  // stays as it is.
  key = "a\x11";
  UnescapeStoredKey(key);
  EXPECT_EQ(key, "a\x11");
}

}  // namespace
}  // namespace tess
