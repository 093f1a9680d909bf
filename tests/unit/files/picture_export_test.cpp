// Pictures and the page grid leaving as PNG files, and PNG files coming back.
#include "files/picture_export.h"

#include <gtest/gtest.h>

#include <string>

#include "files/page_grid.h"
#include "files/picture_files.h"
#include "files_fixture.h"

namespace tess::test {
namespace {

class PictureExportTest : public FilesFixture {
 protected:
  // A picture with every colour of the mode in its used bytes; the unused bank ends blank.
  std::string Picture(int mode) {
    machine->display.SetScreenMode(mode);
    machine->video.Clear();
    // Mode 2 has 640 pixels of two colours and mode 1 has 320 of four; only every third pixel is
    // set, so the picture holds both blank pixels and every colour.
    const int colours = mode == 2 ? 2 : 4;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320 * mode; x += 3)
        machine->video.SetPixel(mode, x, y, (x + y) % colours);
    }
    SaveScreenPicture(*app, "P.PIC");
    return FileBytes("P.PIC");
  }
};

// Picture to RGB image to PNG and back must give the same bytes, header included, in both modes.
TEST_F(PictureExportTest, PictureLeavesAndComesBackUnchangedInBothModes) {
  for (int mode : {1, 2}) {
    const std::string picture = Picture(mode);
    const RgbImage image = PictureImage(picture, mode);
    EXPECT_EQ(image.width, 320 * mode);
    EXPECT_EQ(image.height, 200);
    const auto png = folder.path() / "p.png";
    WritePng(png, image);
    EXPECT_TRUE(PictureFromPng(png, mode) == picture) << "mode " << mode;
  }
}

// A PNG made from a mode 2 picture is 640 × 200 pixels, so asking for mode 1 is refused with both
// sizes in the message.
TEST_F(PictureExportTest, PngOfAnotherSizeOrNoPictureIsRefusedWithAReason) {
  const auto png = folder.path() / "p.png";
  WritePng(png, PictureImage(Picture(2), 2));
  try {
    PictureFromPng(png, 1);
    FAIL() << "not refused";
  } catch (const ExportError& e) {
    EXPECT_NE(std::string(e.what()).find("640 x 200 pixels; a picture of mode 1 needs 320 x 200"),
              std::string::npos)
        << e.what();
  }
  // Bytes that are not a picture and a PNG that does not exist are refused the same way.
  EXPECT_THROW(PictureImage("not a picture", 1), ExportError);
  EXPECT_THROW(PictureFromPng(folder.path() / "none.png", 1), ExportError);
}

// Layer 0 gives the whole grid of 16 × 16 cells of 160 × 96 pixels; the mark at (5, 7) in cell (3,
// 1) lands at y = 3 × 96 + 7 and x = 160 + 5, while cell (0, 0) stays paper.
TEST_F(PictureExportTest, GridImageHasEachCellInItsPlaceAndPaperElsewhere) {
  app->settings.workspaceDrive = "";
  app->text.leading[LeadingIndex(Leading::kCellBase)] = "PAGE";
  machine->display.PlotPoint(5, 7, 3);  // quarter 1, cell (0, 0)
  app->store.updateEvery = 1;
  CaptureToStore(*app);
  app->grid.windowRow = 3;  // its cells become (3, 1) ... (4, 2)
  app->grid.windowCol = 1;
  SaveWindowCells(*app);
  const RgbImage grid = GridImage(machine->files, "", "PAGE", 0, 1);
  ASSERT_EQ(grid.width, 16 * 160);
  ASSERT_EQ(grid.height, 16 * 96);
  const std::uint32_t paper = grid.pixels[0];
  EXPECT_NE(grid.pixels[static_cast<std::size_t>((3 * 96 + 7) * grid.width + 160 + 5)], paper);
  EXPECT_EQ(grid.pixels[static_cast<std::size_t>(7 * grid.width + 5)], paper);

  // Layer 2's block covers rows 2 and 3 and columns 0 and 1, so cell (3, 1) is its lower-right
  // quarter and the mark sits 96 down and 160 across.
  const RgbImage block = GridImage(machine->files, "", "PAGE", 2, 1);  // layer 2: rows 2-3
  EXPECT_EQ(block.width, 320);
  EXPECT_EQ(block.height, 192);
  EXPECT_NE(block.pixels[static_cast<std::size_t>((96 + 7) * block.width + 160 + 5)], paper);
}

}  // namespace
}  // namespace tess::test
