// The page's copy of the image: R, G, B, A bytes, converted only where rows changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "backends/web/page_image.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor {
namespace {

// Draws on a Canvas, has a PageImage convert it, and checks both results of Update: the bytes the
// page then holds and the rectangle returned for them. The fixture's one canvas and one page carry
// their state through a whole test. Since the first Update converts the entire image, tests about
// later changes make that call beforehand and discard its result. The last test also calls
// NewColumnRecord after each Update and before the next drawing, and checks every pixel, not
// chosen ones.
std::array<std::uint8_t, 4> PageBytes(const PageImage& page, int x, int y) {
  // Rows follow each other without padding, four bytes to a pixel: (5, 7) starts at byte (7 * 561
  // + 5) * 4 = 15728.
  const std::uint8_t* pixel = page.bytes() + (std::size_t(y) * Canvas::WIDTH + x) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class PageImageUpdate : public ::testing::Test {
 protected:
  Canvas image;
  PageImage page;
};

TEST_F(PageImageUpdate, TheFirstUpdateConvertsEveryRowToOpaqueRgba) {
  image.Pixels(5, 7, Rgb(1, 2, 3));
  image.Pixels(560, 560, clNavy);
  image.Pixels(0, 0, clBlack);
  const Span band = page.Update(image);
  EXPECT_EQ(band.begin, 0);
  EXPECT_EQ(band.end, Canvas::HEIGHT);
  EXPECT_EQ(PageBytes(page, 5, 7), (std::array<std::uint8_t, 4>{1, 2, 3, 255}));
  EXPECT_EQ(PageBytes(page, 560, 560), (std::array<std::uint8_t, 4>{0, 0, 128, 255}));
  EXPECT_EQ(PageBytes(page, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
}

TEST_F(PageImageUpdate, AnUnchangedImageConvertsNothing) {
  page.Update(image);
  const Span band = page.Update(image);
  EXPECT_TRUE(band.empty());
}

// The rows are drawn at column 300; top is the first row expected back and bottom is one past the
// last.
struct ChangeCase {
  std::vector<int> rows;
  std::array<std::uint8_t, 3> rgb;
  int top;
  int bottom;
};

TEST_F(PageImageUpdate, OnlyTheBandOfChangedRowsIsConverted) {
  const ChangeCase cases[] = {
      {{10}, {200, 100, 50}, 10, 11}, {{20, 10}, {1, 2, 3}, 10, 21}, {{0}, {255, 0, 255}, 0, 1},
      {{560}, {0, 128, 0}, 560, 561}, {{0, 560}, {9, 8, 7}, 0, 561},
  };
  page.Update(image);
  for (const ChangeCase& change : cases) {
    const auto [r, g, b] = change.rgb;
    for (int row : change.rows) image.Pixels(300, row, Rgb(r, g, b));
    const Span band = page.Update(image);
    EXPECT_EQ(band.begin, change.top);
    EXPECT_EQ(band.end, change.bottom);
    for (int row : change.rows) {
      EXPECT_EQ(PageBytes(page, 300, row), (std::array<std::uint8_t, 4>{r, g, b, 255}))
          << "row " << row;
    }
  }
}

}  // namespace
}  // namespace brenmoor
