// The desktop's whole factor, read from the X resources or from SDL's sizes.
#include "backends/sdl/sdl_window_scale.h"

#include <SDL_syswm.h>

#include "backends/common/window_scale.h"
#include "backends/sdl/x11/x11_scale.h"

namespace brenmoor {

// SDL 2.26 tells Wayland's scale only through the window's pixels: at 150 %
// a window 561 units wide is 842 pixels.
int DesktopWholeScale(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return 1;
  if (info.subsystem == SDL_SYSWM_X11) return X11WholeScale(info.info.x11.display);
  int units = 0, pixels = 0;
  SDL_GetWindowSize(window, &units, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  return WholeScale(pixels, units);
}

}  // namespace brenmoor
