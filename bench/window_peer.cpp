// The least a window program on this system pays to show something: SDL's video
// started, a window of tessary's first size opened, one white band drawn on its
// surface and presented, then it waits for the end. startup_bench runs it beside
// tessary in the same conditions, as the floor of a window's start-up.
#include <SDL.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t stopped = 0;

void Stop(int) {
  stopped = 1;
}

}  // namespace

int main(int, char**) {
  std::signal(SIGTERM, Stop);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) return 1;
  const SDL_Rect band{0, 0, surface->w, 16};
  SDL_FillRect(surface, &band, SDL_MapRGB(surface->format, 255, 255, 255));
  SDL_UpdateWindowSurface(window);
  SDL_Event e;
  while (!stopped) {
    if (SDL_WaitEventTimeout(&e, 50) && e.type == SDL_QUIT) break;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
