// The window the picture is shown in, drawn in software on the window's own surface:
// a 640 x 200 picture gains nothing from a GPU, and a software OpenGL costs far more
// memory and time than it saves.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/cga_render.h"
#include "platform/picture_scale.h"
#include "platform/sdl/sdl_frontend.h"

namespace tess {

// Throws the one-line message of a window that cannot be opened.
[[noreturn]] void CannotOpenWindow(const std::string& why);

class PictureWindow {
 public:
  // Throws through CannotOpenWindow when the window cannot be made.
  explicit PictureWindow(const WindowOptions& options);
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  // Draws what changed since the last call, letterboxed in the border colour.
  void Show(const RgbImage& picture, std::uint32_t border);
  // The window was uncovered: put the last frame on screen again.
  void Exposed() { reshow_ = true; }
  // The window changed size: lay the picture out afresh at the next Show.
  void Resized() { surface_ = nullptr; }
  bool NeedsShow() const { return reshow_ || surface_ == nullptr; }
  void ToggleFullScreen();
  // The host pointer is hidden over the picture and shown over the border.
  void PointerAt(int x, int y);
  void SetTitle(const std::string& title);

 private:
  bool Prepare();
  void PointerStaysPut();
  void LeaveRoomAround();
  void FillBorder(std::uint32_t border);
  void Update(int firstRow, int endRow);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's; owned by SDL
  SDL_Surface* shadow_ = nullptr;   // ours, when the window's pixels are not 32-bit XRGB
  PictureShape shape_;
  PictureRect layout_;
  PictureScaler scaler_;
  std::uint32_t border_ = 0;
  bool borderDrawn_ = false;
  bool reshow_ = true;
  bool pointerShown_ = true;
  std::string title_;
};

}  // namespace tess
