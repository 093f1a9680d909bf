// tessary: the drawing program. Runs in a window, or headless for scripts and tests.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "command_line.h"
#include "platform/cga_render.h"
#include "platform/errors.h"
#include "platform/headless_frontend.h"
#include "platform/machine.h"
#include "platform/memory_image.h"
#include "platform/quit_request.h"
#include "platform/safe_write.h"
#include "platform/window_module.h"
#include "shell/command_loop.h"
#include "shell/drawing_store.h"
#include "shell/error_handler.h"
#include "shell/startup.h"
#include "shell/window_title.h"
#include "tool_registry.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<tess::Frontend> MakeFrontend(const tess::Options& o) {
  if (o.headless) return std::make_unique<tess::HeadlessFrontend>(o.keys, o.hold);
#ifdef TESS_WITH_SDL
  return tess::OpenWindow(
      tess::WindowOptions{o.windowShape, o.fullScreen, o.windowWidth, o.windowHeight});
#else
  throw std::runtime_error("tessary: built without a window; run it with --headless");
#endif
}

// A macro argument that names a file of this system (or holds a "/") is a host path;
// anything else is a DOS name completed on the drawings drive.
fs::path HostMacroPath(const std::string& macro) {
  std::error_code ec;
  if (macro.empty()) return {};
  if (macro.find('/') == std::string::npos && !fs::is_regular_file(macro, ec)) return {};
  return fs::absolute(macro, ec).lexically_normal();
}

std::string ReasonOf(const tess::DosError& e) {
  switch (e.kind()) {
    case tess::ErrorKind::kFileNotFound:
      return "file not found";
    case tess::ErrorKind::kBadFileName:
      return "bad file name";
    default:
      return "cannot be opened (error " + std::to_string(e.code()) + ")";
  }
}

// The window shows the failure; the terminal the user typed the name on hears of it too.
void ReportMacroOnTerminal(tess::App& app, const tess::DosError& e) {
  std::string where = app.startup.macroHostPath.string();
  if (where.empty()) {
    where = app.loop.fileName;
    try {
      std::error_code ec;
      where = fs::absolute(app.m.files.HostPath(where), ec).lexically_normal().string();
    } catch (const tess::DosError&) {
    }
  }
  std::cerr << "tessary: cannot play the macro " << where << ": " << ReasonOf(e) << "\n";
}

// The one place a close of the window or SIGTERM/SIGINT ends the program
// (platform/quit_request.h): outputs still open (a macro being recorded) are dropped
// so their old files stay, the workspace copies of screens 1 and 2 are written
// through the safe write, and the program ends: status 0 for a closed window,
// 128 + the signal's number for a signal, 1 when the copies could not be written.
int LeaveOnQuit(tess::App& app, const tess::QuitRequest& quit) {
  app.m.files.AbandonAll();
  try {
    tess::WriteWorkspaceCopies(app);
  } catch (const tess::DosError& e) {
    std::cerr << "tessary: closing: the workspace copies were not written (" << e.what() << ", "
              << app.loop.fileName << ")\n";
    return 1;
  }
  return quit.reason == tess::kQuitWindowClosed ? 0 : 128 + quit.reason;
}

// Runs the program until it ends; returns its exit status.
int RunProgram(tess::App& app, const std::string& macro) {
  try {
    tess::Entry entry;
    try {
      entry = tess::StartUp(app, macro);
    } catch (const tess::DosError& e) {
      if (!macro.empty()) ReportMacroOnTerminal(app, e);
      entry = tess::HandleError(app, e);
    }
    tess::RunCommandLoop(app, entry);
  } catch (const tess::ProgramExit& exit) {
    app.m.files.CloseAll();  // as the program's end closed its files
    return exit.status;
  } catch (const tess::QuitRequest& quit) {
    return LeaveOnQuit(app, quit);
  }
  return 0;
}

void WriteOutputs(const tess::Options& o, const tess::Machine& m) {
  if (o.snapshot) {
    const auto& video = m.video.bytes();
    const tess::MemoryImage image{
        tess::kVideoSegment, 0,
        std::string(reinterpret_cast<const char*>(video.data()), video.size())};
    std::ofstream out(*o.snapshot, std::ios::binary);
    out << tess::EncodeMemoryImage(image);
    if (!out) std::cerr << "tessary: cannot write " << o.snapshot->string() << "\n";
  }
  if (o.png) tess::WritePng(*o.png, m.PngPicture());
}

int Run(const tess::Options& options) {
  tess::InstallQuitSignals();  // before the window: SDL then leaves SIGTERM/SIGINT to us
  std::unique_ptr<tess::Frontend> frontend;
  try {
    frontend = MakeFrontend(options);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  tess::Machine machine(*frontend, tess::DriveMap::FromEnvironment(),
                        tess::PrinterTarget::FromEnvironment());
  machine.pngAtMonitorShape = options.pngAtMonitorShape;
  tess::App app(machine);
  tess::RegisterTools(app.commands);
  app.startup.macroHostPath = HostMacroPath(options.macro);
  frontend->FollowTitle([&app] { return tess::WindowTitle(app); });
  const int status = RunProgram(app, options.macro);
  tess::SyncBatchedReplacements();  // the workspace copies outlive the run
  try {
    WriteOutputs(options, machine);
  } catch (const std::exception& e) {
    std::cerr << "tessary: " << e.what() << "\n";
    return status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const tess::ParsedOptions parsed = tess::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::cerr << "tessary: " << parsed.error << "\nTry 'tessary --help' for more.\n";
    return 2;
  }
  if (parsed.options.showHelp) {
    std::cout << tess::kTessaryHelp;
    return 0;
  }
  if (parsed.options.showVersion) {
    std::cout << "tessary " TESS_VERSION "\n";
    return 0;
  }
  if (!parsed.options.picture.kind.empty()) return tess::RunPictureTask(parsed.options.picture);
  return Run(parsed.options);
}
