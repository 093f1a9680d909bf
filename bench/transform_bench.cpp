// The object rotation of a 20000-pixel object (three chunk files written and
// read back) and the full-screen zoom, each against one full-screen
// RedrawFromStore; the counter x_redraw gives the ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "drawing/object_transforms.h"
#include "drawing/screen_zoom.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "redraw_ratio.h"
#include "shell/app.h"
#include "shell/drawing_store.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder for the chunk files, removed at the end.
struct ScratchFolder {
  ScratchFolder() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("tess-bench-" + std::to_string(rd()));
    fs::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// Answers every wait for a key with Enter.
class EnterFrontend : public tess::Frontend {
 public:
  void Poll(tess::Machine&) override {}
  void Wait(tess::Machine& m, int) override {
    if (m.keyboard.Empty()) m.keyboard.Push("\r");
  }
  tess::AudioSink& Audio() override { return audio_; }

 private:
  tess::SilentAudio audio_;
};

struct BenchApp {
  explicit BenchApp(const fs::path& folder) : machine(frontend, Drives(folder)) {
    tess::PresetImageStores(app);
    app.screen.screenWidth = 320;
    app.screen.screenNumber = 2;
    app.store.updateEvery = 1;
    app.settings.workspaceDrive = "";
    app.text.leading[tess::LeadingIndex(tess::Leading::kCellBase)] = "BENCH";
    machine.display.SetScreenMode(1);
  }
  static tess::DriveMap Drives(const fs::path& folder) {
    tess::DriveMap drives;
    drives.current = folder;
    return drives;
  }
  EnterFrontend frontend;
  tess::Machine machine;
  tess::App app{machine};
};

double RedrawSeconds() {
  static const double seconds = [] {
    ScratchFolder folder;
    BenchApp b(folder.path);
    return bench::RedrawSeconds(b.app);
  }();
  return seconds;
}

template <typename Step>
void Measure(benchmark::State& state, Step step) {
  bench::MeasureInRedraws(state, RedrawSeconds(), [&](long) { step(); });
}

// 200 x 100 pixels of colour 1 kept as the drawing.
void DrawObject(BenchApp& b) {
  b.machine.display.DrawLine(0, 0, 199, 99, 1, tess::BoxForm::kFilledBox);
  tess::CaptureToStore(b.app);
}

// Building the list (chunks 1-3 written) and one quarter-turn copy (two chunks read back).
void BM_RotateObject20000(benchmark::State& state) {
  ScratchFolder folder;
  BenchApp b(folder.path);
  DrawObject(b);
  tess::CursorState& c = b.app.cursor;
  c.blockX1 = 0;
  c.blockY1 = 0;
  c.blockX2 = 199;
  c.blockY2 = 99;
  tess::TransformState& t = b.app.transform;
  t.objectCentreX = 160;
  t.objectCentreY = 96;
  t.transformSteps = 1;
  t.stepAngle = tess::kPiValue / 2;
  t.removeAnswer = "n";
  Measure(state, [&b] {
    tess::BuildPointList(b.app);
    tess::RotateList(b.app);
  });
}
BENCHMARK(BM_RotateObject20000)->Unit(benchmark::kMillisecond);

// The shrink by 2 of the whole screen, with its keep answered by Enter, and the
// redraw that puts the drawing back for the next run.
void BM_ZoomScreen(benchmark::State& state) {
  ScratchFolder folder;
  BenchApp b(folder.path);
  DrawObject(b);
  Measure(state, [&b] {
    b.machine.keyboard.Push("2");  // the factor; Enter ends it and keeps the result
    tess::ZoomScreenCommand(b.app);
    tess::RedrawFromStore(b.app);
  });
}
BENCHMARK(BM_ZoomScreen)->Unit(benchmark::kMillisecond);

}  // namespace
