#include "platform/sdl/sdl_picture_window.h"

#include <stdexcept>

namespace tess {

namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

bool IsXrgb(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_RGB888 ||
         s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

void CannotOpenWindow(const std::string& why) {
  throw std::runtime_error("tessary: cannot open a window (" + why + "); run it with --headless");
}

PictureWindow::PictureWindow(const WindowOptions& options) : shape_(options.shape) {
  SDL_Rect desktop{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &desktop);
  PictureRect size = FirstWindowSize(desktop.w, desktop.h, shape_);
  if (options.width > 0 && options.height > 0) size = {0, 0, options.width, options.height};
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (options.fullScreen) {
    // Made at the display's size and corner, so that a desktop with no window
    // manager shows it whole too.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Rect display{0, 0, size.width, size.height};
    SDL_GetDisplayBounds(0, &display);
    size = {0, 0, display.w, display.h};
    x = display.x;
    y = display.y;
  }
  window_ = SDL_CreateWindow("tessary", x, y, size.width, size.height, flags);
  if (!window_) CannotOpenWindow(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
}

PictureWindow::~PictureWindow() {
  if (shadow_) SDL_FreeSurface(shadow_);
  SDL_DestroyWindow(window_);
}

void PictureWindow::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full) LeaveRoomAround();
  Resized();
}

// A window that started in full screen has the display's size: leaving full
// screen gives it the size a window would have had.
void PictureWindow::LeaveRoomAround() {
  SDL_Rect desktop{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w < desktop.w && h < desktop.h) return;
  const PictureRect size = FirstWindowSize(desktop.w, desktop.h, shape_);
  SDL_SetWindowSize(window_, size.width, size.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void PictureWindow::PointerAt(int x, int y) {
  const bool over = x >= layout_.x && x < layout_.x + layout_.width && y >= layout_.y &&
                    y < layout_.y + layout_.height;
  if (over == !pointerShown_) return;
  pointerShown_ = !over;
  SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
}

void PictureWindow::SetTitle(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title.c_str());
}

// Takes the window's surface after a resize and lays the picture out on it.
bool PictureWindow::Prepare() {
  if (surface_) return true;
  surface_ = SDL_GetWindowSurface(window_);
  if (!surface_) return false;
  if (shadow_) SDL_FreeSurface(shadow_);
  shadow_ = nullptr;
  if (!IsXrgb(surface_)) {
    shadow_ =
        SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!shadow_) return false;
  }
  layout_ = FitPicture(surface_->w, surface_->h, shape_);
  scaler_.SetSize(layout_.width, layout_.height);
  borderDrawn_ = false;
  reshow_ = true;
  PointerStaysPut();
  return true;
}

// A window that opens under a resting pointer, or a picture that moves under it,
// gets no pointer motion: the pointer is hidden or shown where it already is.
void PictureWindow::PointerStaysPut() {
  if (SDL_GetMouseFocus() != window_) return;
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  PointerAt(x, y);
}

void PictureWindow::FillBorder(std::uint32_t border) {
  SDL_Surface* target = shadow_ ? shadow_ : surface_;
  const Uint32 colour =
      SDL_MapRGB(target->format, border >> 16 & 0xFF, border >> 8 & 0xFF, border & 0xFF);
  const PictureRect& p = layout_;
  const SDL_Rect bands[4] = {
      {0, 0, target->w, p.y},
      {0, p.y + p.height, target->w, target->h - p.y - p.height},
      {0, p.y, p.x, p.height},
      {p.x + p.width, p.y, target->w - p.x - p.width, p.height},
  };
  SDL_FillRects(target, bands, 4, colour);
  border_ = border;
  borderDrawn_ = true;
  reshow_ = true;
}

void PictureWindow::Show(const RgbImage& picture, std::uint32_t border) {
  if (!Prepare()) return;
  if (!borderDrawn_ || border != border_) FillBorder(border);
  SDL_Surface* target = shadow_ ? shadow_ : surface_;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const int pitch = target->pitch / 4;
  auto* origin = static_cast<std::uint32_t*>(target->pixels) + layout_.y * pitch + layout_.x;
  const PictureScaler::Rows rows = scaler_.Scale(picture, origin, pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  Update(rows.first, rows.end);
}

// Puts the rows drawn (or the whole window, when uncovered) on screen.
void PictureWindow::Update(int firstRow, int endRow) {
  SDL_Rect rect{layout_.x, layout_.y + firstRow, layout_.width, endRow - firstRow};
  if (reshow_) rect = {0, 0, surface_->w, surface_->h};
  if (rect.h <= 0) return;
  if (shadow_) SDL_BlitSurface(shadow_, &rect, surface_, &rect);
  if (reshow_) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }
  reshow_ = false;
}

}  // namespace tess
