// Plain geometry of the off-screen image in pixels: rectangles, points, spans of rows or
// columns, text sizes.
#pragma once

#include <cstdint>

namespace brenmoor {

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

// Indices [begin, end) along one axis: rows of the image, or columns of a row.
struct Span {
  int begin = 0;
  int end = 0;

  constexpr bool empty() const { return begin >= end; }
};

struct TextSize {
  int cx = 0;
  int cy = 0;
};

}  // namespace brenmoor
