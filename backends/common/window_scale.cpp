// The desktop's whole factor and the window's side.
#include "backends/common/window_scale.h"

#include <algorithm>

#include "backends/common/image_placement.h"

namespace brenmoor {

int WholeScale(int dots, int dots_at_100) {
  return dots_at_100 > 0 ? std::max(1, dots / dots_at_100) : 1;
}

int WindowSide(int whole_scale, int room_width, int room_height) {
  return std::min(Canvas::WIDTH * whole_scale, PlaceImage(room_width, room_height).side);
}

}  // namespace brenmoor
