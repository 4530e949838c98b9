// The page's picture shrunk below the image's size: means of the R, G, B bytes under each pixel.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "backends/web/web_present.h"
#include "backends/web/web_present_shrink.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"
#include "tests/support/page_bytes.h"

namespace brenmoor {
namespace {

using testing::Pattern;
using testing::Rgba;

Rgba ShrunkBytes(const ShrunkPage& shrunk, int x, int y) {
  return testing::RgbaAt(shrunk.bytes(), shrunk.side(), x, y);
}

class ShrunkPageUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillWithPattern(image);
    page.Update(image);
  }

  Canvas image;
  PageImage page;
};

// At a third of the size, each shown pixel lies over a 3 x 3 block of whole
// pixels: its mean, half rounded up, in each channel.
TEST_F(ShrunkPageUpdate, AtAThirdEachPixelIsTheMeanOfItsBlock) {
  ShrunkPage shrunk(Canvas::WIDTH / 3);
  const Span rows = shrunk.Update(page, {0, Canvas::HEIGHT});
  EXPECT_EQ(rows.begin, 0);
  EXPECT_EQ(rows.end, Canvas::WIDTH / 3);
  int wrong = 0;
  for (int y = 0; y < shrunk.side(); ++y) {
    for (int x = 0; x < shrunk.side(); ++x) {
      int sums[3] = {};
      for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
          const Color color = Pattern(3 * x + dx, 3 * y + dy);
          sums[0] += RedOf(color);
          sums[1] += GreenOf(color);
          sums[2] += BlueOf(color);
        }
      }
      const Rgba mean = {std::uint8_t((sums[0] + 4) / 9),
                                                std::uint8_t((sums[1] + 4) / 9),
                                                std::uint8_t((sums[2] + 4) / 9), 255};
      if (ShrunkBytes(shrunk, x, y) != mean) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Image row 300 spans shown rows 171.1 to 171.7 of 320: a change to it is
// shrunk again there alone, and the picture is then as a whole new shrink.
TEST_F(ShrunkPageUpdate, AChangeIsShrunkAgainInTheRowsUnderItAlone) {
  ShrunkPage shrunk(320);
  shrunk.Update(page, {0, Canvas::HEIGHT});
  const Rgba above = ShrunkBytes(shrunk, 57, 170);
  image.Pixels(100, 300, clWhite);
  const Rect changed = page.Update(image);
  const Span rows = shrunk.Update(page, {changed.top, changed.bottom});
  EXPECT_EQ(rows.begin, 171);
  EXPECT_EQ(rows.end, 172);
  ShrunkPage whole(320);
  whole.Update(page, {0, Canvas::HEIGHT});
  EXPECT_NE(ShrunkBytes(shrunk, 57, 171), above);
  int wrong = 0;
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (ShrunkBytes(shrunk, x, y) != ShrunkBytes(whole, x, y)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace brenmoor
