// The whole factor and the offset of the image on a window of any size.
#include "backends/common/image_placement.h"

#include <algorithm>

#include "graphics/canvas.h"

namespace brenmoor {

Placement PlaceImage(int window_width, int window_height) {
  int factor = std::max(1, std::min(window_width / Canvas::WIDTH, window_height / Canvas::HEIGHT));
  return {factor, std::max(0, (window_width - Canvas::WIDTH * factor) / 2),
          std::max(0, (window_height - Canvas::HEIGHT * factor) / 2)};
}

}  // namespace brenmoor
