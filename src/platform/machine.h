// The small emulated PC the programs run on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cga_render.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/dos_files.h"
#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "platform/video_memory.h"

namespace tess {

class Machine {
 public:
  // The clock may be replaced in tests; null = the host clock.
  Machine(Frontend& frontend, DriveMap drives = DriveMap{}, PrinterTarget printer = {},
          std::unique_ptr<Clock> clock = nullptr);

  VideoMemory video;
  Display display{video};
  Keyboard keyboard;
  DosFiles files;
  Sound sound;
  RandomSource random;

  Clock& clock() { return *clock_; }
  Frontend& frontend() { return *frontend_; }

  // A waiting key or "" (never waits; type-ahead stays queued otherwise).
  std::string ReadKey();
  // Waits for a key with no idle work.
  std::string WaitKey();
  // Waits for a key, running idle() after every poll that found nothing.
  std::string WaitKeyIdle(const std::function<void()>& idle);
  // The one-line editor: writes the prompt (and "? " unless noQuestionMark) at the text
  // position, edits a line there until Enter and returns it; the line never grows past
  // the row. stayOnLine keeps the text position on the line afterwards.
  std::string ReadLine(
      std::string_view prompt, bool stayOnLine, bool noQuestionMark,
      const std::function<void()>& idle = [] {});
  // Lets the front end show the screen and take events (long loops call this).
  // Every key wait and Refresh throws QuitRequest once the window was closed or a
  // SIGTERM/SIGINT came (platform/quit_request.h).
  void Refresh();

  // Byte of the BIOS data area (segment 0x40).
  std::uint8_t PeekBios(int offset) const;
  // Writes the file names matching a pattern on the text screen, six a row,
  // 13 columns apiece; none: kind 53.
  void ListFiles(std::string_view pattern);
  // The system's screen print: the screen as a PNG file; returns its name.
  std::string PrintScreenDump();
  // PNG files at the monitor's 4:3 shape (640 x 480) rather than 640 x 200.
  bool pngAtMonitorShape = false;
  // What the screen shows, as PNG files have it.
  RgbImage PngPicture() const;

 private:
  Frontend* frontend_;
  std::unique_ptr<Clock> clock_;
};

}  // namespace tess
