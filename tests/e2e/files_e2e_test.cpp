// The file menu end to end: pictures saved and loaded byte for byte, the five
// reveal effects, a save onto a full disk, the questions' defaults, and the
// page grid panned over four windows.
#include <sys/mount.h>

#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::Keys;

// The 7-byte header checked below plus 16384 bytes of screen, the same size as the workspace
// picture (7 + 16384 = 16391).
constexpr int kPictureBytes = 16391;

// Draws a box (F2 "r") from (x, y) to (x + 30, y + 20) and keeps it.
void KeptBox(Keys& keys, int x, int y) {
  e2e::GoTo(keys, x, y);
  e2e::Press(keys, "F2 r");
  e2e::GoTo(keys, x + 30, y + 20);
  // Enter finishes the figure at the second corner and "y" keeps it; without the "y" the box would
  // not stay in the drawing.
  e2e::Press(keys, "Enter y");
}

void FileKey(Keys& keys, const std::string& key) {
  e2e::Press(keys, "F8 " + key);
}

// F8 "s": name, Enter, and "y" keeps the title line.
void SavePicture(Keys& keys, const std::string& name) {
  FileKey(keys, "s");
  e2e::Type(keys, name);
  e2e::Press(keys, "y");
}

// Writes the configuration and key file again on every call, so one scratch folder can serve
// several runs in a row; the tests expect status 3 when the key file runs out.
int RunKeys(const e2e::ScratchDir& dir, const Keys& keys,
            std::map<std::string, std::string> env = {}) {
  e2e::WriteFile(dir / "TESSARY.CFG", e2e::kConfigM);
  e2e::WriteFile(dir / "keys.mcr", e2e::KeyFile(keys));
  // Drive B is always this folder, so plain names and "B:" names both land in it; a
  // TESSARY_DRIVE_B given by the caller is replaced here.
  env["TESSARY_DRIVE_B"] = dir.path().string();
  return e2e::Run(dir.path(), "tessary",
                  {"--headless", "--keys", "keys.mcr", "--snapshot", "shot.pic"}, env);
}

// A picture with two boxes, saved as HOUSE.PIC.
std::string SaveHouse(const e2e::ScratchDir& dir) {
  Keys keys = e2e::KeysNamed("n");
  KeptBox(keys, 20, 30);
  KeptBox(keys, 200, 120);
  SavePicture(keys, "HOUSE");
  EXPECT_EQ(RunKeys(dir, keys), 3);
  return e2e::ReadFile(dir / "HOUSE.PIC");
}

TEST(FilesE2E, SavedPictureLoadsAndSavesAgainByteForByte) {
  e2e::ScratchDir dir;
  const std::string house = SaveHouse(dir);
  // ASSERT rather than EXPECT, so the header and pixel reads below never run on a short file.
  ASSERT_EQ(house.size(), static_cast<std::size_t>(kPictureBytes));
  EXPECT_EQ(house.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
  const e2e::Snapshot picture(house);
  EXPECT_NE(picture.Pixel(1, 20, 30), 0);
  // The box drawn at y 120 in user units sits on pixel row 100, since 120 / 1.2 = 100.
  EXPECT_NE(picture.Pixel(1, 200, 100), 0);  // y in units of ratio 1.2

  Keys keys = e2e::KeysNamed("n");
  FileKey(keys, "o");
  e2e::Type(keys, "HOUSE");
  e2e::Press(keys, "y");
  SavePicture(keys, "COPY");
  EXPECT_EQ(RunKeys(dir, keys), 3);
  EXPECT_EQ(e2e::ReadFile(dir / "COPY.PIC"), house);
}

TEST(FilesE2E, EveryRevealEffectEndsOnThePicture) {
  e2e::ScratchDir dir;
  const std::string house = SaveHouse(dir);
  // Each effect is a separate run in the same folder; COPY.PIC is overwritten each time and
  // compared per effect.
  for (int effect = 1; effect <= 5; ++effect) {
    Keys keys = e2e::KeysNamed("n");
    FileKey(keys, "AltO");
    e2e::Type(keys, "HOUSE");
    e2e::Type(keys, std::to_string(effect));
    e2e::Press(keys, "y");
    SavePicture(keys, "COPY");
    EXPECT_EQ(RunKeys(dir, keys), 3);
    EXPECT_EQ(e2e::ReadFile(dir / "COPY.PIC"), house) << "effect " << effect;
  }
}

TEST(FilesE2E, FullDiskKeepsTheOldPictureAndSaysSo) {
  e2e::ScratchDir dir;
  const auto disk = dir / "tiny";
  std::filesystem::create_directories(disk);
  // Mounting needs privileges, so without them the test is skipped rather than failed.
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=24k") != 0) {
    GTEST_SKIP() << "cannot mount a small disk here";
  }
  // At 24k the disk holds this 16391-byte picture, but not a second one beside it (2 x 16391 =
  // 32782 > 24576).
  const std::string old(kPictureBytes, 'o');
  e2e::WriteFile(disk / "HOUSE.PIC", old);
  Keys keys = e2e::KeysNamed("n");
  KeptBox(keys, 20, 30);
  SavePicture(keys, "A:HOUSE");
  const int status = RunKeys(dir, keys, {{"TESSARY_DRIVE_A", disk.string()}});
  // Both the file and the entry count are read before the unmount, because afterwards the path
  // shows the empty folder underneath.
  const std::string kept = e2e::ReadFile(disk / "HOUSE.PIC");
  const auto files = std::distance(std::filesystem::directory_iterator(disk), {});
  ::umount(disk.c_str());
  EXPECT_EQ(status, 3);
  EXPECT_EQ(kept, old);
  // One entry means the save left no temporary file next to the old picture.
  EXPECT_EQ(files, 1);
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  // Too long to share 40 columns with " press a key", the report takes the row above.
  EXPECT_EQ(shot.Text(1, 24, 1, 27), "Disk full or too many files");
}

// Enter alone at the delete question leaves the file; "y" and a name delete it.
TEST(FilesE2E, DeleteDefaultsToNoAndExitDefaultsToYes) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "OLD.PIC", "keep");
  Keys keys = e2e::KeysNamed("n");
  FileKey(keys, "k");
  e2e::Press(keys, "Enter");
  FileKey(keys, "k");
  e2e::Press(keys, "y");
  e2e::Type(keys, "B:OLD.PIC");
  FileKey(keys, "e");
  e2e::Press(keys, "Enter");
  // Written before the run, so it shows that only the named file is deleted.
  e2e::WriteFile(dir / "OTHER.PIC", "keep too");
  // Status 0 rather than 3: Enter at the exit question ends the program before the keys run out.
  EXPECT_EQ(RunKeys(dir, keys), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "OLD.PIC"));
  EXPECT_TRUE(std::filesystem::exists(dir / "OTHER.PIC"));

  Keys once = e2e::KeysNamed("n");
  FileKey(once, "k");
  e2e::Press(once, "Enter");
  e2e::WriteFile(dir / "OLD.PIC", "keep");
  EXPECT_EQ(RunKeys(dir, once), 3);
  EXPECT_TRUE(std::filesystem::exists(dir / "OLD.PIC"));
}

TEST(FilesE2E, RenameOntoATakenNameIsRefused) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "A.PIC", "first");
  e2e::WriteFile(dir / "B.PIC", "second");
  Keys keys = e2e::KeysNamed("n");
  FileKey(keys, "K");
  e2e::Type(keys, "B:A.PIC");
  e2e::Type(keys, "B:B.PIC");
  EXPECT_EQ(RunKeys(dir, keys), 3);
  EXPECT_EQ(e2e::ReadFile(dir / "A.PIC"), "first");
  EXPECT_EQ(e2e::ReadFile(dir / "B.PIC"), "second");
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  // The report is 29 characters, and with the 12 of " press a key" that makes 41, more than 40
  // columns, so it goes on row 24.
  EXPECT_EQ(shot.Text(1, 24, 1, 29), "B:B.PIC - File already exists");
  // Row 25 holds the prompt padded with 27 spaces to 39 columns.
  EXPECT_EQ(shot.Text(1, 25, 1, 39), " press a key" + std::string(27, ' '));
}

TEST(FilesE2E, ClearPagesInScreenTwoDeletesNoCell) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "PAGE.000", "cell");
  // CtrlEnd switches to screen 2 before the menu is opened.
  Keys keys = e2e::KeysNamed("n CtrlEnd");
  FileKey(keys, "F");
  e2e::Press(keys, "y");
  EXPECT_EQ(RunKeys(dir, keys), 3);
  EXPECT_TRUE(std::filesystem::exists(dir / "PAGE.000"));

  // Same folder as the first run, so PAGE.000 survives from it into this run.
  Keys inScreen1 = e2e::KeysNamed("n");
  FileKey(inScreen1, "F");
  e2e::Press(inScreen1, "y");
  EXPECT_EQ(RunKeys(dir, inScreen1), 3);
  EXPECT_FALSE(std::filesystem::exists(dir / "PAGE.000"));
}

// A box of its own size in each of four windows, each saved as a picture;
// after the round trip each window saves the same picture again.
TEST(FilesE2E, PanRoundTripOverFourWindowsLosesNoPixel) {
  e2e::ScratchDir dir;
  auto pan = [](Keys& keys, const std::string& arrow, int times) {
    // Each step opens the pan with CtrlHome and gives one arrow; a leg of 0 steps presses nothing.
    for (int n = 0; n < times; ++n) e2e::Press(keys, "CtrlHome " + arrow);
  };
  auto box = [](Keys& keys, int i) {
    // The box grows with i, from 10 x 5 steps for window 0 to 31 x 17 for window 3, so
    // neighbouring windows save different pictures.
    e2e::Press(keys, "F2 r Right*" + std::to_string(10 + 7 * i) + " Down*" +
                         std::to_string(5 + 4 * i) + " Enter y");
  };
  const std::pair<std::string, int> legs[4] = {{"", 0}, {"Right", 2}, {"Down", 2}, {"Left", 2}};
  Keys keys = e2e::KeysNamed("n");
  for (int i = 0; i < 4; ++i) {
    pan(keys, legs[i].first, legs[i].second);
    box(keys, i);
    SavePicture(keys, "W" + std::to_string(i));
  }
  // Starting from the fourth window, these legs visit the windows in the order W0, W1, W2, W3, so
  // R0 to R3 each match the W of the same number.
  const std::pair<std::string, int> back[4] = {{"Up", 2}, {"Right", 2}, {"Down", 2}, {"Left", 2}};
  for (int i = 0; i < 4; ++i) {
    pan(keys, back[i].first, back[i].second);
    SavePicture(keys, "R" + std::to_string(i));
  }
  EXPECT_EQ(RunKeys(dir, keys), 3);
  for (int i = 0; i < 4; ++i) {
    const std::string drawn = e2e::ReadFile(dir / ("W" + std::to_string(i) + ".PIC"));
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kPictureBytes)) << i;
    EXPECT_EQ(e2e::ReadFile(dir / ("R" + std::to_string(i) + ".PIC")), drawn) << "window " << i;
    if (i > 0) {
      EXPECT_NE(drawn, e2e::ReadFile(dir / ("W" + std::to_string(i - 1) + ".PIC")));
    }
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "PAGE.022"));
}

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& png) {
  auto word = [&png](std::size_t at) {
    int v = 0;
    // Big-endian: the bytes 00 00 01 40 give 320.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  // Width and height sit at offsets 16 and 20, after the 8-byte PNG signature and the IHDR length
  // and type; a file under 24 bytes gives {0, 0}, so a missing file fails the comparison instead
  // of being read out of range.
  return png.size() < 24 ? std::pair{0, 0} : std::pair{word(16), word(20)};
}

TEST(FilesE2E, PictureLeavesAsPngAndComesBack) {
  e2e::ScratchDir dir;
  const std::string house = SaveHouse(dir);
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--export", "HOUSE.PIC", "house.png"}), 0);
  EXPECT_EQ(PngSize(e2e::ReadFile(dir / "house.png")), (std::pair{320, 200}));
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--import", "house.png", "BACK.PIC"}), 0);
  EXPECT_EQ(e2e::ReadFile(dir / "BACK.PIC"), house);

  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--export-grid", "0", "grid.png"}), 0);
  // The whole grid is eight 320 x 192 blocks in each direction: 8 x 320 = 2560 and 8 x 192 = 1536.
  EXPECT_EQ(PngSize(e2e::ReadFile(dir / "grid.png")), (std::pair{2560, 1536}));
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--export-grid", "7", "block.png"}), 0);
  EXPECT_EQ(PngSize(e2e::ReadFile(dir / "block.png")), (std::pair{320, 192}));
}

TEST(FilesE2E, ImportRefusesAPngOfAnotherSize) {
  e2e::ScratchDir dir;
  SaveHouse(dir);
  // With the "h" configuration the export gives an image of another size, and the low-resolution
  // configuration is put back before the import.
  e2e::WriteFile(dir / "TESSARY.CFG", "h,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n");
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--export", "HOUSE.PIC", "wide.png"}), 0);
  e2e::WriteFile(dir / "TESSARY.CFG", e2e::kConfigM);
  std::string out;
  // No extra environment and empty input; the program's output is captured in out for the message
  // check.
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--import", "wide.png", "NEW.PIC"}, {}, "", &out), 1);
  EXPECT_NE(out.find("needs 320 x 200"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(dir / "NEW.PIC"));
}

}  // namespace
