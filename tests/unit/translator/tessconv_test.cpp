/*
 * Drives the interactive converter with scripted answers: a direction, an input name and an output
 * name, repeated until an empty answer or the end of input. Each test runs in its own temporary
 * folder, which stands for the current drive, with B: mapped to its b subfolder. The checks cover
 * the exit code, what reaches the out and err streams, and the files left behind.
 */
#include "translator/tessconv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "temp_dir.h"
#include "translator/shipped_table.h"

namespace tess {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Tessconv : public testing::Test {
 protected:
  // The b folder is created before B: is mapped to it, so listing and writing on B: reach a real
  // folder.
  void SetUp() override {
    temp.emplace("tess-tessconv");
    dir = temp->path();
    fs::create_directories(dir / "b");
    drives.current = dir;
    drives.folders['B'] = dir / "b";
  }
  // Feeds the answers as if typed, one per line, and returns the exit code. The out and err
  // streams keep collecting across runs until a test clears them.
  int Run(const std::string& answers, bool terminal = false) {
    std::istringstream in(answers);
    ConsoleIo io{in, out, err, terminal, !terminal};
    DosFiles files(drives);
    return RunTessconv(io, files, ShippedTable());
  }
  void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string Get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Lists only regular files, sorted, so folders such as b, or the folder made at OUT.txt, are
  // left out.
  std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.is_regular_file()) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::optional<tess::test::TempDir> temp;
  fs::path dir;
  DriveMap drives;
  std::ostringstream out;
  std::ostringstream err;
};

// An empty first answer, and input that ends at any question, both quit with code 0 and no error
// text.
TEST_F(Tessconv, EmptyAnswerOrEndOfInputQuits) {
  EXPECT_EQ(Run("\n"), 0);
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(Run("t\nDEMO\n"), 0);  // input ends at the output-name question
  EXPECT_EQ(err.str(), "");
}

// On a terminal a wrong answer rings the bell after the prompt and redraws the screen, so its
// opening sequence appears a second time. Without a terminal there is no bell, and the rule is
// drawn with dashes instead.
TEST_F(Tessconv, WrongAnswerBeepsOnATerminalAndRedraws) {
  EXPECT_EQ(Run("x\n\n", true), 0);
  const std::string screen = out.str();
  EXPECT_EQ(screen.rfind("\x1b[H\x1b[2J", 0), 0u);
  EXPECT_NE(screen.find(std::string(35, ' ') + "TESSCONV\n"), std::string::npos);
  std::string rule;
  for (int i = 0; i < 80; ++i) rule += "\u2500";
  EXPECT_NE(screen.find(rule + "\n"), std::string::npos);
  EXPECT_NE(screen.find("[QUIT]? \n\a"), std::string::npos);
  EXPECT_EQ(screen.find("\x1b[H", 1) != std::string::npos, true);  // drawn again

  out.str("");
  EXPECT_EQ(Run("x\n\n"), 0);
  EXPECT_EQ(out.str().find('\a'), std::string::npos);
  EXPECT_NE(out.str().find(std::string(80, '-') + "\n"), std::string::npos);
}

// The first answer M reads B:DEMO.TXT from B's folder, and the output takes its drive and .mcr.
// The answer t then turns DEMO into DEMO.mcr in the current folder and writes DEMO.txt. Right is
// stored as scan code 0x4d and Left as 0x4b.
TEST_F(Tessconv, NamesCompletedWithDriveAndExtensions) {
  Put(dir / "b" / "DEMO.TXT", "Right     |5\r\n");
  Put(dir / "DEMO.mcr", "\0\x4b|2\r\n"s);
  EXPECT_EQ(Run("M\nB:DEMO.TXT\n\nt\nDEMO\n\n"), 0) << err.str();
  EXPECT_EQ(Get(dir / "b" / "DEMO.mcr"), "\0\x4d|5\r\n"s);
  EXPECT_EQ(Get(dir / "DEMO.txt"), "Left      |2\r\n");
}

// A bare drive letter lists that drive's macro files, matched in any case and shown upper-cased.
// It then serves as the drive for the names that follow, so OUT lands in B's folder.
TEST_F(Tessconv, DriveLetterListsAndBecomesTheDefaultDrive) {
  Put(dir / "b" / "ONE.mcr", "a|1\r\n");
  Put(dir / "b" / "two.MCR", "b|1\r\n");
  Put(dir / "b" / "skip.txt", "");
  EXPECT_EQ(Run("T\nb\nONE\nOUT\n"), 0) << err.str();
  EXPECT_NE(out.str().find("\nONE     .MCR TWO     .MCR\n"), std::string::npos);
  EXPECT_EQ(out.str().find("SKIP"), std::string::npos);
  EXPECT_EQ(Get(dir / "b" / "OUT.txt"), "a         |1\r\n");
}

// A missing input or an ill-formed name gives code 1 and its message, and no output file is made.
TEST_F(Tessconv, MissingInputEndsWithoutWritingAnything) {
  EXPECT_EQ(Run("t\nNONE\n\n"), 1);
  EXPECT_EQ(err.str(), "NONE.mcr - File not found\n");
  EXPECT_TRUE(Files(dir).empty());
  err.str("");
  EXPECT_EQ(Run("t\nBAD*NAME\n\n"), 1);
  EXPECT_EQ(err.str(), "BAD*NAME.mcr - Bad file name\n");
}

// The lines before the unmatched name are still written, yet the exit code is 1.
TEST_F(Tessconv, UnmatchedNameKeepsTheLinesBefore) {
  Put(dir / "E.TXT", "Right     |5\r\nNoSuchKey |1\r\nLeft      |1\r\n");
  EXPECT_EQ(Run("m\nE.TXT\n\n"), 1);
  EXPECT_EQ(err.str(), "Error  NoSuchKey  not matched\n");
  EXPECT_EQ(Get(dir / "E.mcr"), "\0\x4d|5\r\n"s);
}

// An output name that differs from the input only in case is refused, and the input is left as it
// was.
TEST_F(Tessconv, InputIsNeverReplacedOrModified) {
  Put(dir / "SAME.MCR", "a|1\r\n");
  EXPECT_EQ(Run("T\nSAME.MCR\nsame.mcr\n"), 1);
  EXPECT_NE(err.str().find("would replace the input file"), std::string::npos);
  EXPECT_EQ(Get(dir / "SAME.MCR"), "a|1\r\n");
  EXPECT_EQ(Files(dir), std::vector<std::string>{"SAME.MCR"});
}

// A folder standing at the output path makes the write fail with a message and leaves no file. A
// drive mapped to a missing folder reports "Drive not ready".
TEST_F(Tessconv, UnwritableOutputSaysSoAndLeavesNoFile) {
  Put(dir / "IN.MCR", "a|1\r\n");
  fs::create_directories(dir / "OUT.txt");  // a folder where the file should go
  EXPECT_EQ(Run("t\nIN\nOUT\n"), 1);
  EXPECT_EQ(err.str().rfind("OUT.txt - cannot be written: ", 0), 0u) << err.str();
  EXPECT_EQ(Files(dir), std::vector<std::string>{"IN.MCR"});
  drives.folders['C'] = dir / "no_such_folder";
  err.str("");
  EXPECT_EQ(Run("t\nIN\nC:OUT\n"), 1);
  EXPECT_EQ(err.str(), "C:OUT.txt - Drive not ready\n");
}

// Scan code 0x90 (144) has no name: the note goes to out, the run still succeeds, and the line is
// kept as a ***TEXT*** line.
TEST_F(Tessconv, NotesForUnnamedScanCodesAreShown) {
  Put(dir / "SC.MCR", "\0\x90|1\r\n"s);
  EXPECT_EQ(Run("t\nSC\n\n"), 0) << err.str();
  EXPECT_NE(out.str().find("Note: line 1: scan code 144 has no key name"), std::string::npos);
  EXPECT_EQ(Get(dir / "SC.txt"), "***TEXT***|\0\x90|1\r\n"s);
}

}  // namespace
}  // namespace tess
