// Corner shape: the quarter of a w x h ellipse traced like the midpoint circle
// algorithm. The ellipse's semi-axes are a = (w - 1) / 2 and b = (h - 1) / 2
// between pixel centres, and a pixel dx, dy from its centre is inside when
//   (dx / a)^2 + (dy / b)^2 < 1 + (1 / a + 1 / b) / 2,
// which for a circle is the midpoint rule dx^2 + dy^2 < r^2 + r. A 9 x 9 corner
// thus steps in by 3, 1, 1, 0 pixels over its top rows. The bottom rows mirror
// the top ones and the right side mirrors the left, so every shape is symmetric.
#include "platform/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace brenmoor {

namespace {

// Wide enough for the squared products of 32-bit coordinates.
using Wide = __int128;

std::int64_t Semiaxis(int ellipse_size, std::int64_t box_size) {
  return (std::clamp<std::int64_t>(ellipse_size, 0, box_size) - 1) / 2;
}

}  // namespace

RoundedBox::RoundedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       int ellipse_w, int ellipse_h)
    : left_(left),
      top_(top),
      right_(right),
      bottom_(bottom),
      a_(Semiaxis(ellipse_w, right - left)),
      b_(Semiaxis(ellipse_h, bottom - top)) {}

// The row's inset is a - dx for the largest dx that the inside rule admits;
// a floating-point root finds it and exact integers settle the last pixel.
std::int64_t RoundedBox::Inset(std::int64_t from_edge) const {
  if (from_edge >= b_) return 0;
  const Wide a = a_, b = b_, dy = b_ - from_edge;
  const Wide room = 2 * a * a * b * b + a * b * (a + b) - 2 * a * a * dy * dy;
  const auto fits = [&](Wide dx) { return 2 * b * b * dx * dx < room; };
  Wide dx = std::min<Wide>(a, Wide(std::sqrt(double(room) / double(2 * b * b))));
  while (dx > 0 && !fits(dx)) --dx;
  while (dx < a && fits(dx + 1)) ++dx;
  return std::int64_t(a - dx);
}

Span RoundedBox::Row(std::int64_t y) const {
  if (y < top_ || y >= bottom_) return {};
  const std::int64_t inset = Inset(std::min(y - top_, bottom_ - 1 - y));
  return {left_ + inset, right_ - 1 - inset};
}

Span Inside(const Span& row, const Span& above, const Span& below) {
  if (row.Empty() || above.Empty() || below.Empty()) return {};
  return {std::max({row.first + 1, above.first, below.first}),
          std::min({row.last - 1, above.last, below.last})};
}

}  // namespace brenmoor
