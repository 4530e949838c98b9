// The ellipse's semi-axes are a = (w - 1) / 2 and b = (h - 1) / 2 between pixel
// centres, and a pixel dx, dy from its centre is inside when
//   (dx / a)^2 + (dy / b)^2 < 1 + (1 / a + 1 / b) / 2,
// which for a circle is the midpoint rule dx^2 + dy^2 < r^2 + r. A 9 x 9 corner
// thus steps in by 3, 1, 1, 0 pixels over its top rows.
#include "graphics/corner_insets.h"

#include <algorithm>

namespace brenmoor {

std::int64_t CornerSemiaxis(int ellipse_size, std::int64_t box_size) {
  const std::int64_t limit = std::min<std::int64_t>(box_size, MAX_CORNER_ELLIPSE);
  return (std::clamp<std::int64_t>(ellipse_size, 0, limit) - 1) / 2;
}

// Row by row from the edge, dy falls from b and the widest dx the inside rule
// admits only grows, so one walk finds every row's dx. With both semi-axes
// below 2^15 every product stays below 2^62.
std::vector<std::int32_t> CornerInsets(std::int64_t a, std::int64_t b) {
  const std::int64_t room = 2 * a * a * b * b + a * b * (a + b);
  const auto fits = [&](std::int64_t dx, std::int64_t dy) {
    return 2 * b * b * dx * dx + 2 * a * a * dy * dy < room;
  };
  std::vector<std::int32_t> insets;
  insets.reserve(std::size_t(std::max<std::int64_t>(b, 0)));
  std::int64_t dx = 0;
  for (std::int64_t dy = b; dy > 0; --dy) {
    while (dx < a && fits(dx + 1, dy)) ++dx;
    insets.push_back(std::int32_t(a - dx));
  }
  return insets;
}

}  // namespace brenmoor
