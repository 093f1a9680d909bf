// The real tessconv driven through a pipe, converting files on disk.
#include <gtest/gtest.h>

#include "e2e_util.h"

namespace {

using e2e::KeyFile;
using e2e::ReadFile;
using e2e::WriteFile;

// Right x3, "m", Alt-K, "e": what a recording of those keys holds.
const std::string kRecorded = e2e::KeyFile(e2e::KeysNamed("Right*3 m AltK e"));

// A recording whose bytes come through the macro-to-text and text-to-macro conversions unchanged,
// with the console messages of both.
TEST(TessconvE2E, MacroToTextAndBackGivesTheSameBytes) {
  e2e::ScratchDir dir;
  // Besides recorded keys, the macro holds a line "*|2", listed as key "*" twice, and a line
  // "25|1", listed as a ***TEXT*** line.
  const std::string macro = kRecorded + "*|2\r\n" + "25|1\r\n" + KeyFile(e2e::KeysNamed("Left"));
  WriteFile(dir / "DEMO.MCR", macro);
  std::string shown;
  ASSERT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "t\nDEMO\n\nm\nDEMO.TXT\nBACK\n\n", &shown), 0)
      << shown;
  // Key names are padded to ten characters before the bar and count, and each line ends in CR LF.
  EXPECT_EQ(ReadFile(dir / "DEMO.txt"),
            "Right     |3\r\nm         |1\r\nAlt-K     |1\r\ne         |1\r\n*         |2\r\n"
            "***TEXT***|25|1\r\nLeft      |1\r\n");
  EXPECT_EQ(ReadFile(dir / "BACK.mcr"), macro);
  // The conversion leaves its source macro as it was.
  EXPECT_EQ(ReadFile(dir / "DEMO.MCR"), macro);
  EXPECT_NE(shown.find("Creating text file from macro file"), std::string::npos);
  EXPECT_NE(shown.find("Creating macro file from text file"), std::string::npos);
  EXPECT_NE(shown.find(std::string(80, '-')), std::string::npos);
}

TEST(TessconvE2E, EditedTextBecomesAPlayableMacro) {
  e2e::ScratchDir dir;
  // These lines end in a bare LF, yet the macro written from them ends each line in CR LF; "Up|4"
  // gives the same bytes as four Up presses.
  WriteFile(dir / "EDIT.TXT", "Up        |4\nF1        |1\n***TEXT***|hello world|1\n");
  std::string shown;
  ASSERT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "M\nEDIT.TXT\n\n", &shown), 0) << shown;
  EXPECT_EQ(ReadFile(dir / "EDIT.mcr"), KeyFile(e2e::KeysNamed("Up*4 F1")) + "hello world|1\r\n");
}

TEST(TessconvE2E, ErrorEndingsAreOneLineAndNonZero) {
  e2e::ScratchDir dir;
  WriteFile(dir / "BAD.TXT", "Right     |1\r\nNotAKey   |1\r\n");
  std::string shown;
  // A name missing from the key table ends the run with status 1, and the keys converted before it
  // stay in the written macro.
  EXPECT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "m\nBAD.TXT\n\n", &shown), 1);
  EXPECT_NE(shown.find("\nError  NotAKey    not matched\n"), std::string::npos) << shown;
  EXPECT_EQ(ReadFile(dir / "BAD.mcr"), KeyFile(e2e::KeysNamed("Right")));

  EXPECT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "t\nGONE\n\n", &shown), 1);
  EXPECT_NE(shown.find("\nGONE.mcr - File not found\n"), std::string::npos) << shown;
  // A missing source makes no output file.
  EXPECT_FALSE(std::filesystem::exists(dir / "GONE.txt"));
}

TEST(TessconvE2E, MissingOrShortKeyTableStopsAtOnce) {
  e2e::ScratchDir dir;
  std::filesystem::create_directories(dir / "nodata");
  // An empty data folder leaves no key table to load.
  const std::map<std::string, std::string> env{{"TESSARY_DATA", (dir / "nodata").string()}};
  std::string shown;
  EXPECT_EQ(e2e::Run(dir.path(), "tessconv", {}, env, "t\n", &shown), 1);
  EXPECT_EQ(shown, "KEYTBL.DAT - File not found\n");

  // A table of two names in the working folder is read, then refused because 387 names are needed.
  WriteFile(dir / "keytbl.dat", "A         \r\nB         \r\n");
  EXPECT_EQ(e2e::Run(dir.path(), "tessconv", {}, env, "t\n", &shown), 1);
  EXPECT_NE(shown.find("holds 2 key names; 387 are needed"), std::string::npos) << shown;
}

}  // namespace
