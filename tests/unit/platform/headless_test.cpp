#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "platform/errors.h"
#include "platform/headless_frontend.h"
#include "platform/machine.h"
#include "temp_dir.h"

namespace tess {

// Shows the key bytes as numbers, since many are control characters.
void PrintTo(const KeyRecord& r, std::ostream* os) {
  *os << "{";
  for (const unsigned char c : r.key) *os << static_cast<int>(c) << " ";
  *os << "x" << r.count << "}";
}

namespace {

using namespace std::string_literals;

struct ParseCase {
  std::string bytes;
  std::vector<KeyRecord> records;
};

class KeyFileParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(KeyFileParsing, Records) {
  EXPECT_EQ(ParseKeyFile(GetParam().bytes), GetParam().records);
}

constexpr auto kHuge = std::numeric_limits<std::uint64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyFileParsing,
    ::testing::Values(ParseCase{"a|3\r\n", {{"a", 3}}},
                      ParseCase{"\0M|5\r\nx|12\r\n"s, {{"\0M"s, 5}, {"x", 12}}},
                      ParseCase{"\r\n|1\r\n", {{"\r\n", 1}}},  // line end bytes are keys too
                      ParseCase{"\"|2\r\n", {{"\"", 2}}},      // the quote is typed, not skipped
                      ParseCase{"ab\"c|1\r\n", {{"ab\"c", 1}}},
                      ParseCase{"\x11|1\r\n", {{"\x1A", 1}}},  // stored Ctrl-Q is Ctrl-Z
                      ParseCase{"x|\r\ny|abc\r\n", {{"x", 1}, {"y", 1}}},  // no digits: once
                      ParseCase{"x| 7z\r\n", {{"x", 7}}},
                      ParseCase{"x|0\r\ny|-2\r\n|4\r\nz|1\r\n", {{"z", 1}}},  // nothing to type
                      ParseCase{"x|99999999999999999999999\r\n", {{"x", kHuge}}},
                      ParseCase{"a|2\nb|3\r\n", {{"a", 2}}},  // no CR: the count runs on
                      ParseCase{"a|1\r\nno bar here", {{"a", 1}}}, ParseCase{"a|4", {{"a", 4}}}));

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.emplace("tess-headless");
    dir = temp->path();
  }
  void TearDown() override { temp.reset(); }
  std::optional<tess::test::TempDir> temp;

  std::filesystem::path KeyFile(const std::string& bytes) {
    const auto path = dir / "KEYS.MCR";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Every key the program gets by waiting, until the frontend ends it.
  static std::vector<std::string> TypedKeys(HeadlessFrontend& fe, int& status) {
    Machine m(fe);
    std::vector<std::string> keys;
    try {
      for (;;) keys.push_back(m.WaitKey());
    } catch (const ProgramExit& e) {
      status = e.status;
    }
    return keys;
  }
  std::filesystem::path dir;
};

TEST_F(HeadlessTest, TypesKeysInOrderThenExitsWithStatus3) {
  HeadlessFrontend fe(KeyFile("\0H|2\r\nab|2\r\n\r|1\r\n"s));
  int status = -1;
  const std::vector<std::string> expected = {"\0H"s, "\0H"s, "a", "b", "a", "b", "\r"};
  EXPECT_EQ(TypedKeys(fe, status), expected);
  EXPECT_EQ(status, 3);
}

TEST_F(HeadlessTest, NoKeyFileExitsAtTheFirstWait) {
  HeadlessFrontend fe;
  int status = -1;
  EXPECT_TRUE(TypedKeys(fe, status).empty());
  EXPECT_EQ(status, 3);
}

TEST_F(HeadlessTest, OneKeyPerWaitAndNoneWhileAKeyIsWaiting) {
  HeadlessFrontend fe(KeyFile("x|99999999999999999999\r\n"));
  Machine m(fe);
  fe.Poll(m);
  EXPECT_TRUE(m.keyboard.Empty());  // polling never types
  fe.Wait(m, 0);
  fe.Wait(m, 0);
  EXPECT_EQ(m.keyboard.Size(), 1u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(m.WaitKey(), "x");
}

TEST_F(HeadlessTest, UnreadableKeyFileFailsBeforeTheStart) {
  EXPECT_THROW(HeadlessFrontend{dir / "MISSING.MCR"}, std::runtime_error);
  EXPECT_THROW(HeadlessFrontend{dir}, std::runtime_error);  // a folder is no key file
}

}  // namespace
}  // namespace tess
