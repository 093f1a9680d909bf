#include "platform/sdl/sdl_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/cga_render.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/quit_request.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/sdl_picture_window.h"

namespace tess {

namespace {

constexpr Uint64 kBlinkPhaseMs = 250;  // the text cursor blinks about 4 times a second
constexpr Uint64 kFrameMs = 16;        // busy drawing is shown at most this often
constexpr Uint64 kPumpMs = 4;          // host events are taken at most this often in Poll
constexpr Uint64 kTitleMs = 500;       // the title follows the drawings drive this often

// Owns SDL's video subsystem for the life of the front end.
struct SdlVideo {
  SdlVideo() {
    int failed = 0;
    {
      // Display back ends that are tried and not found write to the terminal.
      QuietStderr quiet;
      failed = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (failed != 0) {
      const std::string why = SDL_GetError();
      SDL_Quit();
      CannotOpenWindow(why);
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // X11 gives the window's own surface directly; left alone, SDL would put an OpenGL
    // renderer behind it, which without a GPU is a software rasteriser of 50 MB. Other
    // back ends (Wayland) have no surface of their own and need the renderer.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // With no display SDL falls back to a window nobody can see; only take it when asked for.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && *requested)) {
      SDL_Quit();
      CannotOpenWindow("no display");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// Everything the picture depends on, to tell whether a new frame is needed.
struct FrameState {
  std::uint64_t generation = 0;
  AdapterRegisters registers;
  bool cursorShown = false;
  bool cursorBlock = false;
  int cursorRow = 0;
  int cursorColumn = 0;
  bool blinkOn = false;

  bool operator==(const FrameState& o) const {
    return generation == o.generation &&
           std::memcmp(&registers, &o.registers, sizeof registers) == 0 &&
           cursorShown == o.cursorShown && cursorBlock == o.cursorBlock &&
           cursorRow == o.cursorRow && cursorColumn == o.cursorColumn && blinkOn == o.blinkOn;
  }
};

bool BlinkOn() {
  return (SDL_GetTicks64() / kBlinkPhaseMs) % 2 == 0;
}

bool IsText(const Display& d) {
  return (d.registers().modeControl & 0x02) == 0;
}

// Whether the blink phase shows on screen: a text cursor, or blinking characters.
bool BlinkShows(const Display& d) {
  if (!IsText(d)) return false;
  if (d.textCursorShown()) return true;
  const auto& r = d.registers();
  if ((r.modeControl & 0x20) == 0) return false;
  const std::size_t start =
      2 * static_cast<std::size_t>((r.controller[12] << 8) | r.controller[13]);
  const std::size_t cells = (r.modeControl & 0x01) ? 80 * 25 : 40 * 25;
  for (std::size_t i = 0; i < cells; ++i) {
    if (d.memory().Peek(start + 2 * i + 1) & 0x80) return true;
  }
  return false;
}

FrameState StateOf(const Display& d) {
  FrameState s;
  s.generation = d.memory().generation();
  s.registers = d.registers();
  s.cursorShown = d.textCursorShown();
  s.cursorBlock = d.textCursorBlock();
  s.cursorRow = d.TextCursorRow();
  s.cursorColumn = d.TextCursorColumn();
  // A picture with nothing blinking must not be redrawn for the blink phase.
  s.blinkOn = BlinkShows(d) ? BlinkOn() : true;
  return s;
}

}  // namespace

struct SdlFrontend::Impl {
  SdlVideo video;
  PictureWindow window;
  SdlAudio audio;
  FrameState shown;
  std::function<std::string()> title;
  Uint64 lastPresentMs = 0;
  Uint64 lastPumpMs = 0;
  Uint64 lastTitleMs = 0;

  explicit Impl(const WindowOptions& options);
  void HandleEvent(Machine& m, const SDL_Event& e);
  void HandleKey(Machine& m, const SDL_KeyboardEvent& key);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void PumpEvents(Machine& m);
  void UpdateLockFlags(Machine& m);
  void UpdateTitle();
  void PresentIfChanged(const Display& d, bool throttled);
  void Present(const Display& d, const FrameState& state);
};

SdlFrontend::Impl::Impl(const WindowOptions& options) : window(options) {
  SDL_StartTextInput();
}

void SdlFrontend::Impl::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:  // the machine's key waits take it from here
      RequestQuit(kQuitWindowClosed);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window.Resized();
      break;
    default:
      window.Exposed();
      break;
  }
}

void SdlFrontend::Impl::HandleKey(Machine& m, const SDL_KeyboardEvent& e) {
  const SDL_Keycode key = e.keysym.sym;
  const Uint16 mod = e.keysym.mod;
  const bool numLock = mod & KMOD_NUM;
  switch (WindowKeyOf(key)) {
    case WindowKey::kFullScreen:
      if (!e.repeat) window.ToggleFullScreen();
      return;
    case WindowKey::kScreenPrint:
      if (e.repeat) return;
      try {
        m.PrintScreenDump();
      } catch (const DosError&) {
        m.sound.Beep();  // nowhere to write it: the screen print is not worth stopping for
      }
      return;
    case WindowKey::kNone:
      break;
  }
  if (!ArrivesAsText(key, mod, numLock)) {
    if (auto pc = PcKeyFromSdl(key, mod, numLock)) m.keyboard.Push(std::move(*pc));
  }
}

void SdlFrontend::Impl::HandleEvent(Machine& m, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:  // the machine's key waits take it from here (quit_request.h)
      RequestQuit(kQuitWindowClosed);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_MOUSEMOTION:
      window.PointerAt(e.motion.x, e.motion.y);
      break;
    case SDL_KEYDOWN:
      HandleKey(m, e.key);
      break;
    case SDL_TEXTINPUT:
      if (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) break;
      for (auto& pc : PcKeysFromText(e.text.text)) m.keyboard.Push(std::move(pc));
      break;
    default:
      break;
  }
}

void SdlFrontend::Impl::UpdateLockFlags(Machine& m) {
  const SDL_Keymod mod = SDL_GetModState();
  std::uint8_t flags = m.keyboard.lockFlags() & ~(kCapsLockFlag | kNumLockFlag);
  if (mod & KMOD_CAPS) flags |= kCapsLockFlag;
  if (mod & KMOD_NUM) flags |= kNumLockFlag;
  m.keyboard.SetLockFlags(flags);
}

void SdlFrontend::Impl::UpdateTitle() {
  const Uint64 now = SDL_GetTicks64();
  if (!title || now - lastTitleMs < kTitleMs) return;
  lastTitleMs = now;
  window.SetTitle(title());
}

void SdlFrontend::Impl::PumpEvents(Machine& m) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(m, e);
  UpdateLockFlags(m);
  UpdateTitle();
  lastPumpMs = SDL_GetTicks64();
}

void SdlFrontend::Impl::PresentIfChanged(const Display& d, bool throttled) {
  const FrameState state = StateOf(d);
  if (!window.NeedsShow() && state == shown) return;
  if (throttled && SDL_GetTicks64() - lastPresentMs < kFrameMs) return;
  Present(d, state);
}

void SdlFrontend::Impl::Present(const Display& d, const FrameState& state) {
  window.Show(RenderScreen(d, state.blinkOn), BorderColour(state.registers));
  shown = state;
  lastPresentMs = SDL_GetTicks64();
}

SdlFrontend::SdlFrontend(const WindowOptions& options) : impl_(std::make_unique<Impl>(options)) {}
SdlFrontend::~SdlFrontend() = default;

AudioSink& SdlFrontend::Audio() {
  return impl_->audio;
}

void SdlFrontend::FollowTitle(std::function<std::string()> title) {
  impl_->title = std::move(title);
  impl_->lastTitleMs = 0;
  impl_->UpdateTitle();
}

void SdlFrontend::Poll(Machine& m) {
  if (SDL_GetTicks64() - impl_->lastPumpMs >= kPumpMs) impl_->PumpEvents(m);
  impl_->PresentIfChanged(m.display, true);
}

void SdlFrontend::Wait(Machine& m, int timeoutMs) {
  impl_->PresentIfChanged(m.display, false);
  if (!m.keyboard.Empty()) return;
  Uint64 wait = static_cast<Uint64>(std::max(timeoutMs, 1));
  if (BlinkShows(m.display)) {
    // Wake for the next blink phase so the cursor keeps blinking while idle.
    const Uint64 now = SDL_GetTicks64();
    wait = std::min(wait, kBlinkPhaseMs - now % kBlinkPhaseMs + 1);
  }
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) impl_->HandleEvent(m, e);
  impl_->PumpEvents(m);
  impl_->PresentIfChanged(m.display, false);
}

}  // namespace tess
