#include "platform/sdl/sdl_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/cga_render.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keymap.h"

namespace tess {

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 200;
constexpr double kRowsPerColumn = 2.4;  // 640 x 200 dots on a 4:3 tube
constexpr Uint64 kBlinkPhaseMs = 250;   // the text cursor blinks about 4 times a second
constexpr Uint64 kFrameMs = 16;         // busy drawing is shown at most this often
constexpr Uint64 kPumpMs = 4;           // host events are taken at most this often in Poll

[[noreturn]] void CannotOpen(const std::string& why = SDL_GetError()) {
  throw std::runtime_error("tessary: cannot open a window (" + why + "); run it with --headless");
}

int RowsPerDot(int k) {
  return static_cast<int>(std::lround(kRowsPerColumn * k));
}

// Owns SDL's video subsystem for the life of the front end.
struct SdlVideo {
  SdlVideo() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      const std::string why = SDL_GetError();
      SDL_Quit();
      CannotOpen(why);
    }
    // With no display SDL falls back to a window nobody can see; only take it when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && *requested)) {
      SDL_Quit();
      CannotOpen("no display");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The largest whole scale whose window fits comfortably on the desktop.
int InitialScale() {
  SDL_Rect usable{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  int k = 1;
  while (kPictureWidth * (k + 1) <= usable.w * 9 / 10 &&
         kPictureHeight * RowsPerDot(k + 1) <= usable.h * 9 / 10) {
    ++k;
  }
  return k;
}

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

PictureRect FitPicture(int windowWidth, int windowHeight) {
  for (int k = windowWidth / kPictureWidth; k >= 1; --k) {
    const int height = kPictureHeight * RowsPerDot(k);
    if (height <= windowHeight) {
      const int width = kPictureWidth * k;
      return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
    }
  }
  const double scale = std::min(windowWidth / 640.0, windowHeight / 480.0);
  const int width = static_cast<int>(640 * scale);
  const int height = static_cast<int>(480 * scale);
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

struct SdlFrontend::Impl {
  SdlVideo video;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  SdlAudio audio;
  FrameState shown;
  bool mustPresent = true;  // the window was exposed or resized
  Uint64 lastPresentMs = 0;
  Uint64 lastPumpMs = 0;

  Impl();
  void HandleEvent(Machine& m, const SDL_Event& e);
  void PumpEvents(Machine& m);
  void UpdateLockFlags(Machine& m);
  void PresentIfChanged(const Display& d, bool throttled);
  void Present(const Display& d, const FrameState& state);
  void ToggleFullScreen();
};

SdlFrontend::Impl::Impl() {
  const int k = InitialScale();
  window.reset(SDL_CreateWindow("tessary", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kPictureWidth * k, kPictureHeight * RowsPerDot(k),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) CannotOpen();
  renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) CannotOpen();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                  SDL_TEXTUREACCESS_STREAMING, kPictureWidth, kPictureHeight));
  if (!texture) CannotOpen();
  SDL_StartTextInput();
}

void SdlFrontend::Impl::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  mustPresent = true;
}

void SdlFrontend::Impl::HandleEvent(Machine& m, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      throw ProgramExit{0};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramExit{0};
      mustPresent = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      const Uint16 mod = e.key.keysym.mod;
      const bool numLock = mod & KMOD_NUM;
      if (key == SDLK_F11) {
        if (!e.key.repeat) ToggleFullScreen();
      } else if (!ArrivesAsText(key, mod, numLock)) {
        if (auto pc = PcKeyFromSdl(key, mod, numLock)) m.keyboard.Push(std::move(*pc));
      }
      break;
    }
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

void SdlFrontend::Impl::PumpEvents(Machine& m) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(m, e);
  UpdateLockFlags(m);
  lastPumpMs = SDL_GetTicks64();
}

void SdlFrontend::Impl::PresentIfChanged(const Display& d, bool throttled) {
  const FrameState state = StateOf(d);
  if (!mustPresent && state == shown) return;
  if (throttled && SDL_GetTicks64() - lastPresentMs < kFrameMs) return;
  Present(d, state);
}

void SdlFrontend::Impl::Present(const Display& d, const FrameState& state) {
  const RgbImage image = RenderScreen(d, state.blinkOn);
  SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(),
                    kPictureWidth * static_cast<int>(sizeof(std::uint32_t)));
  const std::uint32_t border = BorderColour(state.registers);
  SDL_SetRenderDrawColor(renderer.get(), border >> 16 & 0xFF, border >> 8 & 0xFF, border & 0xFF,
                         0xFF);
  SDL_RenderClear(renderer.get());
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer.get(), &w, &h);
  const PictureRect r = FitPicture(w, h);
  const SDL_Rect dest{r.x, r.y, r.width, r.height};
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dest);
  SDL_RenderPresent(renderer.get());
  shown = state;
  mustPresent = false;
  lastPresentMs = SDL_GetTicks64();
}

SdlFrontend::SdlFrontend() : impl_(std::make_unique<Impl>()) {}
SdlFrontend::~SdlFrontend() = default;

AudioSink& SdlFrontend::Audio() {
  return impl_->audio;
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
