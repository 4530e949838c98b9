// The pixels of a rectangle whose corners are rounded by a quarter ellipse,
// row by row: what Rectangle, RoundRect and FrameRect paint.
#pragma once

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
             std::span<const std::int32_t> corner_insets);

  std::int64_t top() const { return top_; }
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

}  // namespace brenmoor
