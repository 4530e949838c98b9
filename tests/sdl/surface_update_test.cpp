// Presenting copies only the rows of the image that differ from the window's surface.
#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas.h"
#include "platform/sdl/surface_update.h"

namespace brenmoor {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface MakeSurface(Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32, format));
}

// For surfaces of 32 bits a pixel only. The pitch counts bytes and may include padding, so the row
// is found in bytes before the cast. The value is returned raw: it equals the canvas colour only
// when the surface has the RGB888 layout.
Color SurfacePixel(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

void ExpectSameImage(const Canvas& image, const SDL_Surface& surface) {
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      ASSERT_EQ(SurfacePixel(surface, x, y), image.Pixels(x, y)) << "at " << x << "," << y;
    }
  }
}

class SurfaceUpdate : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    canvas.pen.color = clBlack;
    canvas.brush.color = clNavy;
    canvas.Rectangle(0, 0, Canvas::kWidth, Canvas::kHeight);
    CopyChangedRows(canvas, *surface, 0);
  }

  Canvas canvas;
  Surface surface = MakeSurface(SDL_PIXELFORMAT_RGB888);
};

TEST_F(SurfaceUpdate, AnUnchangedImageCopiesNothing) {
  RowBand band = CopyChangedRows(canvas, *surface, 0);
  EXPECT_EQ(band.top, band.bottom);
  ExpectSameImage(canvas, *surface);
}

struct BandCase {
  const char* name;
  Rect drawn;
  RowBand expected;
};

class ChangedBand : public SurfaceUpdate, public testing::WithParamInterface<BandCase> {};

TEST_P(ChangedBand, SpansTheRowsDrawnOn) {
  const BandCase& c = GetParam();
  canvas.pen.color = clYellow;
  canvas.brush.color = clYellow;
  canvas.Rectangle(c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom);
  RowBand band = CopyChangedRows(canvas, *surface, 0);
  EXPECT_EQ(band.top, c.expected.top);
  EXPECT_EQ(band.bottom, c.expected.bottom);
  ExpectSameImage(canvas, *surface);
}

// Besides a band in the middle, the cases cover the first row, the last row (560) and the full
// height, where a bound off by one would show.
INSTANTIATE_TEST_SUITE_P(Shapes, ChangedBand,
                         testing::Values(BandCase{"Middle", {10, 100, 20, 111}, {100, 111}},
                                         BandCase{"TopRow", {200, 0, 300, 1}, {0, 1}},
                                         BandCase{"BottomRow", {0, 560, 1, 561}, {560, 561}},
                                         BandCase{"Whole", {0, 0, 561, 561}, {0, 561}}),
                         [](const testing::TestParamInfo<BandCase>& info) {
                           return info.param.name;
                         });

TEST_F(SurfaceUpdate, TwoChangesTakeTheRowsBetweenThem) {
  canvas.Pixels(5, 40, clRed);
  canvas.Pixels(500, 300, clRed);
  RowBand band = CopyChangedRows(canvas, *surface, 0);
  EXPECT_EQ(band.top, 40);
  EXPECT_EQ(band.bottom, 301);
  ExpectSameImage(canvas, *surface);
}

// What was presented is trusted: only the rows drawn on since are compared.
TEST_F(SurfaceUpdate, RowsUnchangedSinceTheLastCopyAreNotLookedAt) {
  const std::uint64_t presented = canvas.changes();
  auto* untouched = static_cast<std::uint8_t*>(surface->pixels) + 50 * surface->pitch;
  reinterpret_cast<Uint32*>(untouched)[7] = clRed;
  canvas.Pixels(9, 300, clRed);
  RowBand band = CopyChangedRows(canvas, *surface, presented);
  EXPECT_EQ(band.top, 300);
  EXPECT_EQ(band.bottom, 301);
  EXPECT_EQ(SurfacePixel(*surface, 7, 50), clRed);
  EXPECT_EQ(SurfacePixel(*surface, 9, 300), clRed);
}

TEST_F(SurfaceUpdate, AnotherPixelLayoutGetsEveryRowConverted) {
  Surface swapped = MakeSurface(SDL_PIXELFORMAT_BGR888);
  ASSERT_NE(swapped, nullptr) << SDL_GetError();
  RowBand band = CopyChangedRows(canvas, *swapped, 0);
  EXPECT_EQ(band.top, 0);
  EXPECT_EQ(band.bottom, Canvas::kHeight);
  EXPECT_EQ(SurfacePixel(*swapped, 280, 280), Rgb(128, 0, 0));  // navy with red and blue swapped
  band = CopyChangedRows(canvas, *swapped, 0);
  EXPECT_EQ(band.bottom - band.top, Canvas::kHeight);
}

}  // namespace
}  // namespace brenmoor
