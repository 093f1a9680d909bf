/*
 * Builds the window title for several drive settings and mappings, and checks that it reads
 * "tessary - ", then the drive letter and a space, then the normalised drawings folder with no
 * trailing slash.
 */
#include "shell/window_title.h"

#include <gtest/gtest.h>

#include "app_fixture.h"

namespace tess::test {
namespace {

struct TitleCase {
  const char* drawingsDrive;
  bool driveMapped;    // B: is given its own folder (written with a trailing "/")
  const char* folder;  // expected, below the test folder ("" = the test folder itself)
  const char* shownDrive;
};

class WindowTitleText : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WindowTitleText, NamesTheProgramAndTheDrawingsFolder) {
  const auto& c = GetParam();
  TempFolder folder;
  DriveMap drives;
  drives.current = folder.path();
  // Only B: gets its own folder here, under the test folder; any other drive falls back to the
  // current folder.
  if (c.driveMapped) drives.folders['B'] = folder.path().string() + "/drawings/";
  NullFrontend frontend;
  Machine machine(frontend, drives, PrinterTarget{});
  App app(machine);
  app.settings.drawingsDrive = c.drawingsDrive;
  const std::string where = (folder.path() / c.folder).lexically_normal().string();
  std::string expected = "tessary - " + std::string(c.shownDrive) + where;
  // Joining an empty folder name leaves a trailing slash, which the title never carries.
  if (expected.back() == '/') expected.pop_back();
  EXPECT_EQ(WindowTitle(app), expected);
}

// The drive letter is upper-cased, so b: shows as B:. An unmapped B:, or A:, names the current
// folder, and an empty drive leaves out both the drive and its space.
INSTANTIATE_TEST_SUITE_P(Drives, WindowTitleText,
                         ::testing::Values(TitleCase{"B:", true, "drawings", "B: "},
                                           TitleCase{"b:", true, "drawings", "B: "},
                                           TitleCase{"B:", false, "", "B: "},
                                           TitleCase{"A:", true, "", "A: "},
                                           TitleCase{"", true, "", ""}));

}  // namespace
}  // namespace tess::test
