// The page's copy of the image: R, G, B, A bytes, converted only where the image changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "backends/web/web_present.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"
#include "tests/support/page_bytes.h"

namespace brenmoor {
namespace {

using testing::ExpectRect;
using testing::OpaqueBytes;

testing::Rgba PageBytes(const PageImage& page, int x, int y) {
  return testing::RgbaAt(page.bytes(), Canvas::WIDTH, x, y);
}

bool IsEmpty(const Rect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

class PageImageUpdate : public ::testing::Test {
 protected:
  Canvas image;
  PageImage page;
};

TEST_F(PageImageUpdate, TheFirstUpdateConvertsEveryPixelToOpaqueRgba) {
  image.Pixels(5, 7, Rgb(1, 2, 3));
  image.Pixels(560, 560, clNavy);
  image.Pixels(0, 0, clBlack);
  ExpectRect(page.Update(image), {0, 0, Canvas::WIDTH, Canvas::HEIGHT});
  EXPECT_EQ(PageBytes(page, 5, 7), (testing::Rgba{1, 2, 3, 255}));
  EXPECT_EQ(PageBytes(page, 560, 560), (testing::Rgba{0, 0, 128, 255}));
  EXPECT_EQ(PageBytes(page, 0, 0), (testing::Rgba{0, 0, 0, 255}));
}

TEST_F(PageImageUpdate, AnUnchangedImageConvertsNothing) {
  page.Update(image);
  EXPECT_TRUE(IsEmpty(page.Update(image)));
}

struct ChangeCase {
  std::vector<int> rows;
  std::array<std::uint8_t, 3> rgb;
  int top;
  int bottom;
};

TEST_F(PageImageUpdate, OnlyTheRowsChangedAreConverted) {
  const ChangeCase cases[] = {
      {{10}, {200, 100, 50}, 10, 11}, {{20, 10}, {1, 2, 3}, 10, 21}, {{0}, {255, 0, 255}, 0, 1},
      {{560}, {0, 128, 0}, 560, 561}, {{0, 560}, {9, 8, 7}, 0, 561},
  };
  page.Update(image);
  for (const ChangeCase& change : cases) {
    const auto [r, g, b] = change.rgb;
    for (int row : change.rows) image.Pixels(300, row, Rgb(r, g, b));
    ExpectRect(page.Update(image), {300, change.top, 301, change.bottom});
    for (int row : change.rows) {
      EXPECT_EQ(PageBytes(page, 300, row), (testing::Rgba{r, g, b, 255}))
          << "row " << row;
    }
  }
}

struct Drawing {
  const char* what;
  std::function<void(Canvas&)> draw;
};

// Each drawing in turn, as frames are: drawn, updated, a new column record.
// After each, the page must hold the whole image, and the rectangle must be
// the bounds of the pixels that drawing changed, found by comparing every
// pixel with a copy from before it.
TEST_F(PageImageUpdate, HoldsTheImageAndPutsTheBoundsOfWhatChanged) {
  const Drawing drawings[] = {
      {"a pixel in the last column", [](Canvas& c) { c.Pixels(560, 200, clRed); }},
      {"a pixel in the first column of the last row", [](Canvas& c) { c.Pixels(0, 560, clLime); }},
      {"two pixels at both ends of a row",
       [](Canvas& c) {
         c.Pixels(0, 100, clYellow);
         c.Pixels(560, 100, clYellow);
       }},
      {"a line corner to corner",
       [](Canvas& c) {
         c.pen.color = clWhite;
         c.MoveTo(0, 0);
         c.LineTo(560, 560);
       }},
      {"the same line over itself",
       [](Canvas& c) {
         c.MoveTo(0, 0);
         c.LineTo(560, 560);
       }},
      {"a box against the right edge",
       [](Canvas& c) {
         c.brush.color = Rgb(0, 128, 128);
         c.pen.color = Rgb(0, 128, 128);
         c.Rectangle(540, 30, 561, 45);
       }},
      {"text on its box", [](Canvas& c) { c.TextOut(200, 300, "Brenmoor"); }},
      {"a pixel in its own colour", [](Canvas& c) { c.Pixels(560, 200, clRed); }},
      {"a line, then a pixel far to its left in the same rows",
       [](Canvas& c) {
         c.pen.color = clFuchsia;
         c.MoveTo(400, 10);
         c.LineTo(420, 60);
         c.Pixels(3, 30, clFuchsia);
       }},
  };
  page.Update(image);
  image.NewColumnRecord();
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.what);
    const std::vector<Color> before(image.data(), image.data() + Canvas::WIDTH * Canvas::HEIGHT);
    drawing.draw(image);
    Rect changed{Canvas::WIDTH, Canvas::HEIGHT, 0, 0};
    for (int y = 0; y < Canvas::HEIGHT; ++y) {
      for (int x = 0; x < Canvas::WIDTH; ++x) {
        if (before[std::size_t(y) * Canvas::WIDTH + x] == image.Pixels(x, y)) continue;
        changed = {std::min(changed.left, x), std::min(changed.top, y),
                   std::max(changed.right, x + 1), y + 1};
      }
    }
    const Rect rect = page.Update(image);
    image.NewColumnRecord();
    if (changed.right == 0) {
      EXPECT_TRUE(IsEmpty(rect));
    } else {
      ExpectRect(rect, changed);
    }
    int wrong = 0;
    for (int y = 0; y < Canvas::HEIGHT; ++y) {
      for (int x = 0; x < Canvas::WIDTH; ++x) {
        if (PageBytes(page, x, y) != OpaqueBytes(image.Pixels(x, y))) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace brenmoor
