// The real window under a virtual X server (runs only where Xvfb is installed):
// the picture keeps the monitor's 4:3 shape with sharp pixels at every window size;
// the title, the pointer over the picture and Print Screen.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "e2e_util.h"
#include "virtual_screen.h"
#ifdef TESS_X_CLIENT
#include "x_client.h"
#endif

namespace {

namespace fs = std::filesystem;

using e2e::StartOnce;
using e2e::Stop;
using e2e::VirtualScreen;
using e2e::XvfbInstalled;

constexpr char kConfigNoMenu[] = "m,B:, 11 ,B:, 0 , 2.4, 0 , 0 , 0 , 2 , 8 \r\n";

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// The circle is the first band of rows lit from the top (the status line comes after
// a gap); a pixel is lit when it shows at least half a dot's ink, so an edge softened
// over one pixel is counted by how much of the dot it shows. Sharpness: on the row and
// the column through the middle, no colour outside the adapter's sixteen (a blend)
// runs for more than one pixel.
struct CircleSeen {
  Box box;
  double width = 0;  // outer edge to outer edge, partly covered pixels counted by their share
  double height = 0;
  int softRun = 0;
};

double Coverage(std::uint32_t p) {
  return ((p >> 8) & 0xFF) / 255.0;
}

// Outer extent along a line through the middle: the first and last pixels with ink
// count by the share of them the ink covers.
double Extent(const std::vector<std::uint32_t>& px, std::size_t start, std::size_t step,
              int count) {
  int first = -1;
  int last = -1;
  for (int i = 0; i < count; ++i) {
    if (px[start + i * step] == 0) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return 0;
  return (last + Coverage(px[start + last * step])) -
         (first + 1 - Coverage(px[start + first * step]));
}

bool Lit(std::uint32_t p) {
  return ((p >> 8) & 0xFF) >= 0x80;
}

bool Blended(std::uint32_t p) {
  static const std::set<std::uint32_t> adapter = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return adapter.count(p) == 0;
}

int LongestBlend(const std::vector<std::uint32_t>& px, std::size_t start, std::size_t step,
                 int count) {
  int run = 0;
  int longest = 0;
  for (int i = 0; i < count; ++i) {
    run = Blended(px[start + i * step]) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

std::optional<CircleSeen> FindCircle(const std::vector<std::uint32_t>& px, int w, int h) {
  const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; };
  CircleSeen c;
  for (int y = 0; y < h; ++y) {
    bool ink = false;
    for (int x = 0; x < w; ++x) {
      if (!Lit(at(x, y))) continue;
      ink = true;
      c.box.left = std::min(c.box.left, x);
      c.box.right = std::max(c.box.right, x);
    }
    if (ink) c.box.bottom = y;
    if (ink && c.box.top > y) c.box.top = y;
    if (!ink && c.box.bottom >= 0 && y - c.box.bottom > 4) break;
  }
  if (c.box.bottom < 0) return std::nullopt;
  const std::size_t midY = (c.box.top + c.box.bottom) / 2;
  const std::size_t midX = (c.box.left + c.box.right) / 2;
  c.softRun = std::max(LongestBlend(px, midY * w, 1, w),
                       LongestBlend(px, midX, static_cast<std::size_t>(w), h));
  c.width = Extent(px, midY * w, 1, w);
  c.height = Extent(px, midX, static_cast<std::size_t>(w), h);
  return c;
}

struct WindowCase {
  const char* name;
  int screenWidth;
  int screenHeight;
  std::vector<std::string> options;
  int pictureWidth;  // the 4:3 picture expected in that window
};

class WindowShape : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowShape, ACircleOfRatioOnePointTwoIsRoundAndSharp) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  const auto& c = GetParam();
  e2e::ScratchDir dir;
  VirtualScreen screen(dir.path(), c.screenWidth, c.screenHeight);
  ASSERT_FALSE(screen.display().empty());
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigNoMenu);
  // A circle of radius 30 round (160, 100); then the cursor goes to its centre.
  // (A macro holds each typed answer as one record.)
  const e2e::Keys keys = e2e::KeysNamed("x 160 100 F3 c x 190 100 Enter y x 160 100");
  e2e::WriteFile(dir / "circle.mcr", e2e::KeyFile(keys));
  std::vector<std::string> argv = {std::string(TESS_BIN_DIR) + "/tessary"};
  argv.insert(argv.end(), c.options.begin(), c.options.end());
  argv.push_back("./circle.mcr");
  const pid_t program = StartOnce(argv, dir.path(), screen.display());
  std::optional<CircleSeen> seen;
  int width = 0;
  int height = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The circle is whole once the cursor dot sits inside it again.
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto pixels = screen.Read(width, height);
    if (pixels.empty()) continue;
    seen = FindCircle(pixels, width, height);
    if (seen && seen->box.width() > c.pictureWidth / 6 &&
        pixels[static_cast<std::size_t>((seen->box.top + seen->box.bottom) / 2) * width +
               (seen->box.left + seen->box.right) / 2] != 0) {
      break;
    }
  }
  Stop(program);
  ASSERT_TRUE(seen) << c.name << " on " << screen.display() << ": " << e2e::ReadFile(dir / "err");
  // 61 of 320 dots across; 51 of 200 rows down.
  const double expectedWidth = 61.0 * c.pictureWidth / 320;
  EXPECT_NEAR(seen->width, expectedWidth, 1) << c.name;
  EXPECT_LE(std::abs(seen->width - seen->height), 1)
      << c.name << ": " << seen->width << " x " << seen->height;
  EXPECT_LE(seen->softRun, 1) << c.name;
  EXPECT_EQ(e2e::ReadFile(dir / "out") + e2e::ReadFile(dir / "err"), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowShape,
    testing::Values(WindowCase{"small", 1280, 1024, {"--size=700x500"}, 666},
                    WindowCase{"first", 1280, 1024, {}, 960},
                    WindowCase{"maximised", 1280, 1024, {"--size=1280x1024"}, 1280},
                    WindowCase{"fullscreen", 1920, 1080, {"--fullscreen"}, 1440}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// Sound that cannot be opened is no error: one line says so, the first time a tone is
// asked for (here the beep of the error display), and nothing else reaches the terminal.
TEST(WindowSound, NoSoundIsToldOnceWhenATonePlays) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ScratchDir dir;
  VirtualScreen screen(dir.path(), 1024, 768);
  ASSERT_FALSE(screen.display().empty());
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigNoMenu);
  const pid_t program =
      StartOnce({std::string(TESS_BIN_DIR) + "/tessary", "NOPE"}, dir.path(), screen.display(),
                {{"SDL_AUDIODRIVER", "no-such-sound"}, {"TESSARY_DRIVE_B", dir.path().string()}});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline &&
         e2e::ReadFile(dir / "err").find("no sound") == std::string::npos) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Stop(program);
  const std::string err = e2e::ReadFile(dir / "err");
  const std::string report =
      "tessary: cannot play the macro " + (dir / "NOPE.MCR").string() + ": file not found\n";
  ASSERT_EQ(err.rfind(report, 0), 0u) << err;
  const std::string rest = err.substr(report.size());
  EXPECT_EQ(rest.rfind("tessary: no sound (", 0), 0u) << rest;
  EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << rest;
  EXPECT_EQ(e2e::ReadFile(dir / "out"), "");
}

#ifdef TESS_X_CLIENT
// Polls a condition for up to ten seconds.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

// The window as a desktop shows it: the title names the program and the drawings folder,
// the pointer is hidden over the picture and shown over the border beside it, and Print
// Screen writes the next free SCRN????.PNG in the current folder.
TEST(WindowPoints, TitlePointerAndPrintScreen) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ScratchDir dir;
  VirtualScreen screen(dir.path(), 1024, 768);
  ASSERT_FALSE(screen.display().empty());
  e2e::WriteFile(dir / "TESSARY.CFG", kConfigNoMenu);
  const fs::path drawings = dir / "drawings";
  fs::create_directories(drawings);
  e2e::WriteFile(dir / "SCRN0001.PNG", "taken");
  // 1000 x 500: the 4:3 picture is 666 wide in the middle, with a border on each side.
  const pid_t program =
      StartOnce({std::string(TESS_BIN_DIR) + "/tessary", "--size=1000x500"}, dir.path(),
                screen.display(), {{"TESSARY_DRIVE_B", drawings.string()}});
  ASSERT_GT(program, 0) << e2e::ReadFile(dir / "err");
  e2e::XClient x(screen.display());
  ASSERT_TRUE(x.connected());
  const std::string title = "tessary - B: " + drawings.string();
  EXPECT_TRUE(Eventually([&] { return x.TitleOf("tessary") == title; })) << x.TitleOf("tessary");
  // The window opens centred, under the pointer resting in the middle of the screen:
  // moving it to where it already is gives the program no motion to go by.
  EXPECT_TRUE(Eventually([&] { return x.PointerTo("tessary", 500, 250) && !x.PointerVisible(); }))
      << "over the picture";
  EXPECT_TRUE(Eventually([&] { return x.PointerTo("tessary", 40, 250) && x.PointerVisible(); }))
      << "over the border";
  EXPECT_TRUE(Eventually([&] { return x.PointerTo("tessary", 520, 200) && !x.PointerVisible(); }))
      << "back over the picture";
  ASSERT_TRUE(x.PressPrintScreen("tessary"));
  EXPECT_TRUE(Eventually([&] { return fs::exists(dir / "SCRN0002.PNG"); }));
  Stop(program);
  const std::string png = e2e::ReadFile(dir / "SCRN0002.PNG");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\0\xc8", 8));  // 640 x 200
  EXPECT_EQ(e2e::ReadFile(dir / "SCRN0001.PNG"), "taken");
  EXPECT_EQ(e2e::ReadFile(dir / "out") + e2e::ReadFile(dir / "err"), "");
}
#endif

}  // namespace
