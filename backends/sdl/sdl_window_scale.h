// The desktop's scale as a whole factor, as the Windows build reads it: on X
// from the Xft.dpi resource that desktops set for their scale, over 96; on
// Wayland from the window's size in pixels over its size in SDL's units.
#pragma once

#include <SDL_video.h>

namespace brenmoor {

// 1 at 100-199 %, 2 at 200-299 %, and so on; 1 where the driver tells nothing.
int DesktopWholeScale(SDL_Window* window);

}  // namespace brenmoor
