// Pixel checks shared by the drawing tests: text compared against the canvas's
// own rendering of it, and colours printed readably in failures.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "graphics/canvas.h"

namespace brenmoor::testing {

inline std::string ColorName(Color color) {
  char text[32];
  std::snprintf(text, sizeof text, "RGB(%d, %d, %d)", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

inline ::testing::AssertionResult PixelIs(const Canvas& canvas, int x, int y, Color expected) {
  Color actual = canvas.Pixels(x, y);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                       << ColorName(actual) << ", expected " << ColorName(expected);
}

struct TextStyle {
  int size;
  Color ink;
  Color box;
};

// Whether the canvas shows the text centred on (x, y) pixel for pixel as the canvas
// writes it in that style, box included, and the text has visible letters.
inline ::testing::AssertionResult ShowsText(const Canvas& actual, int x, int y,
                                            const TextStyle& style, std::string_view text) {
  Canvas reference;
  reference.font.size = style.size;
  reference.font.color = style.ink;
  reference.brush.color = style.box;
  TextSize extent = reference.TextExtent(text);
  if (extent.cx <= 0 || extent.cy <= 0) {
    return ::testing::AssertionFailure() << "no extent for \"" << text << "\"";
  }
  int left = x - extent.cx / 2;
  int top = y - extent.cy / 2;
  reference.TextOut(left, top, text);
  int ink_pixels = 0;
  for (int py = top; py < top + extent.cy; ++py) {
    for (int px = left; px < left + extent.cx; ++px) {
      if (actual.Pixels(px, py) != reference.Pixels(px, py)) {
        return ::testing::AssertionFailure()
               << "\"" << text << "\" differs at (" << px << ", " << py
               << "): " << ColorName(actual.Pixels(px, py)) << " instead of "
               << ColorName(reference.Pixels(px, py));
      }
      if (reference.Pixels(px, py) != style.box) ++ink_pixels;
    }
  }
  if (ink_pixels == 0) return ::testing::AssertionFailure() << "\"" << text << "\" shows no ink";
  return ::testing::AssertionSuccess();
}

}  // namespace brenmoor::testing
