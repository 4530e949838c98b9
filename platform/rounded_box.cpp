// Rows of a rounded box. The bottom rows mirror the top ones and the right side
// mirrors the left, so every shape is symmetric. The insets shrink towards the
// middle row, so of a row's two neighbours the one nearer the edge bounds the fill.
#include "platform/rounded_box.h"

#include <algorithm>

namespace brenmoor {

RoundedBox::RoundedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::span<const std::int32_t> corner_insets)
    : left_(left), top_(top), right_(right), bottom_(bottom), corner_insets_(corner_insets) {}

ShapeRow RoundedBox::Row(std::int64_t y) const {
  const std::int64_t from_edge = std::min(y - top_, bottom_ - 1 - y);
  const std::int64_t inset = Inset(from_edge);
  if (from_edge == 0) return Outline(inset);
  return Filled(inset, std::max(inset + 1, Inset(from_edge - 1)));
}

std::int64_t RoundedBox::Inset(std::int64_t from_edge) const {
  return from_edge < std::int64_t(corner_insets_.size()) ? corner_insets_[std::size_t(from_edge)]
                                                          : 0;
}

ShapeRow RoundedBox::Outline(std::int64_t inset) const {
  const std::int64_t end = right_ - inset;
  return {left_ + inset, end, end, end};
}

// The outline closes over a fill narrower than a pixel.
ShapeRow RoundedBox::Filled(std::int64_t inset, std::int64_t fill_inset) const {
  if (2 * fill_inset >= right_ - left_) return Outline(inset);
  return {left_ + inset, left_ + fill_inset, right_ - fill_inset, right_ - inset};
}

}  // namespace brenmoor
