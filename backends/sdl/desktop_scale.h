// A desktop scaled to 200 % or more gets a window enlarged to match, as the
// Windows build does: by the whole factor Xft.dpi / 96, the X resource that
// desktops set for their scale. Below 192 dpi the window stays 561 x 561.
#pragma once

#include <SDL_video.h>

#include <string_view>

namespace brenmoor {

// The whole factor for the X resources as the X server holds them (the text
// of the RESOURCE_MANAGER property): 1 without an Xft.dpi of 192 or more.
int ScaleForXftDpi(std::string_view resources);

// Enlarges the still hidden window by its display's factor, centred again;
// does nothing at factor 1 or when SDL does not show it through X11.
void ApplyDesktopScale(SDL_Window* window);

}  // namespace brenmoor
