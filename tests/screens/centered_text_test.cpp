// Centred text: the box's place around the point for odd and even sizes.
#include "screens/centered_text.h"

#include <gtest/gtest.h>

namespace brenmoor {
namespace {

// An odd width splits evenly around x; an even one leaves the extra pixel on the left.
TEST(DrawCenteredTextTest, CentresTheBoxRoundingHalvesDown) {
  Canvas canvas;
  canvas.font = {clWhite, 12};
  bool odd_width = false;
  bool even_width = false;
  for (const char* text : {" 1 ", " 12 ", " Nivel 7 ", " Vidas 10 ", "W", "WW", "ii"}) {
    canvas.pen.color = clBlack;
    canvas.brush.color = clBlack;
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    canvas.brush.color = clNavy;
    TextSize extent = canvas.TextExtent(text);
    DrawCenteredText(canvas, 200, 100, text);
    int left = 200;
    while (canvas.Pixels(left - 1, 100) != clBlack) --left;
    int right = 200;
    while (canvas.Pixels(right + 1, 100) != clBlack) ++right;
    int top = 100;
    while (canvas.Pixels(left, top - 1) != clBlack) --top;
    int bottom = 100;
    while (canvas.Pixels(left, bottom + 1) != clBlack) ++bottom;
    ASSERT_EQ(right - left + 1, extent.cx) << text;
    ASSERT_EQ(bottom - top + 1, extent.cy) << text;
    EXPECT_EQ(200 - left, right - 200 + (extent.cx % 2 == 0 ? 1 : 0)) << text;
    EXPECT_EQ(100 - top, bottom - 100 + (extent.cy % 2 == 0 ? 1 : 0)) << text;
    (extent.cx % 2 ? odd_width : even_width) = true;
  }
  EXPECT_TRUE(odd_width && even_width);
}

}  // namespace
}  // namespace brenmoor
