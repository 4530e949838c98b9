// The window icon: a green snake's head on black, drawn in code so that every
// backend and the installed PNGs share one picture.
#pragma once

#include <vector>

#include "graphics/color.h"

namespace brenmoor {

inline constexpr int ICON_SIZE = 32;

// Row-major ICON_SIZE * ICON_SIZE pixels, 0x00RRGGBB.
std::vector<Color> IconPixels();

}  // namespace brenmoor
