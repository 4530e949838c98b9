// The window surface SDL keeps for the window, anew after each change of size.
#include "backends/sdl/sdl_present_surface.h"

namespace brenmoor {

DrawBuffer* WindowSurface::Next() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return nullptr;
  if (surface != buffer_.surface) buffer_ = {surface, false, 0, {}};
  return &buffer_;
}

void WindowSurface::Show(const SDL_Rect& changed) {
  SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
}

}  // namespace brenmoor
