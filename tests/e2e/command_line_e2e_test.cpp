// The three programs' command lines: help, version, refusals, macros given by path.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

namespace fs = std::filesystem;
using e2e::KeyFile;

// Result of one run: the exit status (-1 until set, or when the program did not exit normally) and
// the standard output and error, each read back whole from its capture file.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program of the build with its standard output and error kept apart.
Outcome RunSplit(const fs::path& dir, const std::string& program,
                 const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env = {}) {
  // Builds one shell line that changes into the scratch folder and runs env, so the given
  // variables reach the program only; each value and path goes through e2e::Quote, which
  // single-quotes it and escapes inner quotes, so blanks and quotes pass through unchanged.
  std::string cmd = "cd " + e2e::Quote(dir.string()) + " && env";
  for (const auto& [k, v] : env) cmd += " " + k + "=" + e2e::Quote(v);
  // timeout 60 ends a run that hangs, so a stuck program fails its test instead of stopping the
  // suite; the program is taken from the build's binary folder.
  cmd += " timeout 60 " + e2e::Quote(std::string(TESS_BIN_DIR) + "/" + program);
  for (const auto& a : args) cmd += " " + e2e::Quote(a);
  // Standard input is /dev/null, so a program that waits for keys sees end of input at once;
  // output and error go to .out and .err in the run folder, which is why exactly two files are
  // there after an information option.
  cmd += " </dev/null >" + e2e::Quote((dir / ".out").string()) + " 2>" +
         e2e::Quote((dir / ".err").string());
  // std::system gives a wait status; WIFEXITED and WEXITSTATUS turn it into the exit code, and a
  // run ended by a signal reports -1.
  const int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, e2e::ReadFile(dir / ".out"),
          e2e::ReadFile(dir / ".err")};
}

// One information-option case: the program, the option, and the text its standard output must
// begin with.
struct InfoCase {
  std::string program;
  std::string option;
  std::string outStart;
};

class InformationOptions : public testing::TestWithParam<InfoCase> {};

TEST_P(InformationOptions, PrintOnStandardOutputAndDoNothingElse) {
  const auto& c = GetParam();
  e2e::ScratchDir dir;
  const Outcome o = RunSplit(dir.path(), c.program, {c.option});
  EXPECT_EQ(o.status, 0);
  // rfind with start position 0 only matches at the very beginning, so this checks that out starts
  // with outStart, e.g. "tessary 3.31\n" for --version.
  EXPECT_EQ(o.out.rfind(c.outStart, 0), 0u) << o.out;
  EXPECT_EQ(o.err, "");
  // Nothing asked, nothing written: only the two capture files are in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 2);
}

// All three programs are asked for --help and --version; the short -h is listed for tessary and
// dayset only.
INSTANTIATE_TEST_SUITE_P(Programs, InformationOptions,
                         testing::Values(InfoCase{"tessary", "--help", "usage: tessary "},
                                         InfoCase{"tessary", "-h", "usage: tessary "},
                                         InfoCase{"tessary", "--version", "tessary 3.31\n"},
                                         InfoCase{"tessconv", "--help", "usage: tessconv "},
                                         InfoCase{"tessconv", "--version", "tessconv 3.31\n"},
                                         InfoCase{"dayset", "--help", "usage: dayset "},
                                         InfoCase{"dayset", "-h", "usage: dayset "},
                                         InfoCase{"dayset", "--version", "dayset 3.31\n"}));

// The man page's text with its font changes and escaped hyphens undone.
std::string ManPageText(const fs::path& page) {
  // Strips troff markup: a backslash before '-' is dropped, so "\-\-size" reads "--size", and a
  // backslash, 'f' and the one character after it (a font change such as \fB) are skipped
  // together, because i += 2 plus the loop's ++i passes three characters.
  std::string text;
  const std::string raw = e2e::ReadFile(page);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '-') continue;
    if (raw[i] == '\\' && i + 2 < raw.size() && raw[i + 1] == 'f') {
      i += 2;
      continue;
    }
    text += raw[i];
  }
  return text;
}

// Every option and environment variable tessary takes, and the key that quits it.
constexpr const char* kNamed[] = {"--help",
                                  "--version",
                                  "--square-pixels",
                                  "--fullscreen",
                                  "--size",
                                  "--png-aspect",
                                  "--headless",
                                  "--keys",
                                  "--hold",
                                  "--snapshot",
                                  "--png ",
                                  "--export ",
                                  "--export-grid",
                                  "--import",
                                  "nd of the options",
                                  "TESSARY_DRIVE_",
                                  "TESSARY_DATA",
                                  "TESSARY_PRINTER",
                                  "TESSARY_SEED",
                                  "TESSARY_SQUARE_PIXELS",
                                  "TESSARY_PNG_ASPECT",
                                  "SDL_VIDEODRIVER",
                                  "SDL_AUDIODRIVER",
                                  "AUDIODEV",
                                  "DISPLAY",
                                  "WAYLAND_DISPLAY",
                                  "F8"};

// --help, the manual page and the README name every option and environment variable
// that tessary takes.
TEST(TessaryHelp, HelpManPageAndReadmeNameEveryOptionAndEnvironmentVariable) {
  e2e::ScratchDir dir;
  const Outcome o = RunSplit(dir.path(), "tessary", {"--help"});
  // The parent of the source data folder is taken as the source root that holds dist/tessary.1 and
  // README.md.
  const fs::path source = fs::path(TESS_SOURCE_DATA) / "..";
  const std::pair<const char*, std::string> documents[] = {
      {"--help", o.out},
      {"tessary.1", ManPageText(source / "dist" / "tessary.1")},
      {"README.md", e2e::ReadFile(source / "README.md")}};
  for (const auto& [name, text] : documents) {
    // A plain substring search: "--png " and "--export " keep a trailing blank so that
    // "--png-aspect" and "--export-grid" alone cannot satisfy them, and "nd of the options"
    // matches with either case of its first letter.
    for (const char* word : kNamed) {
      EXPECT_NE(text.find(word), std::string::npos) << name << " lacks " << word;
    }
  }
}

// One refusal case: program, arguments, expected exit status (2 for tessary and tessconv, 64 for
// dayset below), and text the error must contain.
struct RefusalCase {
  std::string program;
  std::vector<std::string> args;
  int status;
  std::string named;  // what the one-line error must name
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheArgumentAndExitWithTheUsageStatus) {
  const auto& c = GetParam();
  e2e::ScratchDir dir;
  const Outcome o = RunSplit(dir.path(), c.program, c.args);
  EXPECT_EQ(o.status, c.status);
  // A refusal writes nothing to standard output; its error must both name the bad argument and
  // point the user to --help.
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find(c.named), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("--help"), std::string::npos) << o.err;
}

// The expected texts are matched as substrings, so the quoting is part of what is checked: '5:4',
// '10x10' and 'TWO' must appear inside single quotes.
INSTANTIATE_TEST_SUITE_P(
    Programs, Refusals,
    testing::Values(RefusalCase{"tessary", {"--bogus"}, 2, "unknown option '--bogus'"},
                    RefusalCase{"tessary", {"--headless", "--keys"}, 2, "'--keys' needs a value"},
                    RefusalCase{"tessary", {"--png-aspect=5:4"}, 2, "'5:4'"},
                    RefusalCase{"tessary", {"--size", "10x10"}, 2, "'10x10'"},
                    RefusalCase{"tessary", {"--headless=1"}, 2, "'--headless' takes no value"},
                    RefusalCase{"tessary", {"ONE", "TWO"}, 2, "'TWO'"},
                    RefusalCase{"tessconv", {"--bogus"}, 2, "unknown option '--bogus'"},
                    RefusalCase{"tessconv", {"file.mcr"}, 2, "'file.mcr'"},
                    RefusalCase{"dayset", {"--bogus"}, 64, "unknown option '--bogus'"},
                    RefusalCase{"dayset", {"--help", "-x"}, 64, "'-x'"}));

// dayset's kept date is its own file's modification time: a refused run must not touch it.
TEST(DaysetRefusal, LeavesTheKeptDateAndTheClockAlone) {
  // dayset is copied into the scratch folder so that touch -m, which sets only the modification
  // time, stamps the copy and not the build's own file.
  e2e::ScratchDir dir;
  const fs::path program = dir / "dayset";
  fs::copy_file(fs::path(TESS_BIN_DIR) / "dayset", program);
  ASSERT_EQ(std::system(("touch -m -d '1987-03-10 10:30' " + e2e::Quote(program.string())).c_str()),
            0);
  // DAYSET_TEST_CLOCK points the program at this file as its clock; its text must come back
  // unchanged after the refused run.
  e2e::WriteFile(dir / "clock", "01-01-1980\n");
  const auto before = fs::last_write_time(program);
  const std::string cmd = "DAYSET_TEST_CLOCK=" + e2e::Quote((dir / "clock").string()) + " " +
                          e2e::Quote(program.string()) + " --set 1 </dev/null >/dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 64);
  // Equal modification times before and after show the refused run neither rewrote nor re-stamped
  // its own file.
  EXPECT_EQ(fs::last_write_time(program), before);
  EXPECT_EQ(e2e::ReadFile(dir / "clock"), "01-01-1980\n");
}

// Written as TESSARY.CFG in each run folder below; it is the same text as e2e::kConfigM.
constexpr char kConfigM[] = "m,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n";

// A macro given as a path plays from there, and its folder is the drawings drive:
// the macro it starts by name is found beside it, not on the configured drive B:.
TEST(MacroByPath, PlaysFromThePathWithItsFolderAsTheDrawingsDrive) {
  // drive-b exists but holds no macros, so SECOND.MCR can only be found in demos beside first.mcr.
  e2e::ScratchDir dir;
  fs::create_directories(dir / "demos");
  fs::create_directories(dir / "drive-b");
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  e2e::WriteFile(dir / "demos" / "first.mcr", KeyFile(e2e::KeysNamed("AltK r SECOND")));
  // A box from typed (100, 60) to (220, 140): rows 50 to 117 at the ratio 1.2.
  e2e::WriteFile(dir / "demos" / "SECOND.MCR",
                 KeyFile(e2e::KeysNamed("x 100 60 F2 r x 220 140 Enter y")));
  // The relative path ./demos/first.mcr is resolved from the run folder, and TESSARY_DRIVE_B sends
  // the configured drive B: to drive-b instead of demos.
  const Outcome o =
      RunSplit(dir.path(), "tessary", {"--headless", "--snapshot", "shot.pic", "./demos/first.mcr"},
               {{"TESSARY_DRIVE_B", (dir / "drive-b").string()}});
  // Both headless macro tests expect exit status 3; standard output and error together must stay
  // empty.
  EXPECT_EQ(o.status, 3);
  EXPECT_EQ(o.out + o.err, "");
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  // (100,100) lies on the box's left edge x = 100 and (220,80) on its right edge x = 220, both
  // between rows 50 and 117.
  EXPECT_EQ(shot.Pixel(1, 100, 100), 1);  // the second macro's box, left side
  EXPECT_EQ(shot.Pixel(1, 220, 80), 1);   // and right side
}

// macro is the argument as given; named is the path, relative to the run folder, that the error
// must show.
struct MissingCase {
  std::string macro;
  std::string named;
};

class MissingMacro : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingMacro, IsReportedOnTheTerminalAsWellAsOnTheScreen) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
  const auto& c = GetParam();
  // Drive B is the run folder itself, so a bare name is looked for there and the message shows
  // that folder joined with NOPE.MCR.
  const Outcome o =
      RunSplit(dir.path(), "tessary", {"--headless", "--snapshot", "shot.pic", c.macro},
               {{"TESSARY_DRIVE_B", dir.path().string()}});
  EXPECT_EQ(o.status, 3);
  EXPECT_EQ(o.out, "");
  // The error is compared whole: one line with the program name, the resolved path and "file not
  // found".
  EXPECT_EQ(o.err,
            "tessary: cannot play the macro " + (dir / c.named).string() + ": file not found\n");
  const e2e::Snapshot shot(e2e::ReadFile(dir / "shot.pic"));
  // In 40 columns the report takes the row above " press a key".
  EXPECT_NE(shot.Text(1, 24, 1, 40).find("File not found"), std::string::npos);
}

// A bare name is reported upper-cased with .MCR added; a relative path is reported as written,
// without its "./".
INSTANTIATE_TEST_SUITE_P(Names, MissingMacro,
                         testing::Values(MissingCase{"nope", "NOPE.MCR"},
                                         MissingCase{"./gone/nope.mcr", "gone/nope.mcr"}));

}  // namespace
