// How far the rows of a rounded corner step in from the box's side: the quarter
// of a corner ellipse, traced like the midpoint circle algorithm.
#pragma once

#include <cstdint>
#include <vector>

namespace brenmoor {

// A corner ellipse is never more than this many pixels across or high, which
// keeps the corner maths within 64-bit integers.
inline constexpr int MAX_CORNER_ELLIPSE = 65535;

// The ellipse's semi-axis, in pixels between centres, along a box side of
// box_size pixels: an ellipse larger than the box is cut down to the box, and
// one of 2 pixels or less leaves the corners square.
std::int64_t CornerSemiaxis(int ellipse_size, std::int64_t box_size);

// The inset of each of the corner's b rows, counted from the box's edge, for
// semi-axes a and b as CornerSemiaxis gives them; the rows further in have none.
std::vector<std::int32_t> CornerInsets(std::int64_t a, std::int64_t b);

}  // namespace brenmoor
