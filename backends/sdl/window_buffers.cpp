// The window's buffers for the driver that shows it.
#include "backends/sdl/window_buffers.h"

#include <SDL_syswm.h>

#include "backends/sdl/wayland_buffers.h"
#include "backends/sdl/window_surface.h"

namespace brenmoor {

std::unique_ptr<WindowBuffers> MakeWindowBuffers(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_WAYLAND) {
    return std::make_unique<WaylandBuffers>(window, info.info.wl.display, info.info.wl.surface);
  }
  return std::make_unique<WindowSurface>(window);
}

}  // namespace brenmoor
