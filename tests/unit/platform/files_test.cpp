/*
 * Exercises DosFiles, which maps DOS file names and drive letters onto host folders. It keeps
 * numbered files open in input, output, append and random-record modes, and treats LPT1 as a
 * printer sent to a file, a piped command or a caller's callback. Failures surface as DosError
 * codes that the tests compare: 52 bad number or mode, 53 missing file, 58 name taken, 61 full
 * disk, 62 read past the end, 64 bad name, 68 or 25 printer faults, 70 read-only, 71 missing drive
 * folder. Each test gets a fresh folder, and tests that lower the file size limit or change
 * environment variables restore them.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/mbf.h"
#include "platform/number_format.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder: drive letters unset map to it, B: to its subfolder b,
// and Z: to a folder that does not exist.
class DosFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "dosfilesXXXXXX";
    // mkdtemp fills in the XXXXXX in place and returns null on failure, so the pattern becomes the
    // new folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "b");
    DriveMap drives;
    drives.current = dir_;
    drives.folders['B'] = dir_ / "b";
    // Z points to a folder that is never created, for the missing-drive tests.
    drives.folders['Z'] = dir_ / "missing";
    files_ = std::make_unique<DosFiles>(drives, PrinterTarget{(dir_ / "LPT1.PRN").string()});
  }
  void TearDown() override {
    // Closes every open file before the folder is removed.
    files_.reset();
    fs::remove_all(dir_);
  }

  void Put(const fs::path& name, std::string_view bytes) {
    // Binary mode, so the bytes land without newline translation.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Get(const fs::path& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Names in the folder, to show that a failed call left nothing behind.
  std::vector<std::string> Listing(const fs::path& sub = {}) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / sub)) {
      names.push_back(e.path().filename().string());
    }
    // Sorted so comparisons do not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
  }
  DosFiles& files() { return *files_; }

  fs::path dir_;
  std::unique_ptr<DosFiles> files_;
};

template <typename F>
int KindOf(F&& call) {
  try {
    call();
  } catch (const DosError& e) {
    return e.code();
  }
  return 0;
}

TEST_F(DosFilesTest, WriteFieldsQuotesStringsAndWritesShortestNumbers) {
  files().OpenFile(1, "FIELDS.DAT", OpenMode::kOutput);
  // Strings are quoted and keep their comma. Numbers drop the leading zero (.5) and trailing zeros
  // (-3), and large ones switch to 1E+07. The empty call writes a bare CRLF.
  files().WriteFields(1, {std::string("a, b"), 2.4, -3.0, 0.5, 1e7, std::string("")});
  files().WriteFields(1, {});
  files().CloseFile(1);
  EXPECT_EQ(Get("FIELDS.DAT"), "\"a, b\",2.4,-3,.5,1E+07,\"\"\r\n\r\n");
}

TEST_F(DosFilesTest, ConfigurationLineLayoutReadsBack) {
  // PrintNumber adds a leading sign blank and a trailing blank, NumberText only the leading blank,
  // as the expected line shows; the readers skip those blanks.
  std::string line = "m,B:," + PrintNumber(11) + ",B:," + PrintNumber(0) + "," + NumberText(2.4);
  for (int v : {0, 1, 0, 2, 8}) line += "," + PrintNumber(v);
  files().OpenFile(1, "TESSARY.CFG", OpenMode::kOutput);
  files().WriteLineTo(1, line);
  files().CloseFile(1);
  EXPECT_EQ(Get("TESSARY.CFG"), "m,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n");

  files().OpenFile(1, "TESSARY.CFG", OpenMode::kInput);
  EXPECT_EQ(files().ReadItem(1), "m");
  EXPECT_EQ(files().ReadItem(1), "B:");
  EXPECT_EQ(files().ReadNumber(1), 11);
  EXPECT_EQ(files().ReadItem(1), "B:");
  EXPECT_EQ(files().ReadNumber(1), 0);
  EXPECT_DOUBLE_EQ(files().ReadNumber(1), 2.4);
  for (int v : {0, 1, 0, 2, 8}) EXPECT_EQ(files().ReadNumber(1), v);
  // EndOfFile turns true right after the last number, before any read fails; the next read then
  // fails with 62.
  EXPECT_TRUE(files().EndOfFile(1));
  EXPECT_EQ(KindOf([&] { files().ReadItem(1); }), 62);
}

TEST_F(DosFilesTest, ItemRules) {
  // The rules shown by these items: blanks before a quote are skipped, and quoted text keeps
  // commas and blanks. Junk after a closing quote up to the comma is dropped, and unquoted text
  // keeps its trailing blank. CR alone, LF alone and CRLF each end an item, a quoted item may span
  // a line break, and an empty field reads as "".
  Put("ITEMS.TXT",
      "  \"Keep, or not? \" ,next\r\n"
      "plain text ,\"a\"junk,x\r"
      "cr\n"
      "lf\r\n"
      "\"two\r\nlines\"\r\n"
      ",last");
  // A lower-case name finds ITEMS.TXT.
  files().OpenFile(3, "items.txt", OpenMode::kInput);
  for (const char* expected : {"Keep, or not? ", "next", "plain text ", "a", "x", "cr", "lf",
                               "two\r\nlines", "", "last"}) {
    EXPECT_EQ(files().ReadItem(3), expected);
  }
  EXPECT_TRUE(files().EndOfFile(3));
  EXPECT_EQ(KindOf([&] { files().ReadItem(3); }), 62);
}

TEST_F(DosFilesTest, ReadLineKeepsCommasAndBlanksAndAcceptsEveryEnding) {
  // Unlike ReadItem, a CR not followed by LF stays in the line, so "\r|1" comes back whole. LF
  // alone and CRLF end lines, and "\n\r\n" yields an empty line.
  Put("LINES.TXT", "  menu, line \r\nbare lf\n\r\n\r|1\r\nlast without end\x1A");
  files().OpenFile(2, "LINES.TXT", OpenMode::kInput);
  for (const char* expected : {"  menu, line ", "bare lf", "", "\r|1", "last without end"}) {
    ASSERT_FALSE(files().EndOfFile(2));
    EXPECT_EQ(files().ReadLineFrom(2), expected);
  }
  EXPECT_TRUE(files().EndOfFile(2));  // the final Ctrl-Z is not text
  EXPECT_EQ(KindOf([&] { files().ReadLineFrom(2); }), 62);
}

TEST_F(DosFilesTest, RawBytesAreExactAndAShortReadHasNoEffect) {
  const std::string bytes("\xFD\x00\x1A\r\n\x1A", 6);
  files().OpenFile(1, "RAW.BIN", OpenMode::kOutput);
  files().WriteBytes(1, bytes);
  files().CloseFile(1);
  EXPECT_EQ(Get("RAW.BIN"), bytes);

  files().OpenFile(1, "RAW.BIN", OpenMode::kInput);
  EXPECT_EQ(files().ReadBytes(1, 2), bytes.substr(0, 2));
  // Asking for 5 of the 4 bytes left throws 62 and consumes nothing, so the next read of 4 still
  // starts at byte 2. A zero-byte read at the end returns "".
  EXPECT_EQ(KindOf([&] { files().ReadBytes(1, 5); }), 62);
  EXPECT_EQ(files().ReadBytes(1, 4), bytes.substr(2));
  EXPECT_EQ(files().ReadBytes(1, 0), "");
}

TEST_F(DosFilesTest, EmptyFileIsAtEndAtOnce) {
  Put("EMPTY", "");
  // A file holding only Ctrl-Z counts as already at its end.
  Put("CTRLZ", "\x1A");
  files().OpenFile(1, "EMPTY", OpenMode::kInput);
  files().OpenFile(2, "CTRLZ", OpenMode::kInput);
  EXPECT_TRUE(files().EndOfFile(1));
  EXPECT_TRUE(files().EndOfFile(2));
}

TEST_F(DosFilesTest, OutputTruncatesAndAppendAdds) {
  Put("LOG.TXT", "old contents\r\n");
  files().OpenFile(1, "LOG.TXT", OpenMode::kOutput);
  files().WriteLineTo(1, "one");
  files().CloseFile(1);
  files().OpenFile(1, "LOG.TXT", OpenMode::kAppend);
  files().WriteLineTo(1, "two");
  files().CloseFile(1);
  // Append on a missing file creates it; CloseAll closes file 1, which is still open.
  files().OpenFile(1, "NEW.TXT", OpenMode::kAppend);
  files().WriteLineTo(1, "three");
  files().CloseAll();
  EXPECT_EQ(Get("LOG.TXT"), "one\r\ntwo\r\n");
  EXPECT_EQ(Get("NEW.TXT"), "three\r\n");
}

TEST_F(DosFilesTest, RecordsHoldMbfRealsAndWordsBlankPadded) {
  // Record length 8. Record 2 is written first, so the file already spans two records when record
  // 1 arrives.
  files().OpenFile(4, "TESSARY.POS", OpenMode::kRandom, 8);
  const auto x = ToMbf(1.0f), y = ToMbf(-319.5f);
  std::string rec(x.begin(), x.end());
  rec.append(y.begin(), y.end());
  files().WriteRecord(4, 2, rec);
  const auto w = ToWord(-2);
  // "AB" and the two-byte word -2 fill 4 bytes; the rest of the record is padded with blanks.
  files().WriteRecord(4, 1, std::string("AB") + std::string(w.begin(), w.end()));
  EXPECT_FALSE(files().EndOfFile(4));
  // Reading record 3, past the end, returns 8 zero bytes without error and leaves the file at its
  // end.
  EXPECT_EQ(files().ReadRecord(4, 3), std::string(8, '\0'));
  EXPECT_TRUE(files().EndOfFile(4));
  files().CloseFile(4);
  EXPECT_EQ(Get("TESSARY.POS"), std::string("AB\xFE\xFF    \x00\x00\x00\x81\x00\xC0\x9F\x89", 16));

  // Reopening keeps the records; a later record extends the file.
  files().OpenFile(4, "tessary.pos", OpenMode::kRandom, 8);
  const std::string back = files().ReadRecord(4, 2);
  EXPECT_EQ(FromMbf(std::span<const std::uint8_t, 4>(
                reinterpret_cast<const std::uint8_t*>(back.data() + 4), 4)),
            -319.5f);
  // Record 3 was never written, so writing record 4 fills it with zero bytes, and the 10-byte text
  // is cut to 8.
  files().WriteRecord(4, 4, "0123456789");  // cut to the record length
  files().CloseFile(4);
  const std::string all = Get("TESSARY.POS");
  ASSERT_EQ(all.size(), 32u);
  EXPECT_EQ(all.substr(16, 8), std::string(8, '\0'));
  EXPECT_EQ(all.substr(24), "01234567");
}

TEST_F(DosFilesTest, RecordZeroAndWrongModeAreRefused) {
  files().OpenFile(1, "R.DAT", OpenMode::kRandom, 5);
  files().OpenFile(2, "S.DAT", OpenMode::kOutput);
  // Each of these fails with 52: record 0, a record write on an output file, a line read from an
  // output file and any use of unopened number 9. Opening R.DAT still created it empty.
  EXPECT_EQ(KindOf([&] { files().ReadRecord(1, 0); }), 52);
  EXPECT_EQ(KindOf([&] { files().WriteRecord(2, 1, "x"); }), 52);
  EXPECT_EQ(KindOf([&] { files().ReadLineFrom(2); }), 52);
  EXPECT_EQ(KindOf([&] { files().WriteLineTo(9, "x"); }), 52);
  EXPECT_EQ(Get("R.DAT"), "");
}

TEST_F(DosFilesTest, FileNumbers) {
  // Numbers run 1 to 15. Reopening an open number fails with 52 and keeps the first file open, so
  // B.TXT is never created.
  EXPECT_EQ(KindOf([&] { files().OpenFile(0, "A.TXT", OpenMode::kOutput); }), 52);
  EXPECT_EQ(KindOf([&] { files().OpenFile(16, "A.TXT", OpenMode::kOutput); }), 52);
  files().OpenFile(15, "A.TXT", OpenMode::kOutput);
  files().WriteLineTo(15, "kept");
  EXPECT_EQ(KindOf([&] { files().OpenFile(15, "B.TXT", OpenMode::kOutput); }), 52);
  EXPECT_TRUE(files().IsOpen(15));
  files().CloseFile(15);
  files().CloseFile(15);  // closing a closed number is harmless
  EXPECT_EQ(Get("A.TXT"), "kept\r\n");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"A.TXT", "b"}));
}

TEST_F(DosFilesTest, MissingInputIsKind53AndLeavesNothing) {
  EXPECT_EQ(KindOf([&] { files().OpenFile(1, "NOPE.TXT", OpenMode::kInput); }), 53);
  EXPECT_FALSE(files().IsOpen(1));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b"}));
  // The failed open left number 1 free and created nothing.
  files().OpenFile(1, "NOPE.TXT", OpenMode::kOutput);  // the number is still free
}

TEST_F(DosFilesTest, BadNamesAreKind64AndCreateNothing) {
  // Each name breaks a rule: empty, drive only, empty base, base over 8 or extension over 3, two
  // dots, path parts, a blank, wildcards, a drive that is not a letter, a colon after the name, ..
  // or +. None creates a file.
  for (const char* name :
       {"", "B:", ".PIC", "NINECHARS.PIC", "NAME.TOOL", "A.B.C", "../ESCAPE", "SUB/FILE",
        "SUB\\FILE", "A B.PIC", "*.PIC", "WHAT?.PIC", "1:NAME", "NAME:X", "..", "A+B"}) {
    EXPECT_EQ(KindOf([&] { files().OpenFile(1, name, OpenMode::kOutput); }), 64) << name;
  }
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b"}));
}

TEST_F(DosFilesTest, ValidNamesParse) {
  // The drive letter is upper-cased, but base and extension keep their case; the punctuation in
  // the list below is accepted.
  const DosName n = ParseDosName("b:Plan_1.pic");
  EXPECT_EQ(n.drive, 'B');
  EXPECT_EQ(n.base, "Plan_1");
  EXPECT_EQ(n.ext, "pic");
  for (const char* name : {"TESSARY.", "EIGHTCHR.EXT", "A", "$~!#%&'(.)-@", "N{}^`.X_1"}) {
    EXPECT_NO_THROW(ParseDosName(name)) << name;
  }
}

TEST_F(DosFilesTest, DriveLettersMapToFolders) {
  files().OpenFile(1, "B:ON_B.TXT", OpenMode::kOutput);
  // C is not in the map, so it falls back to the current folder.
  files().OpenFile(2, "c:ON_C.TXT", OpenMode::kOutput);
  files().CloseAll();
  EXPECT_EQ(Listing("b"), (std::vector<std::string>{"ON_B.TXT"}));
  EXPECT_TRUE(fs::exists(dir_ / "ON_C.TXT"));
  // A drive mapped to a missing folder fails with 71 for both opening and matching, and the folder
  // is not created.
  EXPECT_EQ(KindOf([&] { files().OpenFile(1, "Z:X.TXT", OpenMode::kOutput); }), 71);
  EXPECT_EQ(KindOf([&] { files().MatchFiles("Z:*.*"); }), 71);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(DosFilesTest, DriveMapFromEnvironment) {
  // TESSARY_DRIVE_<letter> sets a drive's folder. FolderOf accepts the letter in either case, and
  // 0 gives the current folder.
  ASSERT_EQ(setenv("TESSARY_DRIVE_Q", dir_.c_str(), 1), 0);
  const DriveMap map = DriveMap::FromEnvironment();
  unsetenv("TESSARY_DRIVE_Q");
  EXPECT_EQ(map.FolderOf('q'), dir_);
  EXPECT_EQ(map.FolderOf(0), map.current);
}

TEST_F(DosFilesTest, NamesMatchHostFilesWhateverTheCase) {
  Put("b/plan.pic", "picture");
  files().OpenFile(1, "B:PLAN.PIC", OpenMode::kInput);
  EXPECT_EQ(files().ReadBytes(1, 7), "picture");
  files().CloseFile(1);
  // Output to an existing name in another case replaces that host file and keeps its spelling; a
  // new name is created as typed.
  files().OpenFile(1, "b:Plan.Pic", OpenMode::kOutput);  // replaces the same file
  files().WriteBytes(1, "new");
  files().CloseFile(1);
  files().OpenFile(1, "B:New.Txt", OpenMode::kOutput);
  files().CloseFile(1);
  EXPECT_EQ(Listing("b"), (std::vector<std::string>{"New.Txt", "plan.pic"}));
  EXPECT_EQ(Get("b/plan.pic"), "new");
  EXPECT_TRUE(files().Exists("b:NEW.TXT"));
  EXPECT_FALSE(files().Exists("b:OLD.TXT"));
  EXPECT_EQ(files().HostPath("B:PLAN.PIC"), dir_ / "b" / "plan.pic");
}

TEST_F(DosFilesTest, RenameFile) {
  Put("old.pic", "1");
  Put("TAKEN.PIC", "2");
  // The old name matches case-insensitively and the new spelling is kept. A target that exists in
  // any case fails with 58, and a path in the new name fails with 64; TAKEN.PIC keeps its content.
  files().RenameFile("OLD.PIC", "Fresh.PIC");
  EXPECT_EQ(Get("Fresh.PIC"), "1");
  EXPECT_EQ(KindOf([&] { files().RenameFile("GONE.PIC", "X.PIC"); }), 53);
  EXPECT_EQ(KindOf([&] { files().RenameFile("FRESH.PIC", "taken.pic"); }), 58);
  EXPECT_EQ(KindOf([&] { files().RenameFile("FRESH.PIC", "../TAKEN.PIC"); }), 64);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"Fresh.PIC", "TAKEN.PIC", "b"}));
  EXPECT_EQ(Get("TAKEN.PIC"), "2");
}

TEST_F(DosFilesTest, MatchFilesListsUpperCase83NamesSorted) {
  for (const char* name : {"roof.pic", "PLAN.PIC", "plan.pict", "averylongname.pic", "a b.pic",
                           "NOTES.TXT", "README", "P1.PIC"}) {
    Put(fs::path("b") / name, "x");
  }
  // A directory named like a match must be skipped.
  fs::create_directory(dir_ / "b" / "DIR.PIC");
  using Names = std::vector<std::string>;
  // Only names that fit 8.3 without blanks are listed, upper-cased and sorted; plan.pict and the
  // long and blank names drop out.
  EXPECT_EQ(files().MatchFiles("B:*.PIC"), (Names{"P1.PIC", "PLAN.PIC", "ROOF.PIC"}));
  EXPECT_EQ(files().MatchFiles("B:*.*"),
            (Names{"NOTES.TXT", "P1.PIC", "PLAN.PIC", "README", "ROOF.PIC"}));
  EXPECT_EQ(files().MatchFiles("B:P???.PIC"), (Names{"P1.PIC", "PLAN.PIC"}));
  EXPECT_EQ(files().MatchFiles("B:P?.*"), (Names{"P1.PIC"}));
  EXPECT_EQ(files().MatchFiles("B:*"), (Names{"README"}));
  EXPECT_EQ(files().MatchFiles("B:r*.p*"), (Names{"ROOF.PIC"}));
  EXPECT_EQ(files().MatchFiles("B:*.XYZ"), Names{});
  EXPECT_EQ(KindOf([&] { files().MatchFiles("B:../*.*"); }), 64);
}

TEST(MatchesPattern, OldDirectorySearchRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // A * fills the rest of its part, so A*B.C matches AXYZ.C, and * never crosses the dot. A
  // trailing ? may match nothing. The drive prefix and case are ignored, and a base longer than
  // eight characters never matches.
  for (const Case& c :
       {Case{"*.*", "A", true}, Case{"*.*", "A.B", true}, Case{"*", "A.B", false},
        Case{"A*B.C", "AXYZ.C", true}, Case{"?.C", "A.C", true}, Case{"??.C", "A.C", true},
        Case{"?.C", "AB.C", false}, Case{"B:PLAN.PIC", "plan.pic", true},
        Case{"PLAN.P?", "PLAN.PIC", false}, Case{"PLAN.P??", "PLAN.PI", true},
        Case{"*.PIC", "LONGERNAME.PIC", false}}) {
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
  }
}

TEST_F(DosFilesTest, DeleteFileWithWildcards) {
  for (const char* name : {"a.pic", "B.PIC", "c.txt"}) Put(name, "x");
  // ?.PIC matches the one-character bases a.pic and B.PIC; with none left, *.PIC fails with 53.
  files().DeleteFile("?.PIC");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b", "c.txt"}));
  EXPECT_EQ(KindOf([&] { files().DeleteFile("*.PIC"); }), 53);
  files().DeleteFile("C.TXT");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b"}));
}

TEST_F(DosFilesTest, PrinterGetsBytesUnchangedAndTheRunAppends) {
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  // LPT1: and lpt1 both name the printer. Within one DosFiles the second open appends, and opening
  // it for input fails with 52.
  files().OpenFile(1, "LPT1:", OpenMode::kOutput);
  files().WriteBytes(1, every);
  files().CloseFile(1);
  files().OpenFile(1, "lpt1", OpenMode::kOutput);
  files().WriteBytes(1, "more");
  files().CloseFile(1);
  EXPECT_EQ(Get("LPT1.PRN"), every + "more");
  EXPECT_EQ(KindOf([&] { files().OpenFile(1, "LPT1:", OpenMode::kInput); }), 52);

  // A new run starts the printer file afresh.
  DosFiles next(files().drives(), PrinterTarget{(dir_ / "LPT1.PRN").string()});
  next.OpenFile(2, "LPT1:", OpenMode::kOutput);
  next.WriteBytes(2, "fresh");
  next.CloseFile(2);
  EXPECT_EQ(Get("LPT1.PRN"), "fresh");
}

TEST_F(DosFilesTest, PrinterCommandReceivesTheBytes) {
  const fs::path out = dir_ / "spooled";
  // A spec starting with | runs the rest as a shell command that receives the bytes unchanged.
  DosFiles spool(files().drives(), PrinterTarget{"|cat > '" + out.string() + "'"});
  spool.OpenFile(1, "LPT1:", OpenMode::kOutput);
  spool.WriteBytes(1, std::string("\x1B@line\r\n\x00", 9));
  spool.CloseFile(1);
  EXPECT_EQ(Get("spooled"), std::string("\x1B@line\r\n\x00", 9));
}

// Sends a printout and closes the printer; the kind of the first failure, 0 when none.
int PrintKind(DosFiles& files, std::string_view bytes) {
  // A kind from open, write or close is reported, so a fault found only at close still counts.
  return KindOf([&] {
    files.OpenFile(1, "LPT1:", OpenMode::kOutput);
    files.WriteBytes(1, bytes);
    files.CloseFile(1);
  });
}

TEST_F(DosFilesTest, PrinterThatCannotTakeThePrintoutIsADeviceFault) {
  const std::string page(100000, 'x');  // more than a pipe holds
  const struct {
    const char* spec;
    int kind;
  } cases[] = {
      {"missing/LPT1.PRN", 68},         // a folder that does not exist
      {"b", 68},                        // a folder, not a file
      {"|exit 3", 25},                  // a command that quits without reading
      {"|head -c 10 >/dev/null", 25},   // one that stops reading part way
      {"|cat >/dev/null; exit 1", 25},  // one that reads it all but fails
      {"|cat >/dev/null", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    DosFiles printer(files().drives(), PrinterTarget{c.spec});
    EXPECT_EQ(PrintKind(printer, page), c.kind);
    // Closing after each case keeps a printer left open by a failure from carrying into the next
    // one.
    printer.CloseAll();
  }
}

TEST_F(DosFilesTest, FullPrinterFileIsAFaultAndKeepsNoHalfPrintout) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DosFiles full(files().drives(), PrinterTarget{"/dev/full"});
  // /dev/full accepts no bytes, so printing there is a device fault, 25.
  EXPECT_EQ(PrintKind(full, "abc"), 25);
  full.CloseAll();

  // A disk that fills up part way: the earlier printout stays, the broken one goes.
  EXPECT_EQ(PrintKind(files(), "first"), 0);
  files().OpenFile(1, "LPT1:", OpenMode::kOutput);
  files().WriteBytes(1, "half ");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of killing the process.
  // The 20-byte RLIMIT_FSIZE and the handler are both restored before the checks.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // "first" and "half " plus this text pass the 20-byte limit.
  const int kind = KindOf([&] { files().WriteBytes(1, "of a printout too long"); });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(kind, 25);
  files().CloseAll();
  // The broken printout is dropped entirely, and only the earlier printout remains.
  EXPECT_EQ(Get("LPT1.PRN"), "first");
}

TEST_F(DosFilesTest, PrinterOfTheCallersOwnTakesTheWritesAndItsErrors) {
  std::string got;
  PrinterTarget paper;
  // The callback receives each write, and the DosError it throws (kOutOfPaper, 27) reaches the
  // caller; no LPT1.PRN is created.
  paper.device = [&](std::string_view bytes) {
    if (got.size() >= 3) throw DosError(ErrorKind::kOutOfPaper);
    got += bytes;
  };
  files().SetPrinterTarget(paper);
  files().OpenFile(1, "LPT1:", OpenMode::kOutput);
  files().WriteBytes(1, "abc");
  EXPECT_EQ(KindOf([&] { files().WriteBytes(1, "d"); }), 27);
  files().CloseFile(1);
  EXPECT_EQ(got, "abc");
  EXPECT_FALSE(fs::exists(dir_ / "LPT1.PRN"));
}

TEST_F(DosFilesTest, PrinterTargetFromEnvironment) {
  const char* before = std::getenv("TESSARY_PRINTER");
  const std::string saved = before ? before : "";
  unsetenv("TESSARY_PRINTER");
  // With the variable unset, the default spec is LPT1.PRN.
  EXPECT_EQ(PrinterTarget::FromEnvironment().spec, "LPT1.PRN");
  setenv("TESSARY_PRINTER", "|lpr", 1);
  EXPECT_EQ(PrinterTarget::FromEnvironment().spec, "|lpr");
  if (before) {
    setenv("TESSARY_PRINTER", saved.c_str(), 1);
  } else {
    unsetenv("TESSARY_PRINTER");
  }
}

TEST_F(DosFilesTest, FullDiskIsKind61) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // OpenHostFile takes a host path directly. A full device on an ordinary file fails with 61,
  // whereas the printer reported 25.
  files().OpenHostFile(1, "/dev/full", OpenMode::kOutput);
  EXPECT_EQ(KindOf([&] { files().WriteLineTo(1, "x"); }), 61);
}

// A write cut short by the host leaves the file as it was before the call.
TEST_F(DosFilesTest, FailedWriteLeavesNoPartialRecord) {
  // With record length 8, two records fill 16 bytes; record 3 would reach 24, past the 20-byte
  // limit.
  files().OpenFile(1, "REC.DAT", OpenMode::kRandom, 8);
  files().WriteRecord(1, 1, "first");
  files().WriteRecord(1, 2, "second");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int kind = KindOf([&] { files().WriteRecord(1, 3, "third"); });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(kind, 0);
  files().CloseFile(1);
  // The failed record left no partial bytes, only the two blank-padded records.
  EXPECT_EQ(Get("REC.DAT"), "first   second  ");
}

TEST_F(DosFilesTest, ReadOnlyFileIsKind70) {
  // Root ignores permission bits, so the open would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  Put("RO.TXT", "keep");
  fs::permissions(dir_ / "RO.TXT", fs::perms::owner_read);
  EXPECT_EQ(KindOf([&] { files().OpenFile(1, "RO.TXT", OpenMode::kOutput); }), 70);
  EXPECT_EQ(Get("RO.TXT"), "keep");
}

TEST_F(DosFilesTest, LastWriteDateIsPacked) {
  Put("DAYSET.EXE", "MZ...");
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 10 March 1987 at noon; tm_isdst -1 lets
  // mktime decide on daylight saving.
  when.tm_year = 87;
  when.tm_mon = 2;
  when.tm_mday = 10;
  when.tm_hour = 12;
  when.tm_isdst = -1;
  const timeval times[2] = {{std::mktime(&when), 0}, {std::mktime(&when), 0}};
  // utimes sets the access and modification times, both to the same moment here.
  ASSERT_EQ(utimes((dir_ / "DAYSET.EXE").c_str(), times), 0);
  files().OpenFile(1, "DAYSET.EXE", OpenMode::kInput);
  EXPECT_EQ(files().FileLastWriteDate(1), PackDosDate({1987, 3, 10}));
  files().OpenFile(2, "DAYSET.EXE", OpenMode::kRandom, 5);
  EXPECT_EQ(files().FileLastWriteDate(2), PackDosDate({1987, 3, 10}));
  // Writing a record back restamps the file with today's date.
  files().WriteRecord(2, 1, files().ReadRecord(2, 1));
  // Clock{}.Today() reads the host's current date.
  EXPECT_EQ(files().FileLastWriteDate(2), PackDosDate(Clock{}.Today()));
  files().CloseAll();
  // Record 1 was written back with the bytes just read, so the content is unchanged and only the
  // date moved.
  EXPECT_EQ(Get("DAYSET.EXE"), "MZ...");
}

}  // namespace
}  // namespace tess
