// Saves that never lose a good file, reading without write access, and a close
// (SIGTERM) that keeps the drawing: the real programs, headless.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::KeyFile;
using e2e::Keys;
using e2e::ReadFile;
using e2e::WriteFile;

namespace fs = std::filesystem;

// The low resolution with no automatic workspace update (period 0).
constexpr char kConfigNoUpdate[] = "m,B:, 1 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n";

std::map<std::string, std::string> DriveB(const fs::path& dir) {
  return {{"TESSARY_DRIVE_B", dir.string()}};
}

// Names in a folder, leftovers of a failed save (dot files) included.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

bool Contains(const std::set<std::string>& names, const std::string& prefix) {
  for (const auto& n : names) {
    if (n.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// How a test runs a program without the right to write where it should not: as root
// the permissions do not hold, so the program runs as the user nobody (setpriv).
std::string UnprivilegedPrefix() {
  if (geteuid() != 0) return "";
  const std::string prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  const std::string probe =
      prefix + " test -x " + e2e::Quote(std::string(TESS_BIN_DIR) + "/tessary");
  return std::system(probe.c_str()) == 0 ? prefix : "-";
}

// A folder where every write fails for want of space. As root, where mounting works,
// a small tmpfs filled to the brim; elsewhere (CI without mount rights, a normal user)
// the stand-in: the program runs with a file size limit of 0 and SIGXFSZ ignored, so
// each write that would grow a file fails (EFBIG, reported as a full disk).
class FullDisk {
 public:
  explicit FullDisk(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    if (geteuid() == 0 && std::system(("mount -t tmpfs -o size=64k tmpfs " +
                                       e2e::Quote(folder_.string()) + " 2>/dev/null")
                                          .c_str()) == 0) {
      mounted_ = true;
    } else {
      prefix_ = "trap '' XFSZ && ulimit -f 0 &&";
    }
  }
  ~FullDisk() {
    if (mounted_) {
      [[maybe_unused]] int rc = std::system(("umount " + e2e::Quote(folder_.string())).c_str());
    }
  }
  // Takes the last free byte (tmpfs); call after the test's files are in place.
  void Fill() {
    if (!mounted_) return;
    const int fd = open((folder_ / "FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, "x", 1) > 0) {
    }
    close(fd);
  }
  const std::string& prefix() const { return prefix_; }
  const char* kind() const { return mounted_ ? "tmpfs" : "file size limit"; }

 private:
  fs::path folder_;
  bool mounted_ = false;
  std::string prefix_;
};

// Plays `keys` twice: with room the save replaces `target`; onto a full disk the old
// contents stay and no temporary is left beside them.
void ExpectFullDiskKeepsTheOldFile(const e2e::ScratchDir& dir, const std::string& target,
                                   const std::string& old, const Keys& keys) {
  auto prepare = [&](const fs::path& at) {
    WriteFile(at / "TESSARY.CFG", kConfigNoUpdate);
    WriteFile(at / target, old);
    WriteFile(at / "keys.mcr", KeyFile(keys));
  };
  prepare(dir.path());
  ASSERT_EQ(
      e2e::Run(dir.path(), "tessary", {"--headless", "--keys", "keys.mcr"}, DriveB(dir.path())), 3);
  ASSERT_NE(ReadFile(dir / target), old);

  FullDisk disk(dir / "full");
  const fs::path full = dir / "full";
  prepare(full);
  WriteFile(full / ".stdin", "");
  WriteFile(full / ".stdout", "");
  disk.Fill();
  testing::Test::RecordProperty("full_disk", disk.kind());
  std::string shown;
  EXPECT_EQ(e2e::Run(full, "tessary", {"--headless", "--keys", "keys.mcr"}, DriveB(full), "",
                     &shown, disk.prefix()),
            3)
      << shown;
  EXPECT_EQ(ReadFile(full / target), old) << disk.kind();
  EXPECT_FALSE(Contains(Names(full), "." + target)) << "a temporary was left behind";
}

TEST(SafeSaveE2E, SettingsSaveOntoAFullDiskKeepsTheOldConfiguration) {
  e2e::ScratchDir dir;
  // The settings screen from the loop: update period 5, Ctrl-S saves, Esc leaves.
  const Keys keys = e2e::KeysNamed("n CtrlS Enter*2 5 Enter CtrlS Esc*3");
  ExpectFullDiskKeepsTheOldFile(dir, "TESSARY.CFG", kConfigNoUpdate, keys);
}

// Records SESS: Alt-K c SESS, some moves, Alt-K e.
Keys RecordingKeys() {
  return e2e::KeysNamed("n AltK c SESS Enter Right*3 m Down*2 AltK e");
}

TEST(SafeSaveE2E, MacroRecordingOntoAFullDiskKeepsTheOldMacro) {
  e2e::ScratchDir dir;
  ExpectFullDiskKeepsTheOldFile(dir, "SESS.MCR", KeyFile(e2e::KeysNamed("Left*4 m")),
                                RecordingKeys());
}

TEST(SafeSaveE2E, FailingTessconvRunKeepsTheOldOutput) {
  e2e::ScratchDir dir;
  const std::string good = KeyFile(e2e::KeysNamed("Right*2"));
  WriteFile(dir / "BAD.mcr", good);
  WriteFile(dir / "BAD.TXT", "Right     |1\r\nNotAKey   |1\r\n");
  std::string shown;
  EXPECT_EQ(e2e::Run(dir.path(), "tessconv", {}, {}, "m\nBAD.TXT\n\n", &shown), 1);
  EXPECT_NE(shown.find("Error  NotAKey    not matched; BAD.mcr is kept as it was\n"),
            std::string::npos)
      << shown;
  EXPECT_EQ(ReadFile(dir / "BAD.mcr"), good);
  EXPECT_FALSE(Contains(Names(dir.path()), ".BAD.mcr"));
}

// Help (h, Esc) and the first-run settings screen, with the data files in a folder the
// program cannot write. The same keys with a writable copy give the same screen.
TEST(SafeSaveE2E, HelpAndSettingsWorkWithAReadOnlyDataFolder) {
  const std::string prefix = UnprivilegedPrefix();
  if (prefix == "-") GTEST_SKIP() << "root, and the user nobody cannot run the build";
  e2e::ScratchDir dir;
  fs::permissions(dir.path(), fs::perms::all, fs::perm_options::replace);
  const std::vector<std::string> data = {"TESSARY.TXT", "TESSARY.HLP", "TESSARY.HOT",
                                         "PRINTER1.PRD", "PRINTER2.PRD"};
  const Keys keys = e2e::KeysNamed("Enter*2 5 Enter CtrlS n h Esc");
  std::map<std::string, e2e::Snapshot> shots;
  std::map<std::string, std::string> configs;
  for (const std::string kind : {"writable", "readonly"}) {
    const fs::path data_dir = dir / (kind + "-data");
    const fs::path work = dir / (kind + "-work");
    fs::create_directories(data_dir);
    fs::create_directories(work);
    e2e::CopyData(data_dir, data);
    WriteFile(work / "keys.mcr", KeyFile(keys));
    WriteFile(work / ".stdin", "");
    WriteFile(work / ".stdout", "");
    fs::permissions(work, fs::perms::all, fs::perm_options::replace);
    fs::permissions(work / ".stdout", fs::perms::all, fs::perm_options::replace);
    if (kind == "readonly") {
      for (const auto& n : data) {
        fs::permissions(data_dir / n,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      }
      fs::permissions(data_dir, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    } else {
      fs::permissions(data_dir, fs::perms::all, fs::perm_options::replace);
      for (const auto& n : data) fs::permissions(data_dir / n, fs::perms::all);
    }
    std::map<std::string, std::string> env = DriveB(work);
    env["TESSARY_DATA"] = data_dir.string();
    std::string shown;
    EXPECT_EQ(
        e2e::Run(work, "tessary", {"--headless", "--keys", "keys.mcr", "--snapshot", "shot.pic"},
                 env, "", &shown, prefix),
        3)
        << kind << ": " << shown;
    shots.emplace(kind, e2e::Snapshot(ReadFile(work / "shot.pic")));
    configs[kind] = ReadFile(work / "TESSARY.CFG");
    EXPECT_FALSE(fs::exists(data_dir / "TESSARY.CFG"));
  }
  EXPECT_EQ(configs["readonly"], "m,B:, 6 ,B:, 0 , 2, 0 , 1 , 0 , 2 , 8 \r\n");
  EXPECT_EQ(configs["readonly"], configs["writable"]);
  EXPECT_EQ(shots.at("readonly").bytes(), shots.at("writable").bytes());
  EXPECT_EQ(shots.at("readonly").Pixel(1, 150, 100), 3);  // back in the drawing, no error
}

// Alt-3 with no positions file: the cursor goes to (0, 0) and nothing is created.
TEST(SafeSaveE2E, RecallingAPositionCreatesNoFile) {
  e2e::ScratchDir dir;
  const auto shot = e2e::RunToSnapshot(dir, kConfigNoUpdate, KeyFile(e2e::KeysNamed("n Alt3")));
  EXPECT_FALSE(Contains(Names(dir.path()), "TESSARY.POS"));
  EXPECT_EQ(shot.Pixel(1, 0, 0), 3);
}

// Starts tessary headless in the background, output to .stdout; returns its pid.
pid_t StartHeld(const fs::path& dir, const std::vector<std::string>& args) {
  const std::string program = std::string(TESS_BIN_DIR) + "/tessary";
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Held until the program installs its handler, so a signal sent early is
  // not taken by the default action before main runs.
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  sigaddset(&quitSignals, SIGTERM);
  sigaddset(&quitSignals, SIGINT);
  sigprocmask(SIG_BLOCK, &quitSignals, nullptr);
  if (chdir(dir.c_str()) != 0) _exit(127);
  setenv("TESSARY_DRIVE_B", dir.c_str(), 1);
  const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int in = open("/dev/null", O_RDONLY);
  dup2(in, 0);
  dup2(out, 1);
  dup2(out, 2);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

bool WaitForText(const fs::path& file, const std::string& text) {
  for (int i = 0; i < 600; ++i) {
    if (ReadFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

int SignalAndWait(pid_t pid, int signal) {
  kill(pid, signal);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

constexpr char kHeld[] = "the key file is used up";

// A kept box, then SIGTERM while the program waits for a key (no automatic update, so
// only the close writes the workspace).
TEST(SafeSaveE2E, SigtermAfterDrawingLeavesWorkspacePicturesThatHoldTheDrawing) {
  e2e::ScratchDir dir;
  WriteFile(dir / "TESSARY.CFG", kConfigNoUpdate);
  Keys keys = e2e::KeysNamed("n");
  e2e::GoTo(keys, 40, 20);
  e2e::Press(keys, "F2 r");
  e2e::GoTo(keys, 80, 60);
  e2e::Press(keys, "Enter y");
  WriteFile(dir / "keys.mcr", KeyFile(keys));
  const pid_t pid = StartHeld(dir.path(), {"--headless", "--hold", "--keys", "keys.mcr"});
  ASSERT_TRUE(WaitForText(dir / ".stdout", kHeld)) << ReadFile(dir / ".stdout");
  EXPECT_FALSE(fs::exists(dir / "WORKSP1.PIC"));
  EXPECT_EQ(SignalAndWait(pid, SIGTERM), 128 + SIGTERM);
  ASSERT_TRUE(fs::exists(dir / "WORKSP1.PIC"));
  EXPECT_TRUE(fs::exists(dir / "WORKSP.dat"));
  EXPECT_FALSE(fs::exists(dir / "WORKSP2.PIC"));  // screen 2 was never drawn on
  const e2e::Snapshot picture(ReadFile(dir / "WORKSP1.PIC"));
  const auto inkInColumn = [&](int x) {
    for (int y = 0; y < 192; ++y) {
      if (picture.Pixel(1, x, y) != 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(inkInColumn(40));  // the box's sides
  EXPECT_TRUE(inkInColumn(80));
  EXPECT_FALSE(inkInColumn(120));

  // The next start says so, with the keys that bring it back.
  WriteFile(dir / "none.mcr", "");
  e2e::Run(dir.path(), "tessary", {"--headless", "--keys", "none.mcr", "--snapshot", "start.pic"},
           DriveB(dir.path()));
  const e2e::Snapshot start(ReadFile(dir / "start.pic"));
  bool noted = false;
  for (int row = 1; row <= 25; ++row) {
    noted = noted || start.Text(2, row, 1, 50).find("Workspace copies newer") != std::string::npos;
  }
  EXPECT_TRUE(noted);
}

// SIGINT in the middle of a recording: the old macro stays, no temporary is left.
TEST(SafeSaveE2E, SigintDuringARecordingKeepsTheOldMacro) {
  e2e::ScratchDir dir;
  const std::string oldMacro = KeyFile(e2e::KeysNamed("Left*4 m"));
  WriteFile(dir / "SESS.MCR", oldMacro);
  WriteFile(dir / "TESSARY.CFG", kConfigNoUpdate);
  Keys keys = RecordingKeys();
  keys.resize(keys.size() - 2);  // the recording is never ended
  WriteFile(dir / "keys.mcr", KeyFile(keys));
  const pid_t pid = StartHeld(dir.path(), {"--headless", "--hold", "--keys", "keys.mcr"});
  ASSERT_TRUE(WaitForText(dir / ".stdout", kHeld)) << ReadFile(dir / ".stdout");
  EXPECT_EQ(SignalAndWait(pid, SIGINT), 128 + SIGINT);
  EXPECT_EQ(ReadFile(dir / "SESS.MCR"), oldMacro);
  EXPECT_FALSE(Contains(Names(dir.path()), ".SESS.MCR"));
}

// A text table that ends early is named at start-up and the program stops with status 1.
TEST(SafeSaveE2E, ShortOrEmptyTextTableIsReportedAndStops) {
  for (const std::string& table : {std::string(), std::string("\"a\"\r\n\"b\"\r\n")}) {
    e2e::ScratchDir dir;
    WriteFile(dir / "TESSARY.TXT", table);
    WriteFile(dir / "TESSARY.CFG", kConfigNoUpdate);
    WriteFile(dir / "none.mcr", "");
    EXPECT_EQ(e2e::Run(dir.path(), "tessary",
                       {"--headless", "--keys", "none.mcr", "--snapshot", "shot.pic"},
                       DriveB(dir.path())),
              1);
    const e2e::Snapshot shot(ReadFile(dir / "shot.pic"));
    const std::string line = shot.Text(2, 25, 1, 60);
    EXPECT_EQ(line.rfind("TESSARY.TXT - ", 0), 0u) << line;
    EXPECT_NE(line.find(table.empty() ? "empty" : "leading string 3"), std::string::npos) << line;
    EXPECT_EQ(ReadFile(dir / "TESSARY.CFG"), kConfigNoUpdate);  // never renamed or rewritten
  }
}

// A macro record repeated 999999999 times once held the program for hours, deaf to
// signals: now every press lets SIGTERM through, and the drawing is kept on the way out.
TEST(SafeSaveE2E, SigtermEndsAHugeMacroRepeat) {
  e2e::ScratchDir dir;
  WriteFile(dir / "TESSARY.CFG", kConfigNoUpdate);
  WriteFile(dir / "HUGE.MCR", KeyFile(e2e::KeysNamed("Right*999999999")));
  const pid_t pid = StartHeld(dir.path(), {"--headless", "huge"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(pid, SIGTERM);
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 200 && ended == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ended = waitpid(pid, &status, WNOHANG);
  }
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "SIGTERM did not end the repeat";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
}

}  // namespace
