/*
 * Builds the program as the fuzz targets drive it. A windowless machine is set on the fuzz folder,
 * and an App is built over that machine. The App gets a copy of the shipped text table, the
 * drawing, colour-block and file commands, preset image stores and start-up's screen setup. Press
 * and Type fill the machine's keyboard queue before Run calls a reader, so a reader that prompts
 * finds its answers already waiting.
 */
#include "fuzz_app.h"

#include "colour_blocks/colour_blocks_commands.h"
#include "drawing/drawing_commands.h"
#include "files/files_commands.h"
#include "fuzz_folder.h"
#include "platform/errors.h"
#include "platform/quit_request.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/status_line.h"
#include "shell/text_table.h"

namespace tess::fuzz {

namespace {

constexpr int kTextFile = 1;

// Read once: the shipped table is no input of the fuzz targets.
const TextTable& ShippedTextTable() {
  // A function-local static, so the shipped file is read once per process and each later FuzzApp
  // only copies the result.
  static const TextTable table = [] {
    TextTable t;
    DosFiles files;
    files.OpenHostFile(kTextFile, ShippedData(kTextTableName), OpenMode::kInput);
    ReadTextTableFrom(files, kTextFile, t);
    // Closed before files goes out of scope, so no file slot stays open.
    files.CloseFile(kTextFile);
    return t;
  }();
  return table;
}

}  // namespace

// frontend_ is declared before machine_, so it is built in time to be handed to the Machine, and
// app_ needs *machine_ to exist first.
FuzzApp::FuzzApp() {
  DriveMap drives;
  drives.current = Folder();
  machine_ = std::make_unique<Machine>(frontend_, drives);
  app_ = std::make_unique<App>(*machine_);
  App& a = *app_;
  a.text = ShippedTextTable();
  RegisterDrawing(a.commands);
  RegisterColourBlocks(a.commands);
  RegisterFiles(a.commands);
  PresetImageStores(a);
  a.cursor.stepY = 1;
  a.screen.screenWidth = 320;
  // The machine's display is put into the App's own screen mode before the status strip and cursor
  // shapes are set up.
  machine_->display.SetScreenMode(a.screen.screenMode);
  CaptureStatusStrip(a);
  LoadCursorShapes(a);
}

void FuzzApp::Press(std::initializer_list<std::string> keys) {
  for (const auto& k : keys) machine_->keyboard.Push(k);
}

// Each character is pushed as its own one-character key, and "\r" stands for Enter, so an empty
// line queues Enter alone.
void FuzzApp::Type(const std::string& line) {
  for (const char ch : line) machine_->keyboard.Push(std::string(1, ch));
  machine_->keyboard.Push("\r");
}

void FuzzApp::EndQuietly() {
  try {
    // A bare throw rethrows the exception being handled, so this must only be called from inside a
    // catch block; the four listed types are swallowed and anything else leaves Run.
    throw;
  } catch (const DosError&) {
  } catch (const Resume&) {
  } catch (const ProgramExit&) {
  } catch (const QuitRequest&) {
  }
}

}  // namespace tess::fuzz
