// tessary run headless through the settings screen: the first run and Ctrl-S.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::KeyFile;

using e2e::kConfigM;

int RunTessary(const e2e::ScratchDir& dir, const std::string& keys) {
  e2e::WriteFile(dir / "keys.mcr", keys);
  return e2e::Run(dir.path(), "tessary",
                  {"--headless", "--keys", "keys.mcr", "--snapshot", "shot.pic"},
                  {{"TESSARY_DRIVE_B", dir.path().string()}});
}

TEST(SettingsE2E, FirstRunGoesThroughTheFormAndWritesTheConfiguration) {
  e2e::ScratchDir dir;
  // Row 3 (update period) gets 5, Ctrl-S saves; then the opening question is answered.
  const int status =
      RunTessary(dir, KeyFile({{"\r", 2}, {"5", 1}, {"\r", 1}, {"\x13", 1}, {"n", 1}}));
  EXPECT_EQ(status, 3);  // the key file was used up in the command loop
  EXPECT_EQ(e2e::ReadFile(dir / "TESSARY.CFG"), "m,B:, 6 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  EXPECT_EQ(shot.Pixel(1, 150, 100), 3);  // the drawing opened in mode 1 with its cursor
}

TEST(SettingsE2E, CtrlSInTheLoopSavesAPrinterDescriptionAndReturnsToTheDrawing) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  // Printer 2 (shipped), Ctrl-S writes it into the current folder, Esc leaves unsaved.
  const int status = RunTessary(
      dir,
      KeyFile({{"n", 1}, {"\x13", 1}, {"\r", 11}, {"2", 1}, {"\r", 1}, {"\x13", 1}, {"\x1b", 1}}));
  EXPECT_EQ(status, 3);
  EXPECT_EQ(e2e::ReadFile(dir / "PRINTER2.PRD"),
            e2e::ReadFile(std::string(TESS_SOURCE_DATA) + "/PRINTER2.PRD"));
  EXPECT_EQ(e2e::ReadFile(dir / "TESSARY.CFG"), kConfigM);
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  EXPECT_EQ(shot.Pixel(1, 150, 100), 3);
}

}  // namespace
