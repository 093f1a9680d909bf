// tessary: the drawing program. Runs in a window, or headless for scripts and tests.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cga_render.h"
#include "platform/errors.h"
#include "platform/headless_frontend.h"
#include "platform/machine.h"
#include "platform/memory_image.h"
#include "shell/command_loop.h"
#include "shell/error_handler.h"
#include "shell/startup.h"
#include "tool_registry.h"
#ifdef TESS_WITH_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

namespace {

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> keys;
  std::optional<std::filesystem::path> snapshot;
  std::optional<std::filesystem::path> png;
  std::string macro;
};

constexpr char kUsage[] =
    "usage: tessary [--headless] [--keys FILE] [--snapshot PIC] [--png PNG] [MACRO]\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--keys" && hasValue) {
      o.keys = args[++i];
    } else if (a == "--snapshot" && hasValue) {
      o.snapshot = args[++i];
    } else if (a == "--png" && hasValue) {
      o.png = args[++i];
    } else if (a.rfind("--", 0) == 0 || !o.macro.empty()) {
      return std::nullopt;
    } else {
      o.macro = a;
    }
  }
  return o;
}

std::unique_ptr<tess::Frontend> MakeFrontend(const Options& o) {
  if (o.headless) return std::make_unique<tess::HeadlessFrontend>(o.keys);
#ifdef TESS_WITH_SDL
  return std::make_unique<tess::SdlFrontend>();
#else
  throw std::runtime_error("tessary: built without a window; run it with --headless");
#endif
}

// Runs the program until it ends; returns its exit status.
int RunProgram(tess::App& app, const std::string& macro) {
  try {
    tess::Entry entry;
    try {
      entry = tess::StartUp(app, macro);
    } catch (const tess::DosError& e) {
      entry = tess::HandleError(app, e);
    }
    tess::RunCommandLoop(app, entry);
  } catch (const tess::ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}

void WriteOutputs(const Options& o, const tess::Machine& m) {
  if (o.snapshot) {
    const auto& video = m.video.bytes();
    const tess::MemoryImage image{
        tess::kVideoSegment, 0,
        std::string(reinterpret_cast<const char*>(video.data()), video.size())};
    std::ofstream out(*o.snapshot, std::ios::binary);
    out << tess::EncodeMemoryImage(image);
    if (!out) std::cerr << "tessary: cannot write " << o.snapshot->string() << "\n";
  }
  if (o.png) tess::WritePng(*o.png, tess::RenderScreen(m.display));
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  std::unique_ptr<tess::Frontend> frontend;
  try {
    frontend = MakeFrontend(*options);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  tess::Machine machine(*frontend, tess::DriveMap::FromEnvironment(),
                        tess::PrinterTarget::FromEnvironment());
  tess::App app(machine);
  tess::RegisterTools(app.commands);
  const int status = RunProgram(app, options->macro);
  try {
    WriteOutputs(*options, machine);
  } catch (const std::exception& e) {
    std::cerr << "tessary: " << e.what() << "\n";
    return status == 0 ? 1 : status;
  }
  return status;
}
