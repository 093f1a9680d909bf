/*
 * Keeps the emulated machine's parts in step with the host front end: each key read, key wait and
 * Refresh first lets the front end poll, so its events reach the keyboard queue, then checks for a
 * quit request. Waits loop through poll, idle work and a front-end sleep until a key arrives. File
 * listings, BIOS reads and screen dumps route through the display, keyboard and file parts.
 */
#include "platform/machine.h"

#include <cstdio>

#include "platform/cga_render.h"
#include "platform/errors.h"
#include "platform/picture_scale.h"
#include "platform/quit_request.h"

namespace tess {

namespace {
// How long a wait sleeps in the host before the idle work runs again.
constexpr int kIdleWaitMs = 100;
constexpr int kPlainWaitMs = 500;
constexpr int kListColumnWidth = 13;
}  // namespace

// With no front end to deliver keys, a wait on an empty queue could never end, so the program
// exits with code 3.
void NullFrontend::Wait(Machine& m, int) {
  if (m.keyboard.Empty()) throw ProgramExit{3};
}

// A null clock gives the host Clock.
Machine::Machine(Frontend& frontend, DriveMap drives, PrinterTarget printer,
                 std::unique_ptr<Clock> clock)
    : files(std::move(drives), std::move(printer)),
      sound(frontend.Audio()),
      frontend_(&frontend),
      clock_(clock ? std::move(clock) : std::make_unique<Clock>()) {}

std::string Machine::ReadKey() {
  frontend_->Poll(*this);
  CheckQuitRequest();
  return keyboard.Pop();
}

void Machine::Refresh() {
  frontend_->Poll(*this);
  CheckQuitRequest();
}

std::string Machine::WaitKey() {
  return WaitKeyIdle([] {});
}

std::string Machine::WaitKeyIdle(const std::function<void()>& idle) {
  for (;;) {
    frontend_->Poll(*this);
    CheckQuitRequest();
    // The keyboard is checked only after the poll, so keys delivered by this poll are returned
    // without a sleep.
    if (!keyboard.Empty()) return keyboard.Pop();
    idle();
    frontend_->Wait(*this, idle ? kIdleWaitMs : kPlainWaitMs);
    CheckQuitRequest();
  }
}

std::uint8_t Machine::PeekBios(int offset) const {
  // Offset 0x17 comes from the keyboard's lock flags; every other offset is read from the display.
  if (offset == 0x17) return keyboard.lockFlags();
  return display.PeekBios(offset);
}

void Machine::ListFiles(std::string_view pattern) {
  const auto names = files.MatchFiles(pattern);
  if (names.empty()) throw DosError(ErrorKind::kFileNotFound);
  for (const auto& name : names) {
    const auto dot = name.find('.');
    // The name before the dot is padded to eight places and the extension follows with its dot,
    // then the whole is padded to 13: "AB.TXT" gives "AB      .TXT ".
    std::string entry = name.substr(0, dot);
    entry.resize(8, ' ');
    if (dot != std::string::npos) entry += name.substr(dot);
    entry.resize(kListColumnWidth, ' ');
    // Starts a new row when this 13-column entry would run past the last column.
    if (display.TextCursorColumn() + kListColumnWidth - 1 > display.columns()) display.NewLine();
    display.WriteText(entry);
  }
  display.NewLine();
}

RgbImage Machine::PngPicture() const {
  const RgbImage picture = RenderScreen(display);
  return pngAtMonitorShape ? PictureAtMonitorShape(picture) : picture;
}

std::string Machine::PrintScreenDump() {
  // Takes the first free name from SCRN0001.PNG to SCRN9999.PNG; when all are taken the call
  // raises kTooManyFiles.
  for (int n = 1; n < 10000; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "SCRN%04d.PNG", n);
    if (!files.Exists(name)) {
      WritePng(files.HostPath(name), PngPicture());
      return name;
    }
  }
  throw DosError(ErrorKind::kTooManyFiles);
}

}  // namespace tess
