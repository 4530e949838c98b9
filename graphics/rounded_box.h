// The pixels of a rectangle whose corners are rounded by a quarter ellipse,
// row by row: what Rectangle, RoundRect and FrameRect paint. The bottom rows
// mirror the top ones and the right side mirrors the left, so every shape is
// symmetric.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace brenmoor {

// One row of a shape as column bounds: the outline covers [begin, fill_begin)
// and [fill_end, end), the fill [fill_begin, fill_end) between them.
struct ShapeRow {
  std::int64_t begin = 0;
  std::int64_t fill_begin = 0;
  std::int64_t fill_end = 0;
  std::int64_t end = 0;
};

class RoundedBox {
 public:
  // Covers x in [left, right) and y in [top, bottom); right >= left and
  // bottom >= top. corner_insets, counted from the top or bottom edge, must
  // outlive the box; the rows further in are not inset.
  RoundedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             std::span<const std::int32_t> corner_insets)
      : left_(left), top_(top), right_(right), bottom_(bottom), corner_insets_(corner_insets) {}

  std::int64_t left() const { return left_; }
  std::int64_t top() const { return top_; }
  std::int64_t right() const { return right_; }
  std::int64_t bottom() const { return bottom_; }
  // This many rows at the top and at the bottom differ from the middle ones.
  std::int64_t edge_rows() const { return std::int64_t(corner_insets_.size()) + 1; }

  // y in [top, bottom). The fill is the pixels whose four neighbours all lie in the shape.
  ShapeRow Row(std::int64_t y) const;
  // Every row at least edge_rows from the top and bottom edges.
  ShapeRow MiddleRow() const { return Filled(0, 1); }

 private:
  std::int64_t Inset(std::int64_t from_edge) const;
  ShapeRow Outline(std::int64_t inset) const;
  ShapeRow Filled(std::int64_t inset, std::int64_t fill_inset) const;

  std::int64_t left_;
  std::int64_t top_;
  std::int64_t right_;
  std::int64_t bottom_;
  std::span<const std::int32_t> corner_insets_;
};

// Defined here so that the painting loops can inline them.

// The insets shrink towards the middle row, so of a row's two neighbours the
// one nearer the edge bounds the fill.
inline ShapeRow RoundedBox::Row(std::int64_t y) const {
  const std::int64_t from_edge = std::min(y - top_, bottom_ - 1 - y);
  const std::int64_t inset = Inset(from_edge);
  if (from_edge == 0) return Outline(inset);
  return Filled(inset, std::max(inset + 1, Inset(from_edge - 1)));
}

inline std::int64_t RoundedBox::Inset(std::int64_t from_edge) const {
  return from_edge < std::int64_t(corner_insets_.size()) ? corner_insets_[std::size_t(from_edge)]
                                                         : 0;
}

inline ShapeRow RoundedBox::Outline(std::int64_t inset) const {
  const std::int64_t end = right_ - inset;
  return {left_ + inset, end, end, end};
}

// The outline closes over a fill narrower than a pixel.
inline ShapeRow RoundedBox::Filled(std::int64_t inset, std::int64_t fill_inset) const {
  if (2 * fill_inset >= right_ - left_) return Outline(inset);
  return {left_ + inset, left_ + fill_inset, right_ - fill_inset, right_ - inset};
}

}  // namespace brenmoor
