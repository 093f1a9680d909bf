// tessary headless: a session recorded as a macro and played again from the
// command line, a missing macro named there, and the shipped demonstrations.
#include <gtest/gtest.h>

#include <set>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::KeyFile;

using e2e::kConfigM;

namespace fs = std::filesystem;

std::map<std::string, std::string> DriveB(const e2e::ScratchDir& dir) {
  return {{"TESSARY_DRIVE_B", dir.path().string()}};
}

// Answers the opening question, then records SESS: a box is drawn and kept,
// the cursor stored under Alt-3, moved away and brought back.
std::vector<std::pair<std::string, int>> RecordedSession() {
  return e2e::KeysNamed(
      "n AltK c S E S S Enter F9 Right*3 m Down*2 F2 r Right*3 Down*3 Enter y LF Alt3 Left*5 "
      "Alt3 Right AltK e");
}

TEST(MacroE2E, RecordedSessionPlayedFromTheCommandLineGivesTheSameScreen) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  e2e::WriteFile(dir / "keys.mcr", KeyFile(RecordedSession()));
  ASSERT_EQ(
      e2e::Run(dir.path(), "tessary",
               {"--headless", "--keys", "keys.mcr", "--snapshot", "recorded.pic"}, DriveB(dir)),
      3);
  ASSERT_TRUE(std::filesystem::exists(dir / "SESS.MCR"));
  std::filesystem::remove(dir / "TESSARY.POS");
  ASSERT_EQ(e2e::Run(dir.path(), "tessary", {"--headless", "--snapshot", "played.pic", "sess"},
                     DriveB(dir)),
            3);
  const e2e::Snapshot recorded(e2e::ReadFile(dir / "recorded.pic"));
  const e2e::Snapshot played(e2e::ReadFile(dir / "played.pic"));
  EXPECT_EQ(played.Pixel(1, 174, 123), 1);  // the box from (174, 113) to (198, 133)
  EXPECT_EQ(played.Pixel(1, 186, 133), 1);
  // Back at the stored position (198, 133.3), then one step of 8 to the right.
  EXPECT_EQ(played.Pixel(1, 206, 133), 3);
  EXPECT_EQ(played.Text(1, 25, 34, 3), "  8");
  EXPECT_EQ(played.bytes(), recorded.bytes());
}

struct Demo {
  const char* name;
  const char* hotKey;
};

class ShippedDemo : public testing::TestWithParam<Demo> {};

// A hot key plays its demonstration from the data folder (nothing is copied beside the
// program): it ends back in the command loop, silent, having drawn a picture of several
// colours over much of the screen. The space answers its closing wait on the picture.
TEST_P(ShippedDemo, PlaysFromItsHotKeyAndDrawsAPicture) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  e2e::WriteFile(dir / "keys.mcr",
                 KeyFile(e2e::KeysNamed(std::string("n ") + GetParam().hotKey + " Space")));
  std::string said;
  ASSERT_EQ(e2e::Run(dir.path(), "tessary",
                     {"--headless", "--keys", "keys.mcr", "--snapshot", "shot.pic"}, DriveB(dir),
                     "", &said),
            3);
  EXPECT_EQ(said, "");
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  EXPECT_EQ(shot.Text(1, 25, 1, 19), "F1-F8 menus, h help");
  // Counted beside and below the menu panel, which is shown again at the end.
  int lit = 0;
  std::set<int> colours;
  for (int y = 0; y < 192; ++y) {
    for (int x = y < 84 ? 136 : 0; x < 320; ++x) {
      const int c = shot.Pixel(1, x, y);
      lit += c != 0;
      colours.insert(c);
    }
  }
  EXPECT_GT(lit, 4000) << GetParam().name;
  EXPECT_EQ(colours.size(), 4u) << GetParam().name;
}

// The shipped macro is the one its readable source in tools/demos turns into.
TEST_P(ShippedDemo, IsBuiltFromItsTextSource) {
  e2e::ScratchDir dir;
  const std::string name = GetParam().name;
  fs::copy_file(fs::path(TESS_SOURCE_DATA) / ".." / "tools" / "demos" / (name + ".txt"),
                dir / (name + ".txt"));
  std::string shown;
  ASSERT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "m\n" + name + ".txt\n\n\n", &shown), 0)
      << shown;
  EXPECT_EQ(e2e::ReadFile(dir / (name + ".mcr")),
            e2e::ReadFile(fs::path(TESS_SOURCE_DATA) / (name + ".MCR")));
}

INSTANTIATE_TEST_SUITE_P(Demos, ShippedDemo,
                         testing::Values(Demo{"DEMO1", "ShiftF1"}, Demo{"DEMO2", "ShiftF2"}),
                         [](const testing::TestParamInfo<Demo>& info) {
                           return std::string(info.param.name);
                         });

TEST(MacroE2E, MissingMacroIsReportedOnTheStatusLine) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--headless", "--snapshot", "shot.pic", "nope"},
                     DriveB(dir)),
            3);
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  // Too long to share 40 columns with " press a key", the report takes the row above.
  EXPECT_EQ(shot.Text(1, 24, 1, 27), "B:NOPE.MCR - File not found");
  EXPECT_EQ(shot.Text(1, 25, 1, 12), " press a key");
}

// A macro named on the command line leaves the cursor shown when it ends.
TEST(MacroE2E, CursorIsShownAfterACommandLineMacro) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  e2e::WriteFile(dir / "MOVE.MCR", KeyFile(e2e::KeysNamed("Right*2")));
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--headless", "--snapshot", "shot.pic", "move"},
                     DriveB(dir)),
            3);
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  EXPECT_EQ(shot.Pixel(1, 150, 100), 0);  // nothing left where it started
  EXPECT_EQ(shot.Pixel(1, 152, 100), 3);  // the cursor, two steps of 1 to the right
}

}  // namespace

namespace {

// A macro recorded by tessary goes through tessconv to text and back unchanged.
TEST(MacroE2E, RecordedMacroSurvivesTheTranslatorBothWays) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  e2e::WriteFile(dir / "keys.mcr", KeyFile(RecordedSession()));
  ASSERT_EQ(e2e::Run(dir.path(), "tessary", {"--headless", "--keys", "keys.mcr"}, DriveB(dir)), 3);
  const std::string recorded = e2e::ReadFile(dir / "SESS.MCR");
  ASSERT_FALSE(recorded.empty());
  std::string shown;
  ASSERT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "t\nSESS\n\nm\nSESS.TXT\nBACK\n\n", &shown), 0)
      << shown;
  const std::string text = e2e::ReadFile(dir / "SESS.txt");
  EXPECT_NE(text.find("Alt-K     |1\r\n"), std::string::npos) << text;
  EXPECT_EQ(e2e::ReadFile(dir / "BACK.mcr"), recorded);
}

}  // namespace
