// The picture's side and offset on a window of any size.
#include "backends/common/image_placement.h"

#include <algorithm>

namespace brenmoor {

Placement PlaceImage(int window_width, int window_height) {
  const int room = std::max(1, std::min(window_width, window_height));
  const int side = room < Canvas::WIDTH ? room : room / Canvas::WIDTH * Canvas::WIDTH;
  return {side, std::max(0, (window_width - side) / 2), std::max(0, (window_height - side) / 2)};
}

}  // namespace brenmoor
