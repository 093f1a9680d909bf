// cmake --install into a scratch prefix: the layout of a Linux program, and the
// installed tessary finds its data there from any folder.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

namespace fs = std::filesystem;

TEST(Install, GivesTheLinuxLayoutAndTheProgramFindsItsData) {
  e2e::ScratchDir dir;
  const fs::path prefix = dir / "prefix";
  const std::string install = e2e::Quote(TESS_CMAKE) + " --install " + e2e::Quote(TESS_BUILD_DIR) +
                              " --prefix " + e2e::Quote(prefix.string()) + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0);
  for (const char* file :
       {"bin/tessary", "bin/tessconv", "bin/dayset", "share/tessary/TESSARY.TXT",
        "share/tessary/TESSARY.HLP", "share/tessary/TESSARY.HOT", "share/tessary/KEYTBL.DAT",
        "share/tessary/DEMO1.MCR", "share/tessary/PATTERNS.BLK", "share/tessary/SAMPLES.BLK",
        "share/man/man1/tessary.1", "share/man/man1/tessconv.1", "share/man/man1/dayset.1",
        "share/applications/tessary.desktop", "share/icons/hicolor/scalable/apps/tessary.svg",
        "share/doc/tessary/LICENSE"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }
  EXPECT_FALSE(fs::exists(prefix / "bin" / "data"));
  // The window module, where the build has one, lies in the library folder.
  fs::path module;
  for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
    if (entry.path().filename() == "tessary-window.so") module = entry.path();
  }
  const bool windowBuilt = fs::exists(fs::path(TESS_BIN_DIR) / "tessary-window.so");
  EXPECT_EQ(!module.empty(), windowBuilt);
  if (windowBuilt) {
    EXPECT_EQ(module.parent_path().filename(), "tessary");
    EXPECT_EQ(module.parent_path().parent_path().filename().string().rfind("lib", 0), 0u);
  }
  // From an empty folder, with no data of its own: the start screen's texts come from
  // the installed text table, and Shift-F2 plays the installed demonstration, which takes
  // the sample font, the sample strip and the pattern sheet from there too. The keys run
  // out while it shows its finished picture.
  const fs::path work = dir / "work";
  fs::create_directories(work);
  e2e::WriteFile(work / "TESSARY.CFG", e2e::kConfigM);
  e2e::WriteFile(work / "keys", e2e::KeyFile(e2e::KeysNamed("n ShiftF2")));
  const std::string run = "cd " + e2e::Quote(work.string()) +
                          " && env -u TESSARY_DATA TESSARY_DRIVE_B=. timeout 60 " +
                          e2e::Quote((prefix / "bin" / "tessary").string()) +
                          " --headless --keys keys --snapshot shot.pic >out 2>&1";
  const int raw = std::system(run.c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 3) << e2e::ReadFile(work / "out");
  const e2e::Snapshot shot(e2e::ReadFile(work / "shot.pic"));
  const auto count = [&](int x0, int y0, int x1, int y1, int colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += shot.Pixel(1, x, y) == colour;
    }
    return n;
  };
  EXPECT_GT(count(130, 8, 200, 26, 3), 200);   // the lettered name
  EXPECT_GT(count(45, 100, 75, 120, 1), 200);  // the hatch of two colours in the hexagon
  EXPECT_GT(count(45, 100, 75, 120, 2), 200);
  EXPECT_GT(count(140, 100, 180, 120, 0), 200);  // the tile's squares in the circle
  EXPECT_GT(count(140, 100, 180, 120, 3), 200);
  if (!windowBuilt) return;
  // Without its module, a window is refused in one line; headless runs go on.
  fs::remove(module);
  const std::string window = "cd " + e2e::Quote(work.string()) + " && DISPLAY=:0 timeout 60 " +
                             e2e::Quote((prefix / "bin" / "tessary").string()) + " >out 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(window.c_str())), 2);
  EXPECT_EQ(e2e::ReadFile(work / "out"), "tessary: the window module " + module.string() +
                                             " is missing; reinstall tessary, or run it with "
                                             "--headless\n");
  EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 3) << e2e::ReadFile(work / "out");
}

}  // namespace
