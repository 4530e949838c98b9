// The page's picture enlarged to a whole multiple of the image: each pixel a square of its bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "backends/web/web_present.h"
#include "backends/web/web_present_enlarge.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor {
namespace {

std::array<std::uint8_t, 4> EnlargedBytes(const EnlargedPage& enlarged, int x, int y) {
  const std::uint8_t* pixel =
      enlarged.bytes() + (std::size_t(y) * std::size_t(enlarged.side()) + x) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Every colour differs from its neighbours in each channel.
Color Pattern(int x, int y) { return Rgb((x * 7 + y * 3) % 256, (x * y) % 256, (x + 2 * y) % 256); }

std::array<std::uint8_t, 4> OpaqueBytes(Color color) {
  return {std::uint8_t(RedOf(color)), std::uint8_t(GreenOf(color)), std::uint8_t(BlueOf(color)),
          255};
}

class EnlargedPageUpdate : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    for (int y = 0; y < Canvas::HEIGHT; ++y) {
      for (int x = 0; x < Canvas::WIDTH; ++x) image.Pixels(x, y, Pattern(x, y));
    }
    page.Update(image);
  }

  Canvas image;
  PageImage page;
};

// Canvas pixel (x, y) lies in image pixel (x / k, y / k), rounded down.
TEST_P(EnlargedPageUpdate, EachCanvasPixelHasTheColourOfTheImagePixelItLiesIn) {
  const int k = GetParam();
  EnlargedPage enlarged(k);
  ASSERT_EQ(enlarged.side(), Canvas::WIDTH * k);
  const Rect shown = enlarged.Update(page, {0, 0, Canvas::WIDTH, Canvas::HEIGHT});
  EXPECT_EQ(shown.right, Canvas::WIDTH * k);
  EXPECT_EQ(shown.bottom, Canvas::HEIGHT * k);
  int wrong = 0;
  for (int y = 0; y < enlarged.side(); ++y) {
    for (int x = 0; x < enlarged.side(); ++x) {
      if (EnlargedBytes(enlarged, x, y) != OpaqueBytes(Pattern(x / k, y / k))) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Image pixels (100, 300) to (102, 301) changed: the canvas's k-times rectangle
// over them is written, and nothing beside it.
TEST_P(EnlargedPageUpdate, AChangeIsEnlargedUnderItAlone) {
  const int k = GetParam();
  EnlargedPage enlarged(k);
  const Rect changed{100, 300, 103, 302};
  const Rect shown = enlarged.Update(page, changed);
  EXPECT_EQ(shown.left, 100 * k);
  EXPECT_EQ(shown.top, 300 * k);
  EXPECT_EQ(shown.right, 103 * k);
  EXPECT_EQ(shown.bottom, 302 * k);
  const std::array<std::uint8_t, 4> untouched = {0, 0, 0, 0};
  int wrong = 0;
  for (int y = 299 * k; y < 303 * k; ++y) {
    for (int x = 99 * k; x < 104 * k; ++x) {
      const bool inside = x >= 100 * k && x < 103 * k && y >= 300 * k && y < 302 * k;
      const auto expected = inside ? OpaqueBytes(Pattern(x / k, y / k)) : untouched;
      if (EnlargedBytes(enlarged, x, y) != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// 2 on a phone, 3 and 4 on the largest screens.
INSTANTIATE_TEST_SUITE_P(Factors, EnlargedPageUpdate, ::testing::Values(2, 3, 4));

}  // namespace
}  // namespace brenmoor
