// Plain geometry of the off-screen image: rectangles, points and text sizes in pixels.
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

struct TextSize {
  int cx = 0;
  int cy = 0;
};

}  // namespace brenmoor
