// The desktop's whole factor and the window's side.
#include "backends/common/window_scale.h"

#include <algorithm>

#include "backends/common/image_placement.h"

namespace brenmoor {

int WholeScale(int dots, int dots_at_100) {
  return dots_at_100 > 0 ? std::max(1, dots / dots_at_100) : 1;
}

// The room's side bounds the factor before it multiplies: a desktop may claim
// any dpi, and 561 times a factor past 3.8 million is more than an int holds.
int WindowSide(int whole_scale, int room_width, int room_height) {
  const int room_side = PlaceImage(room_width, room_height).side;
  if (room_side < Canvas::WIDTH) return room_side;
  return Canvas::WIDTH * std::min(whole_scale, room_side / Canvas::WIDTH);
}

}  // namespace brenmoor
