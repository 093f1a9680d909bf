// tessary run headless through the settings screen: the first run and Ctrl-S.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::KeyFile;

using e2e::kConfigM;

TEST(SettingsE2E, FirstRunGoesThroughTheFormAndWritesTheConfiguration) {
  e2e::ScratchDir dir;
  // Row 3 (update period) gets 5, Ctrl-S saves; then the opening question is answered.
  // No configuration file: the first run; the key file is used up in the command loop.
  const auto shot = e2e::RunToSnapshot(dir, "", KeyFile(e2e::KeysNamed("Enter*2 5 Enter CtrlS n")));
  EXPECT_EQ(e2e::ReadFile(dir / "TESSARY.CFG"), "m,B:, 6 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
  EXPECT_EQ(shot.Pixel(1, 150, 100), 3);  // the drawing opened in mode 1 with its cursor
}

TEST(SettingsE2E, CtrlSInTheLoopSavesAPrinterDescriptionAndReturnsToTheDrawing) {
  e2e::ScratchDir dir;
  // Printer 2 (shipped), Ctrl-S writes it into the current folder, Esc leaves unsaved.
  const auto shot = e2e::RunToSnapshot(
      dir, kConfigM, KeyFile(e2e::KeysNamed("n CtrlS Enter*11 2 Enter CtrlS Esc")));
  EXPECT_EQ(e2e::ReadFile(dir / "PRINTER2.PRD"),
            e2e::ReadFile(std::string(TESS_SOURCE_DATA) + "/PRINTER2.PRD"));
  EXPECT_EQ(e2e::ReadFile(dir / "TESSARY.CFG"), kConfigM);
  EXPECT_EQ(shot.Pixel(1, 150, 100), 3);
}

}  // namespace
