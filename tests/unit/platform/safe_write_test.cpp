// The safe file-replacing write and the read-only record mode of the file layer.
#include "platform/safe_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/dos_files.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs intact for byte-exact comparisons.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next step.
void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Used after each operation to show that no temporary or backup files were left beside the target.
std::size_t EntryCount(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Returns the kind of a thrown DosError; other exceptions pass through. kInvalidCall marks
// "nothing raised", and no test here expects that kind, so the two cannot be confused.
ErrorKind KindOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DosError& e) {
    return e.kind();
  }
  return ErrorKind::kInvalidCall;  // nothing raised
}

// Writes beyond `bytes` fail with EFBIG (as on a full disk) while it lives.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes an oversized write fail with EFBIG instead of killing the test process.
  // Only the soft limit is lowered.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit and handler, so the limit applies only inside the scope that holds
  // this object.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(SafeWrite, CreatesAndReplacesAFileLeavingNothingElse) {
  test::TempDir dir("tess-safe");
  ReplaceFile(dir / "A.CFG", "first");
  EXPECT_EQ(Read(dir / "A.CFG"), "first");
  // The permission change between the two writes shows that the replacement copies the old file's
  // mode onto the new one.
  chmod((dir / "A.CFG").c_str(), 0640);
  ReplaceFile(dir / "A.CFG", "second, longer");
  EXPECT_EQ(Read(dir / "A.CFG"), "second, longer");
  struct stat info {};
  ASSERT_EQ(stat((dir / "A.CFG").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // the old file's permissions carry over
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Recovery copies: a copy holding the same bytes is left in place (the same file,
// its time renewed); new bytes replace it as always, and nothing else is left.
TEST(SafeWrite, BatchedCopiesSkipUnchangedBytesAndReplaceChangedOnes) {
  test::TempDir dir("tess-safe");
  const fs::path copy = dir / "WORK1.PIC";
  ReplaceFile(copy, "picture", SyncPolicy::kBatched);
  struct stat before {};
  ASSERT_EQ(stat(copy.c_str(), &before), 0);
  // Backdating by an hour makes the renewed time detectable even with a coarse timestamp
  // resolution.
  const fs::file_time_type old = fs::last_write_time(copy) - std::chrono::hours(1);
  fs::last_write_time(copy, old);
  ReplaceFile(copy, "picture", SyncPolicy::kBatched);
  struct stat same {};
  ASSERT_EQ(stat(copy.c_str(), &same), 0);
  // The same inode shows that unchanged bytes did not cause the file to be replaced.
  EXPECT_EQ(same.st_ino, before.st_ino);
  EXPECT_GT(fs::last_write_time(copy), old);
  // A longer, an equal-length but different, and an empty content each replace the copy at once.
  for (const std::string bytes : {"pictures", "picturE!", ""}) {
    ReplaceFile(copy, bytes, SyncPolicy::kBatched);
    EXPECT_EQ(Read(copy), bytes);
  }
  // After the batched replacements are synced, the last content stays in place and no extra
  // entries remain.
  SyncBatchedReplacements();
  EXPECT_EQ(Read(copy), "");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(SafeWrite, AFailedWriteKeepsTheOldFileAndRaisesDiskFull) {
  test::TempDir dir("tess-safe");
  Put(dir / "A.CFG", "good old contents");
  {
    // Four bytes is less than the new content, so the write fails. The limit is lifted when the
    // scope closes, before the old file is read back.
    const FileSizeLimit limit(4);
    EXPECT_EQ(KindOf([&] { ReplaceFile(dir / "A.CFG", "new contents that do not fit"); }),
              ErrorKind::kDiskFull);
  }
  EXPECT_EQ(Read(dir / "A.CFG"), "good old contents");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(SafeWrite, NothingChangesUntilCommitAndAnUncommittedReplacementLeavesNoTrace) {
  test::TempDir dir("tess-safe");
  Put(dir / "M.MCR", "old");
  {
    // Writes go elsewhere until Commit, and destroying the object without Commit leaves no extra
    // entry.
    FileReplacement out(dir / "M.MCR");
    out.Write("new ");
    out.Write("macro");
    EXPECT_EQ(Read(dir / "M.MCR"), "old");
  }
  EXPECT_EQ(Read(dir / "M.MCR"), "old");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
  FileReplacement out(dir / "M.MCR");
  out.Write("new macro");
  out.Commit();
  EXPECT_EQ(Read(dir / "M.MCR"), "new macro");
}

TEST(SafeWrite, AFolderInThePlaceOfTheFileIsABadFileName) {
  test::TempDir dir("tess-safe");
  fs::create_directory(dir / "X.PIC");
  // A folder in the target's place maps to kBadFileName, while a missing parent folder maps to
  // kFileNotFound.
  EXPECT_EQ(KindOf([&] { ReplaceFile(dir / "X.PIC", "x"); }), ErrorKind::kBadFileName);
  EXPECT_EQ(KindOf([&] { ReplaceFile(dir / "NODIR" / "X.PIC", "x"); }), ErrorKind::kFileNotFound);
}

TEST(SafeWrite, ErrnoKindsOfFoldersAndFullDisks) {
  EXPECT_EQ(HostErrorKind(EISDIR), ErrorKind::kBadFileName);
  EXPECT_EQ(HostErrorKind(ENOTDIR), ErrorKind::kFileNotFound);
  EXPECT_EQ(HostErrorKind(EFBIG), ErrorKind::kDiskFull);
  EXPECT_EQ(HostErrorKind(ENOSPC), ErrorKind::kDiskFull);
}

class DosOutputTest : public testing::Test {
 protected:
  // Pointing the current drive at the temp folder makes bare DOS names resolve inside it. dir is
  // declared before drives, so both exist when the constructor body runs.
  DosOutputTest() { drives.current = dir.path(); }
  test::TempDir dir{"tess-dosout"};
  DriveMap drives;
};

TEST_F(DosOutputTest, OutputReplacesTheOldFileAtClose) {
  Put(dir / "TESSARY.CFG", "old line\r\n");
  DosFiles files(drives);
  // The lowercase name reaches the uppercase TESSARY.CFG, as the later reads and the entry count
  // of one show.
  files.OpenFile(1, "tessary.cfg", OpenMode::kOutput);
  // The line gets CR LF appended, but nothing reaches the file until CloseFile.
  files.WriteLineTo(1, "new line");
  EXPECT_EQ(Read(dir / "TESSARY.CFG"), "old line\r\n");
  files.CloseFile(1);
  EXPECT_EQ(Read(dir / "TESSARY.CFG"), "new line\r\n");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Neither destroying DosFiles with the file open nor calling AbandonAll writes the pending lines.
TEST_F(DosOutputTest, AFileNeverClosedOrAbandonedLeavesTheOldOne) {
  Put(dir / "SESS.MCR", "a|1\r\n");
  {
    DosFiles files(drives);
    files.OpenFile(2, "SESS.MCR", OpenMode::kOutput);
    files.WriteLineTo(2, "b|1");
  }
  EXPECT_EQ(Read(dir / "SESS.MCR"), "a|1\r\n");
  DosFiles files(drives);
  files.OpenFile(2, "SESS.MCR", OpenMode::kOutput);
  files.WriteLineTo(2, "b|1");
  files.AbandonAll();
  EXPECT_EQ(Read(dir / "SESS.MCR"), "a|1\r\n");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST_F(DosOutputTest, AFailedWriteRaisesItsKindAndTheCloseKeepsTheOldFile) {
  Put(dir / "SESS.MCR", "a|1\r\n");
  DosFiles files(drives);
  files.OpenFile(2, "SESS.MCR", OpenMode::kOutput);
  {
    const FileSizeLimit limit(2);
    EXPECT_EQ(KindOf([&] { files.WriteLineTo(2, "a much longer record|1"); }),
              ErrorKind::kDiskFull);
  }
  // The error sticks to the file number: a later short write still raises kDiskFull after the
  // limit is lifted.
  EXPECT_EQ(KindOf([&] { files.WriteLineTo(2, "x|1"); }), ErrorKind::kDiskFull);
  files.CloseAll();
  EXPECT_EQ(Read(dir / "SESS.MCR"), "a|1\r\n");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Opening a missing file in kRandomRead raises an error and does not create it. A read-only file
// can be opened. Records are 1-based and 8 bytes long, so record 2 is bytes 8 to 15. Record 3 lies
// past the end and reads as eight NULs, and any write raises kBadFileNumber.
TEST_F(DosOutputTest, RandomReadOnlyReadsRecordsAndCreatesNothing) {
  DosFiles files(drives);
  EXPECT_EQ(KindOf([&] { files.OpenFile(1, "TESSARY.POS", OpenMode::kRandomRead, 8); }),
            ErrorKind::kFileNotFound);
  EXPECT_FALSE(fs::exists(dir / "TESSARY.POS"));
  Put(dir / "TESSARY.POS", "ABCDEFGH12345678");
  chmod((dir / "TESSARY.POS").c_str(), 0444);
  files.OpenFile(1, "TESSARY.POS", OpenMode::kRandomRead, 8);
  EXPECT_EQ(files.ReadRecord(1, 2), "12345678");
  EXPECT_EQ(files.ReadRecord(1, 3), std::string(8, '\0'));
  EXPECT_EQ(KindOf([&] { files.WriteRecord(1, 1, "x"); }), ErrorKind::kBadFileNumber);
  files.CloseFile(1);
}

// A folder is not found when opened for input, but is a bad file name when opened for output, as
// with ReplaceFile.
TEST_F(DosOutputTest, AFolderOpenedForInputIsNotFound) {
  fs::create_directory(dir / "PLAN.PIC");
  DosFiles files(drives);
  EXPECT_EQ(KindOf([&] { files.OpenFile(1, "PLAN.PIC", OpenMode::kInput); }),
            ErrorKind::kFileNotFound);
  EXPECT_EQ(KindOf([&] { files.OpenFile(1, "PLAN.PIC", OpenMode::kOutput); }),
            ErrorKind::kBadFileName);
}

}  // namespace
}  // namespace tess
