// The web page's pictures in the tests: their R, G, B, A bytes, and a picture
// to fill an image with whose every colour differs from its neighbours' in each
// channel, so that a pixel taken from the wrong place shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor::testing {

using Rgba = std::array<std::uint8_t, 4>;

// Pixel (x, y) of a picture `width` pixels wide, 4 bytes a pixel.
inline Rgba RgbaAt(const std::uint8_t* bytes, int width, int x, int y) {
  const std::uint8_t* pixel = bytes + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

inline Rgba OpaqueBytes(Color color) {
  return {std::uint8_t(RedOf(color)), std::uint8_t(GreenOf(color)), std::uint8_t(BlueOf(color)),
          255};
}

inline Color Pattern(int x, int y) {
  return Rgb((x * 7 + y * 3) % 256, (x * y) % 256, (x + 2 * y) % 256);
}

inline void FillWithPattern(Canvas& image) {
  for (int y = 0; y < Canvas::HEIGHT; ++y) {
    for (int x = 0; x < Canvas::WIDTH; ++x) image.Pixels(x, y, Pattern(x, y));
  }
}

inline void ExpectRect(const Rect& rect, const Rect& expected) {
  EXPECT_EQ(rect.left, expected.left);
  EXPECT_EQ(rect.top, expected.top);
  EXPECT_EQ(rect.right, expected.right);
  EXPECT_EQ(rect.bottom, expected.bottom);
}

}  // namespace brenmoor::testing
