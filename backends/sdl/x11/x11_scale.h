// The desktop's scale on X, as the Windows build reads it: the Xft.dpi resource that desktops
// set for their scale, over 96.
#pragma once

#include <string_view>

struct _XDisplay;

namespace brenmoor {

// The Xft.dpi of the X resources as the X server holds them (the text of the
// RESOURCE_MANAGER property), a fraction dropped; 0 without one.
int XftDpi(std::string_view resources);

// 1 at 100-199 %, 2 at 200-299 %, and so on; 1 without the resource.
int X11WholeScale(_XDisplay* display);

}  // namespace brenmoor
