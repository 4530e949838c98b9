// The page's picture enlarged to a whole multiple of the image: each pixel a square of its bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "backends/web/web_present.h"
#include "backends/web/web_present_enlarge.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"
#include "tests/support/page_bytes.h"

namespace brenmoor {
namespace {

using testing::OpaqueBytes;
using testing::Pattern;
using testing::Rgba;

Rgba EnlargedBytes(const EnlargedPage& enlarged, int x, int y) {
  return testing::RgbaAt(enlarged.bytes(), enlarged.side(), x, y);
}

class EnlargedPageUpdate : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    testing::FillWithPattern(image);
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
  testing::ExpectRect(enlarged.Update(page, {0, 0, Canvas::WIDTH, Canvas::HEIGHT}),
                      {0, 0, Canvas::WIDTH * k, Canvas::HEIGHT * k});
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
  testing::ExpectRect(enlarged.Update(page, changed), {100 * k, 300 * k, 103 * k, 302 * k});
  const Rgba untouched = {0, 0, 0, 0};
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
