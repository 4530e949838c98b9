// Scales the window icon to the sizes a desktop asks for, keeping its hard
// pixel edges.
#pragma once

#include <vector>

#include "graphics/color.h"

namespace brenmoor {

// Nearest-neighbour scaling of a square picture of `from` x `from` pixels to
// `to` x `to`; both sizes at least 1.
std::vector<Color> ScaleNearest(const std::vector<Color>& pixels, int from, int to);

}  // namespace brenmoor
