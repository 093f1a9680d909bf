// Screen pictures: the exact file, the loaders' status values, the refusal of
// files this program never writes, and the companion line.
#include "files/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/file_io.h"
#include "files_fixture.h"

namespace tess::test {
namespace {

class PictureFilesTest : public FilesFixture {};

// The header is kind 0xFD, segment 0xB800, offset 0 and length 0x4000 = 16384, each word low byte
// first, followed by the whole of video memory, 16391 bytes in all.
TEST_F(PictureFilesTest, SavedPictureIsHeaderThenVideoMemoryAndLoadsBack) {
  PaintPattern(3);
  const std::string screen = VideoBytes();
  SaveScreenPicture(*app, "HOUSE.PIC");
  const std::string file = FileBytes("HOUSE.PIC");
  ASSERT_EQ(file.size(), 16391u);
  EXPECT_EQ(file.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
  EXPECT_EQ(file.substr(7), screen);

  machine->video.Clear();
  EXPECT_EQ(LoadScreenPicture(*app, "HOUSE.PIC"), kImageLoaded);
  EXPECT_EQ(VideoBytes(), screen);
}

// A missing name, a header cut short and another kind byte each give a status rather than an
// error, a missing file gives back 53, and none of them beeps or touches the screen.
TEST_F(PictureFilesTest, LoaderStatusValues) {
  WriteHostFile("SHORT.PIC", std::string("\xFD\x00\xB8", 3));
  WriteHostFile("OTHER.PIC", ImageFileBytes(0xFE, 0xB800, 0, 2, "ab"));
  EXPECT_EQ(LoadScreenPicture(*app, ""), kImageNoName);
  EXPECT_EQ(LoadScreenPicture(*app, "SHORT.PIC"), kImageUnreadable);
  EXPECT_EQ(LoadScreenPicture(*app, "OTHER.PIC"), kImageUnreadable);
  EXPECT_EQ(LoadScreenPicture(*app, "NONE.PIC"), 53);
  EXPECT_EQ(beeps.count, 0);
  EXPECT_EQ(machine->video.Peek(0), 0);
}

// The header promises 10 bytes at offset 100 but only three follow; those three are kept and the
// byte after them stays blank.
TEST_F(PictureFilesTest, ShortDataStopsWithTheBytesAlreadyRead) {
  WriteHostFile("CUT.PIC", ImageFileBytes(0xFD, 0xB800, 100, 10, "XYZ"));
  EXPECT_EQ(LoadScreenPicture(*app, "CUT.PIC"), kImageUnreadable);
  EXPECT_EQ(machine->video.Peek(100), 'X');
  EXPECT_EQ(machine->video.Peek(102), 'Z');
  EXPECT_EQ(machine->video.Peek(103), 0);
}

TEST_F(PictureFilesTest, FilesReachingOutsideVideoMemoryAreRefusedWithABeep) {
  struct Case {
    std::uint16_t segment, offset, length;
  };
  // The cases are a segment other than 0xB800, 16382 + 4 reaching past the 16384 bytes of video
  // memory, and 0xFFFF + 2, which would wrap past 16 bits.
  const Case cases[] = {{0xA000, 0, 4}, {0xB800, 16382, 4}, {0xB800, 0xFFFF, 2}};
  for (const Case& c : cases) {
    WriteHostFile("BAD.PIC", ImageFileBytes(0xFD, c.segment, c.offset, c.length,
                                            std::string(c.length, '\x55')));
    PaintPattern(1);
    const std::string before = VideoBytes();
    beeps.count = 0;
    EXPECT_EQ(LoadScreenPicture(*app, "BAD.PIC"), kImageUnreadable);
    EXPECT_EQ(VideoBytes(), before);
    EXPECT_EQ(beeps.count, 1);
  }
}

// The bytes land at the start of the buffer whatever the header's segment and offset say; they
// pair into words low byte first, so 01 02 becomes 0x0201, and a third word is left unwritten.
TEST_F(PictureFilesTest, StagingIgnoresSegmentAndRefusesMoreThanTheBufferHolds) {
  WriteHostFile("BLK.BLK", ImageFileBytes(0xFD, 0x1234, 999, 4, "\x01\x02\x03\x04"));
  std::vector<std::uint16_t> dest(3, 0xEEEE);
  EXPECT_EQ(LoadImageInto(*app, "BLK.BLK", dest), kImageLoaded);
  EXPECT_EQ(dest, (std::vector<std::uint16_t>{0x0201, 0x0403, 0xEEEE}));

  // Seven bytes do not fit in three words, so the load is refused with a beep and the buffer is
  // left whole.
  WriteHostFile("BIG.BLK", ImageFileBytes(0xFD, 0, 0, 7, "1234567"));
  EXPECT_EQ(LoadImageInto(*app, "BIG.BLK", dest), kImageUnreadable);
  EXPECT_EQ(dest, (std::vector<std::uint16_t>{0x0201, 0x0403, 0xEEEE}));
  EXPECT_EQ(beeps.count, 1);

  // A staged file longer than the 18008-byte image buffer is refused the same way.
  WriteHostFile("HUGE.BLK", ImageFileBytes(0xFD, 0, 0, 18010, std::string(18010, 'x')));
  const auto buffer = app->store.imageBuffer;
  LoadImageFile(*app, "HUGE.BLK");
  EXPECT_EQ(app->store.imageBuffer, buffer);
  EXPECT_EQ(beeps.count, 2);
}

// Unlike LoadScreenPicture, which gives back a status, this load beeps for a file of another kind
// and throws when the file is missing.
TEST_F(PictureFilesTest, CheckedLoadBeepsForAnotherKindAndRaisesNotFound) {
  WriteHostFile("TEXT.PIC", "hello, this is no picture");
  LoadPictureChecked(*app, "TEXT.PIC");
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(machine->video.Peek(0), 0);
  try {
    LoadPictureChecked(*app, "GONE.PIC");
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
  }
}

// The companion replaces the extension with .dat and holds scale, quoted unit and grid spacing
// ending in CR LF; quotes in the unit are dropped, and 0.25 is written without its leading zero.
TEST_F(PictureFilesTest, CompanionLineRoundTrip) {
  EXPECT_EQ(CompanionName("B:HOUSE.PIC"), "B:HOUSE.dat");
  EXPECT_EQ(CompanionLine(2.5, "cm", 5), "2.5,\"cm\",5\r\n");
  EXPECT_EQ(CompanionLine(4, "a \"b\"", 0.25), "4,\"a b\",.25\r\n");

  app->screen.unitScale = 2.5;
  app->screen.unitName = "cm";
  app->settings.gridSpacing = 10;
  WriteCompanion(*app, "HOUSE.PIC");
  EXPECT_EQ(FileBytes("HOUSE.dat"), "2.5,\"cm\",10\r\n");
  app->screen.unitScale = 1;
  app->screen.unitName.clear();
  app->settings.gridSpacing = 5;
  ReadCompanion(*app, "HOUSE.PIC");
  EXPECT_EQ(app->screen.unitScale, 2.5);
  EXPECT_EQ(app->screen.unitName, "cm");
  EXPECT_EQ(app->settings.gridSpacing, 10);

  // A missing companion leaves the scale as it was and file 1 closed.
  ReadCompanion(*app, "NOSCALE.PIC");  // missing: skipped, scale kept
  EXPECT_EQ(app->screen.unitScale, 2.5);
  EXPECT_FALSE(machine->files.IsOpen(1));
}

// A write that cannot finish leaves the old file as it was.
TEST_F(PictureFilesTest, FullDiskKeepsTheOldPicture) {
  // 24 KB holds one picture of 16391 bytes but not a second copy with the new bytes, so the
  // replacement fails.
  const auto disk = folder.path() / "tiny";
  TinyDisk tiny(disk, "24k");
  if (!tiny.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  DriveMap drives;
  drives.folders['A'] = disk;
  DosFiles files(drives);
  const std::string old = ImageFileBytes(0xFD, 0xB800, 0, 16384, std::string(16384, 'o'));
  ReplaceFile(files, "A:HOUSE.PIC", old);
  try {
    ReplaceFile(files, "A:HOUSE.PIC", old + "new bytes");
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kDiskFull);
  }
  std::ifstream in(disk / "HOUSE.PIC", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  // The failed write leaves no other file behind on the disk.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 1);
}

}  // namespace
}  // namespace tess::test
