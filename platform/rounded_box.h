// The pixels of a rectangle whose corners are rounded by a quarter ellipse,
// row by row: what Rectangle, RoundRect and FrameRect paint.
#pragma once

#include <cstdint>

namespace brenmoor {

// Inclusive run of pixels on one row; empty when first > last.
struct Span {
  std::int64_t first = 0;
  std::int64_t last = -1;

  bool Empty() const { return first > last; }
};

class RoundedBox {
 public:
  // Covers x in [left, right) and y in [top, bottom); right >= left and
  // bottom >= top. A corner ellipse of 2 pixels or less leaves the corners
  // square; one larger than the box is cut down to the box, making an ellipse.
  RoundedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             int ellipse_w, int ellipse_h);

  std::int64_t top() const { return top_; }
  std::int64_t bottom() const { return bottom_; }

  // The whole row, outline included.
  Span Row(std::int64_t y) const;

 private:
  std::int64_t Inset(std::int64_t from_edge) const;

  std::int64_t left_;
  std::int64_t top_;
  std::int64_t right_;
  std::int64_t bottom_;
  std::int64_t a_;  // corner ellipse's semi-axes, in pixels between centres
  std::int64_t b_;
};

// The part of a row that the outline leaves for the fill: the pixels whose four
// neighbours all lie in the shape, given the rows above and below it.
Span Inside(const Span& row, const Span& above, const Span& below);

}  // namespace brenmoor
