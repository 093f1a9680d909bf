/*
 * Checks the frontend that types keys from a key file into a machine. Each record in the file is a
 * key and a repeat count. The machine's WaitKey gets one key per wait until the file runs out, and
 * then the frontend ends the program by throwing ProgramExit with status 3. The fixture gives each
 * test its own temporary folder to write the key file into, and TypedKeys drives a Machine until
 * that exit, collecting every key it got.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/errors.h"
#include "platform/headless_frontend.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/scan_codes.h"
#include "temp_dir.h"

namespace tess {

namespace {

using namespace std::string_literals;

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new temporary folder for each test, held in an optional so that TearDown can end its
    // lifetime after every test.
    temp.emplace("tess-headless");
    dir = temp->path();
  }
  void TearDown() override { temp.reset(); }
  std::optional<tess::test::TempDir> temp;

  std::filesystem::path KeyFile(const std::string& bytes) {
    const auto path = dir / "KEYS.MCR";
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete before any frontend opens it. Binary mode keeps the CR and LF bytes exactly as
    // written.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Every key the program gets by waiting, until the frontend ends it.
  static std::vector<std::string> TypedKeys(HeadlessFrontend& fe, int& status) {
    Machine m(fe);
    std::vector<std::string> keys;
    try {
      // Only a ProgramExit leaves this loop. Any other exception propagates out of the test.
      for (;;) keys.push_back(m.WaitKey());
    } catch (const ProgramExit& e) {
      status = e.status;
    }
    return keys;
  }
  std::filesystem::path dir;
};

TEST_F(HeadlessTest, TypesKeysInOrderThenExitsWithStatus3) {
  // "ab|2" repeats the whole record, and each of its bytes arrives as its own key, giving a, b, a,
  // b.
  HeadlessFrontend fe(KeyFile(ExtendedKey(scan::kUp) + "|2\r\nab|2\r\n\r|1\r\n"));
  int status = -1;
  const std::string up = ExtendedKey(scan::kUp);
  const std::vector<std::string> expected = {up, up, "a", "b", "a", "b", "\r"};
  EXPECT_EQ(TypedKeys(fe, status), expected);
  EXPECT_EQ(status, 3);
}

// The key-file reader follows the macro rules: last "|", digits only, any line end.
TEST_F(HeadlessTest, KeyFilesReadLikeMacros) {
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"a|1e1\r\nb|1\r\n", {"a", "b"}},
      {"a|&H10\r\nb|1\r\n", {"a", "b"}},
      {"a|0\r\nb|-5\r\n", {"a", "b"}},
      {"a|2\nb|1\nc|1\n", {"a", "a", "b", "c"}},
      {"a|1\rb|2\r", {"a", "b", "b"}},
      {"\x11|1\r\n", {"\x1A"}},
      {"\0||2\r\n\0\"|1\r\n"s, {"\0|"s, "\0|"s, "\0\""s}},
      {"|3\r\nno bar\r\nx|1", {"x"}},
  };
  for (const Case& c : cases) {
    HeadlessFrontend fe(KeyFile(c.bytes));
    int status = -1;
    EXPECT_EQ(TypedKeys(fe, status), c.keys) << c.bytes;
  }
}

TEST_F(HeadlessTest, NoKeyFileExitsAtTheFirstWait) {
  // With no key file there is nothing to type, so the very first wait ends the program.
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
  // A Wait with a key still queued types nothing more.
  fe.Wait(m, 0);
  fe.Wait(m, 0);
  EXPECT_EQ(m.keyboard.Size(), 1u);
  // The count is far above 1000, so the file never runs out during this loop.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(m.WaitKey(), "x");
}

TEST_F(HeadlessTest, HugeCountsStopAtTheRepeatLimit) {
  HeadlessFrontend fe(KeyFile("x|99999999999999999999\r\n"));
  int status = -1;
  // The twenty-digit count saturates instead of overflowing, so exactly kMaxKeyRepeat keys arrive
  // before the exit.
  EXPECT_EQ(TypedKeys(fe, status).size(), kMaxKeyRepeat);
}

TEST_F(HeadlessTest, UnreadableKeyFileFailsBeforeTheStart) {
  // The constructor opens the file, so a bad path throws before any Machine exists.
  EXPECT_THROW(HeadlessFrontend{dir / "MISSING.MCR"}, std::runtime_error);
  EXPECT_THROW(HeadlessFrontend{dir}, std::runtime_error);  // a folder is no key file
}

}  // namespace
}  // namespace tess
