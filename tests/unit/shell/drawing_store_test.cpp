// The drawing store of each screen and the automatic workspace update.
#include <gtest/gtest.h>

#include <string>

#include "shell/app_fixture.h"

namespace tess::test {
namespace {

// Fixture whose helpers set and read single pixels through the machine's video in the screenMode
// the app holds at the moment of the call, so a test that switches mode with StartApp addresses
// pixels in the new mode.
class DrawingStoreTest : public AppFixture {
 protected:
  int Pixel(int x, int y) const { return machine->video.GetPixel(app->screen.screenMode, x, y); }
  void Set(int x, int y, int colour) {
    machine->video.SetPixel(app->screen.screenMode, x, y, colour);
  }
  // A period of 1 keeps captures from writing workspace files
  // (FrequencyOneWritesEveryCaptureAndPeriodOneNever shows this), so these tests leave no pictures
  // behind.
  void NoUpdates() { app->store.updateEvery = 1; }
};

// Each store starts as a blank image whose first two entries give its width and height, e.g. 320
// by 96 for every quarter and 640 by 192 for the page; sizes are checked as byte capacities
// halved, so a quarter holds 3846 / 2 = 1923 entries.
TEST_F(DrawingStoreTest, StoresArePresetAsBlankImagesOfTheirCapacity) {
  const StoreState& st = app->store;
  for (const auto& q : st.quarterImage) {
    ASSERT_EQ(q.size(), 3846u / 2);
    EXPECT_EQ(q[0], 320);
    EXPECT_EQ(q[1], 96);
  }
  EXPECT_EQ(st.pageImage.size(), 15366u / 2);
  EXPECT_EQ(st.pageImage[0], 640);
  EXPECT_EQ(st.pageImage[1], 192);
  EXPECT_EQ(st.imageBuffer.size(), 18008u / 2);
  EXPECT_EQ(st.imageBuffer[1], 192);
  EXPECT_EQ(st.statusImage.size(), 646u / 2);
  EXPECT_EQ(st.statusImage[1], 8);
  EXPECT_EQ(st.cursorImage.size(), 100u);
  EXPECT_EQ(st.cursorImage2.size(), 401u);
}

// Nothing has been captured on screens 1 and 2, so the redraw must wipe the two pixels set just
// before rather than leave them.
TEST_F(DrawingStoreTest, UncapturedStoreRedrawsBlank) {
  for (int screen : {1, 2}) {
    app->screen.screenNumber = screen;
    Set(5, 5, 3);
    Set(300, 150, 3);
    RedrawFromStore(*app);
    EXPECT_EQ(Pixel(5, 5), 0);
    EXPECT_EQ(Pixel(300, 150), 0);
  }
}

// Combine pairs modes 1 and 2 with screens 1 and 2, four runs in all.
class PageStoreTest : public DrawingStoreTest,
                      public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PageStoreTest, CaptureThenRedrawRestoresEveryQuarterAndLeavesTheStatusRow) {
  const auto [mode, screen] = GetParam();
  StartApp(mode);
  NoUpdates();
  app->screen.screenNumber = screen;
  const int w = app->screen.screenWidth;
  // The four corners of the 192-row drawing and the two pixels diagonally across its centre, (w/2,
  // 96) and (w/2 - 1, 95), fall in different quarters, so a quarter stored or redrawn in the wrong
  // place fails here.
  const int points[][2] = {{0, 0},       {w - 1, 0},  {0, 191},
                           {w - 1, 191}, {w / 2, 96}, {w / 2 - 1, 95}};
  for (const auto& p : points) Set(p[0], p[1], 1);
  CaptureToStore(*app);
  // Clearing between capture and redraw means every pixel checked afterwards must come from the
  // store.
  machine->display.ClearScreen();
  Set(10, 195, 1);  // the status row is not part of the drawing
  RedrawFromStore(*app);
  for (const auto& p : points) EXPECT_EQ(Pixel(p[0], p[1]), 1) << p[0] << "," << p[1];
  // An untouched pixel staying 0 shows the redraw copies the stored image rather than filling the
  // area.
  EXPECT_EQ(Pixel(1, 1), 0);
  EXPECT_EQ(Pixel(10, 195), 1);
}

INSTANTIATE_TEST_SUITE_P(ModesAndScreens, PageStoreTest,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(1, 2)));

// Screen 1 holds a pixel at (10, 10) and screen 2 one at (20, 20); redrawing screen 1 brings back
// only its own pixel.
TEST_F(DrawingStoreTest, ScreensKeepSeparateStores) {
  NoUpdates();
  Set(10, 10, 2);
  CaptureToStore(*app);  // screen 1
  app->screen.screenNumber = 2;
  machine->display.ClearScreen();
  Set(20, 20, 3);
  CaptureToStore(*app);
  app->screen.screenNumber = 1;
  RedrawFromStore(*app);
  EXPECT_EQ(Pixel(10, 10), 2);
  EXPECT_EQ(Pixel(20, 20), 0);
}

// NoUpdates is not called here, so the default update period applies, and the FileExists check
// shows screen 3 still writes no picture.
TEST_F(DrawingStoreTest, Screen3ShowsTheBlockOnlyWhenShown) {
  app->screen.screenNumber = 3;
  Set(30, 40, 1);
  CaptureToStore(*app);
  Set(200, 100, 2);
  Set(300, 195, 2);
  app->blocks.blockShown = BlockShown::kNone;
  RedrawFromStore(*app);
  EXPECT_EQ(Pixel(30, 40), 0);
  EXPECT_EQ(Pixel(200, 100), 0);
  EXPECT_EQ(Pixel(300, 195), 0);  // the whole screen is cleared
  app->blocks.blockShown = BlockShown::kCaptured;
  RedrawFromStore(*app);
  EXPECT_EQ(Pixel(30, 40), 1);
  EXPECT_FALSE(FileExists("TESSWS3.PIC"));  // the block screen writes no workspace picture
}

// With repeatKind 4 the capture keeps the repeat while listFree is 7690 and sets kNothingToRepeat
// once listFree drops to 7689.
TEST_F(DrawingStoreTest, Screen3CaptureEndsARepeatWhoseListItOverwrote) {
  app->screen.screenNumber = 3;
  app->transform.repeatKind = 4;
  app->transform.listFree = 7690;
  CaptureToStore(*app);
  EXPECT_EQ(app->transform.repeatKind, 4);
  app->transform.listFree = 7689;
  CaptureToStore(*app);
  EXPECT_EQ(app->transform.repeatKind, kNothingToRepeat);
}

// Cursor shapes are loaded for style 1 first, because the screen 4 redraw draws a shape near (0,
// 20) along with the stored title rows: (5, 20) and (0, 25) come back in colour 3 while (5, 21)
// stays 0.
TEST_F(DrawingStoreTest, Screen4KeepsTheTitleRowsWithTheMarker) {
  app->cursor.cursorStyle = 1;
  LoadCursorShapes(*app);
  app->screen.screenNumber = 4;
  Set(100, 3, 3);
  Set(100, 8, 3);  // below the title rows: not stored
  CaptureToStore(*app);
  // The status image keeps its height entry of 8 after the capture.
  EXPECT_EQ(app->store.statusImage[1], 8);
  RedrawFromStore(*app);
  EXPECT_EQ(Pixel(100, 3), 3);
  EXPECT_EQ(Pixel(100, 8), 0);
  EXPECT_EQ(Pixel(5, 20), 3);  // the second cursor shape marks (0, 20)
  EXPECT_EQ(Pixel(5, 21), 0);
  EXPECT_EQ(Pixel(0, 25), 3);
}

class WorkspaceUpdateTest : public DrawingStoreTest {
 protected:
  // Keeps `count` captures; returns the numbers of those that wrote the picture.
  std::vector<int> CapturesThatWrote(int count, const std::string& picture) {
    std::vector<int> wrote;
    for (int i = 1; i <= count; ++i) {
      // Removing the picture before each capture means its presence afterwards proves this capture
      // wrote it.
      std::filesystem::remove(folder.path() / picture);
      CaptureToStore(*app);
      if (FileExists(picture)) wrote.push_back(i);
    }
    return wrote;
  }
};

// With the default period the picture is written on captures 1, 11 and 21, once every ten captures
// starting with the first.
TEST_F(WorkspaceUpdateTest, DefaultPeriodWritesOnThe1stAnd11thCapture) {
  EXPECT_EQ(CapturesThatWrote(21, "TESSWS1.PIC"), (std::vector<int>{1, 11, 21}));
  EXPECT_TRUE(app->store.workspaceSaved);
}

// Period 2 writes on every capture, period 1 on none, and after the period-1 run no picture
// remains.
TEST_F(WorkspaceUpdateTest, FrequencyOneWritesEveryCaptureAndPeriodOneNever) {
  app->store.updateEvery = 2;
  EXPECT_EQ(CapturesThatWrote(3, "TESSWS1.PIC"), (std::vector<int>{1, 2, 3}));
  app->store.updateEvery = 1;
  EXPECT_TRUE(CapturesThatWrote(3, "TESSWS1.PIC").empty());
  EXPECT_FALSE(FileExists("TESSWS1.PIC"));
}

// The picture is a 7-byte header followed by all 16384 bytes of video memory; the byte poked at
// 16383 shows the last byte is copied, and byte 7 is the first memory byte, holding the pixel set
// at (1, 0).
TEST_F(WorkspaceUpdateTest, PictureIsTheWholeVideoMemoryAsAMemoryImage) {
  app->screen.screenNumber = 2;
  Set(1, 0, 3);
  machine->video.Poke(16383, 0x5A);  // unused bytes are written as they are
  CaptureToStore(*app);
  const std::string bytes = FileBytes("TESSWS2.PIC");
  ASSERT_EQ(bytes.size(), 7u + 16384u);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
  const auto& mem = machine->video.bytes();
  EXPECT_EQ(bytes.substr(7), std::string(mem.begin(), mem.end()));
  EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 0x30);
  EXPECT_EQ(StatusText(1, 10), "M9M5Update");  // shown before the copy is taken
}

// The scale file is one text line of scale, quoted unit name and grid spacing ending in CR LF, and
// the capture leaves loop.fileName naming it with the B: drive.
TEST_F(WorkspaceUpdateTest, ScaleFileHoldsScaleUnitAndGridSpacing) {
  app->screen.unitScale = 2.5;
  app->screen.unitName = "cm";
  app->settings.gridSpacing = 5;
  CaptureToStore(*app);
  EXPECT_EQ(FileBytes("TESSWS.dat"), "2.5,\"cm\",5\r\n");
  EXPECT_EQ(app->loop.fileName, "B:TESSWS.dat");
}

// updateCount counts captures; cleared back to 0, it lets the next capture write the picture just
// as the first capture did.
TEST_F(WorkspaceUpdateTest, CountRestartsAfterItIsCleared) {
  CapturesThatWrote(3, "TESSWS1.PIC");
  EXPECT_EQ(app->store.updateCount, 3);
  app->store.updateCount = 0;  // as "u" and Ctrl-O do
  EXPECT_EQ(CapturesThatWrote(1, "TESSWS1.PIC"), (std::vector<int>{1}));
}

}  // namespace
}  // namespace tess::test
