// The window icon: a green head framed by black.
#include <gtest/gtest.h>

#include "graphics/icon.h"

namespace brenmoor {
namespace {

// Reads the icon as ICON_SIZE rows of ICON_SIZE pixels, requires black in its four corners and
// wants over a third of the pixels green, meaning a green part above twice red and blue together.
TEST(Icon, IsAGreenPictureOnBlack) {
  std::vector<Color> pixels = IconPixels();
  ASSERT_EQ(pixels.size(), std::size_t(ICON_SIZE * ICON_SIZE));
  auto at = [&](int x, int y) { return pixels[std::size_t(y * ICON_SIZE + x)]; };
  for (int corner : {0, ICON_SIZE - 1}) {
    EXPECT_EQ(at(0, corner), clBlack);
    EXPECT_EQ(at(ICON_SIZE - 1, corner), clBlack);
  }
  int green = 0;
  for (Color pixel : pixels) {
    if (GreenOf(pixel) > 2 * (RedOf(pixel) + BlueOf(pixel))) ++green;
  }
  EXPECT_GT(green, ICON_SIZE * ICON_SIZE / 3);
}

}  // namespace
}  // namespace brenmoor
