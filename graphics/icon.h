// The window icon: a green snake's head on black, drawn in code so that every
// backend and the installed PNGs share one picture.
#pragma once

#include <vector>

#include "graphics/color.h"

namespace brenmoor {

inline constexpr int kIconSize = 32;

// Row-major kIconSize * kIconSize pixels, 0x00RRGGBB.
std::vector<Color> IconPixels();

}  // namespace brenmoor
