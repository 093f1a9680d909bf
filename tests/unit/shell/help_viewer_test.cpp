// The help viewer: pages, paging limits, background topics, short and missing
// help files, and the help file shipped in data/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "scoped_env.h"
#include "shell/app_fixture.h"
#include "shell/menus.h"

namespace tess::test {
namespace {

const std::string kEsc = "\x1b";
const std::string kPgUp = ExtendedKey(scan::kPgUp);
const std::string kPgDn = ExtendedKey(scan::kPgDn);
constexpr int kHelpFileNumber = 4;
// Topic 0 at record 2, topic 1 at 4, topic 2 at 5, topic 14 at 3, topic 15 at 50.
const char kIndex[] = "002 004 005 026 026 026 026 026 026 026 026 026 026 026 003 050";

// Runs in the test folder (FindDataFile looks there first) with an empty data folder.
class HelpViewerTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    inFolder_.emplace(folder.path());
  }

  // Record 1 is the index; record n (2 ... last) reads "Rn".
  void WriteHelpFile(int lastRecord) {
    std::ofstream out(folder.path() / "tessary.hlp", std::ios::binary);
    auto put = [&out](std::string text) {
      text.resize(79, ' ');
      out << text << "\r\n";
    };
    put(kIndex);
    for (int n = 2; n <= lastRecord; ++n) put("R" + std::to_string(n));
  }

  // Shows a topic and presses keys; true when the viewer still waits for a key.
  bool Help(int topic, const std::vector<std::string>& keys) {
    for (const auto& k : keys) Press(k);
    try {
      ShowHelp(*app, topic);
    } catch (const ProgramExit&) {
      return true;
    }
    return false;
  }

  std::string Row(int row) const {
    const std::string text = ScreenText(row, 1, 79);
    return text.substr(0, text.find(' '));
  }

 private:
  std::optional<ScopedDataFolder> inFolder_;
};

TEST_F(HelpViewerTest, PagingWrapsAtTheRecordLimits) {
  WriteHelpFile(500);
  struct Case {
    int topic;
    std::vector<std::string> keys;
    std::string firstRow;
  };
  const std::vector<std::string> nineteen(19, kPgDn);
  std::vector<std::string> twenty = nineteen;
  twenty.push_back(kPgDn);
  const std::vector<Case> cases = {
      {0, {}, "R2"},       {0, {kPgUp}, "R2"},  // before the first page: the page at record 2
      {0, {kPgDn}, "R26"}, {0, {kPgDn, "x", "h", kPgUp}, "R2"},  // other keys change nothing
      {1, {}, "R4"},       {1, nineteen, "R460"},  // the last page that can be reached
      {1, twenty, "R2"},                           // and past it the first again
      {2, nineteen, "R2"},                         // a page at record 461 is already past the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstRow);
    ASSERT_TRUE(Help(c.topic, c.keys));
    EXPECT_EQ(machine->display.mode(), 0);
    EXPECT_EQ(machine->display.columns(), 80);
    EXPECT_EQ(Row(1), c.firstRow);
    EXPECT_EQ(Row(24), "R" + std::to_string(std::stoi(c.firstRow.substr(1)) + 23));
    EXPECT_EQ(ScreenText(25, 1, 3), "M51");
    machine->files.CloseAll();
  }
}

TEST_F(HelpViewerTest, EscReturnsToTheDrawing) {
  WriteHelpFile(60);
  app->store.updateEvery = 1;  // no workspace copy
  machine->display.PlotPoint(20, 30, 3);
  CaptureToStore(*app);
  ASSERT_FALSE(Help(0, {kPgDn, kEsc}));
  EXPECT_EQ(machine->display.mode(), 1);
  EXPECT_EQ(machine->display.ReadPoint(20, 30), 3);
  EXPECT_FALSE(machine->files.IsOpen(kHelpFileNumber));
  EXPECT_EQ(app->loop.helpTopic, 0);
}

TEST_F(HelpViewerTest, BackgroundTopicShowsOnePageWithoutWaiting) {
  WriteHelpFile(60);
  ASSERT_FALSE(Help(14, {}));
  EXPECT_EQ(machine->display.mode(), 0);  // the page stays for the caller
  EXPECT_EQ(Row(1), "R3");
  EXPECT_FALSE(machine->files.IsOpen(kHelpFileNumber));
}

TEST_F(HelpViewerTest, ShortHelpFileShowsBlankRows) {
  WriteHelpFile(10);
  ASSERT_TRUE(Help(0, {kPgDn}));
  EXPECT_EQ(ScreenText(1, 1, 79), std::string(79, ' '));
  EXPECT_EQ(ScreenText(24, 1, 79), std::string(79, ' '));
}

TEST_F(HelpViewerTest, MissingHelpFileIsReportedAsNotFound) {
  try {
    ShowHelp(*app, 0);
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
  }
  EXPECT_EQ(app->loop.fileName, "TESSARY.HLP");
  EXPECT_EQ(machine->display.mode(), 1);
}

TEST_F(HelpViewerTest, HelpKeyInMenuShowsThatMenusTopic) {
  WriteHelpFile(60);
  Press({"h", kEsc, "q"});
  app->loop.activeMenu = ToolMenu::kTransform;
  MenuSelect(*app);
  EXPECT_EQ(app->loop.commandKey, "q");
  EXPECT_EQ(app->loop.helpTopic, 1);
  EXPECT_EQ(machine->display.mode(), 1);
}

TEST(ShippedHelpFile, IndexPointsAtPagesInsideTheFile) {
  std::ifstream in(std::filesystem::path(TESS_SOURCE_DATA) / "TESSARY.HLP", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size() % 81, 0u);
  const std::size_t records = bytes.size() / 81;
  ASSERT_LE(records, 483u);  // the viewer reaches no further
  for (std::size_t r = 0; r < records; ++r) EXPECT_EQ(bytes.substr(r * 81 + 79, 2), "\r\n");
  for (int topic = 0; topic <= 15; ++topic) {
    SCOPED_TRACE(topic);
    const int first = std::stoi(bytes.substr(static_cast<std::size_t>(topic) * 4, 3));
    EXPECT_EQ((first - 2) % 24, 0);
    ASSERT_GE(first, 2);
    ASSERT_LE(static_cast<std::size_t>(first) + 23, records);
    if (topic >= 14) continue;  // settings backgrounds open with a blank banner row
    const std::string firstRow = bytes.substr(static_cast<std::size_t>(first - 1) * 81, 79);
    EXPECT_NE(firstRow, std::string(79, ' '));
  }
}

}  // namespace
}  // namespace tess::test
