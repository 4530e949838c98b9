// The desktop's scale as a whole factor, as the Windows build reads it: on X
// from the Xft.dpi resource that desktops set for their scale, over 96; on
// Wayland from the window's size in pixels over its size in SDL's units.
#pragma once

#include <SDL_video.h>

#include <string_view>

namespace brenmoor {

// The Xft.dpi of the X resources as the X server holds them (the text of the
// RESOURCE_MANAGER property), a fraction dropped; 0 without one.
int XftDpi(std::string_view resources);

// 1 at 100-199 %, 2 at 200-299 %, and so on; 1 where the driver tells nothing.
int DesktopWholeScale(SDL_Window* window);

}  // namespace brenmoor
