// The window's buffers for the driver that shows it.
#include "backends/sdl/sdl_present_buffers.h"

#include <SDL_syswm.h>

#include "backends/sdl/sdl_present_surface.h"
#include "backends/sdl/wayland/wayland_buffers.h"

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
