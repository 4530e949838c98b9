// Presenting copies only the rows of the image that differ from the window's surface,
// enlarged by a whole factor and centred where the window is larger.
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/sdl_present_copy.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface MakeSurface(Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, Canvas::WIDTH, Canvas::HEIGHT, 32, format));
}

Color SurfacePixel(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

void ExpectSameImage(const Canvas& image, const SDL_Surface& surface) {
  for (int y = 0; y < Canvas::HEIGHT; ++y) {
    for (int x = 0; x < Canvas::WIDTH; ++x) {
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
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    CopyChangedRows(canvas, *surface);
  }

  Canvas canvas;
  Surface surface = MakeSurface(SDL_PIXELFORMAT_RGB888);
};

TEST_F(SurfaceUpdate, AnUnchangedImageCopiesNothing) {
  Span band = CopyChangedRows(canvas, *surface);
  EXPECT_TRUE(band.empty());
  ExpectSameImage(canvas, *surface);
}

struct BandCase {
  const char* name;
  Rect drawn;
  Span expected;
};

class ChangedBand : public SurfaceUpdate, public testing::WithParamInterface<BandCase> {};

TEST_P(ChangedBand, SpansTheRowsDrawnOn) {
  const BandCase& c = GetParam();
  canvas.pen.color = clYellow;
  canvas.brush.color = clYellow;
  canvas.Rectangle(c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom);
  Span band = CopyChangedRows(canvas, *surface);
  EXPECT_EQ(band.begin, c.expected.begin);
  EXPECT_EQ(band.end, c.expected.end);
  ExpectSameImage(canvas, *surface);
}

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
  Span band = CopyChangedRows(canvas, *surface);
  EXPECT_EQ(band.begin, 40);
  EXPECT_EQ(band.end, 301);
  ExpectSameImage(canvas, *surface);
}

// What was presented is trusted: only the rows drawn on since are compared.
TEST_F(SurfaceUpdate, RowsUnchangedSinceTheLastCopyAreNotLookedAt) {
  const std::uint64_t presented = canvas.changes();
  auto* untouched = static_cast<std::uint8_t*>(surface->pixels) + 50 * surface->pitch;
  reinterpret_cast<Uint32*>(untouched)[7] = clRed;
  canvas.Pixels(9, 300, clRed);
  Span band = CopyChangedRows(canvas, *surface, {}, presented);
  EXPECT_EQ(band.begin, 300);
  EXPECT_EQ(band.end, 301);
  EXPECT_EQ(SurfacePixel(*surface, 7, 50), clRed);
  EXPECT_EQ(SurfacePixel(*surface, 9, 300), clRed);
}

// Within a row drawn on, only the columns drawn on since the record started.
TEST_F(SurfaceUpdate, ColumnsNotDrawnOnSinceTheRecordAreNotLookedAt) {
  const std::uint64_t presented = canvas.changes();
  canvas.NewColumnRecord();
  auto* row = static_cast<std::uint8_t*>(surface->pixels) + 300 * surface->pitch;
  reinterpret_cast<Uint32*>(row)[7] = clRed;
  canvas.MoveTo(9, 299);
  canvas.LineTo(12, 302);
  Span band = CopyChangedRows(canvas, *surface, {}, presented);
  EXPECT_EQ(band.begin, 299);
  EXPECT_EQ(band.end, 302);
  EXPECT_EQ(SurfacePixel(*surface, 7, 300), clRed);
  EXPECT_EQ(SurfacePixel(*surface, 10, 300), canvas.Pixels(10, 300));
}

TEST_F(SurfaceUpdate, AnotherPixelLayoutGetsEveryRowConverted) {
  Surface swapped = MakeSurface(SDL_PIXELFORMAT_BGR888);
  ASSERT_NE(swapped, nullptr) << SDL_GetError();
  Span band = CopyChangedRows(canvas, *swapped);
  EXPECT_EQ(band.begin, 0);
  EXPECT_EQ(band.end, Canvas::HEIGHT);
  EXPECT_EQ(SurfacePixel(*swapped, 280, 280), Rgb(128, 0, 0));  // navy with red and blue swapped
  band = CopyChangedRows(canvas, *swapped);
  EXPECT_EQ(band.end - band.begin, Canvas::HEIGHT);
}

// A surface the size of a full screen, black, as the window fills it.
class ScaledUpdate : public testing::Test {
 protected:
  static constexpr Placement PLACE{1122, 79, 39};
  static constexpr Color BLACK = 0;

  void SetUp() override {
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    SDL_FillRect(screen.get(), nullptr, BLACK);
    canvas.pen.color = clBlack;
    canvas.brush.color = clNavy;
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    canvas.Pixels(0, 0, clRed);
    canvas.Pixels(560, 560, clYellow);
    canvas.Pixels(7, 300, clLime);
    CopyChangedRows(canvas, *screen, PLACE);
  }

  // Each image pixel is a 2 x 2 square of the screen, the rest is black.
  void ExpectEnlarged() {
    for (int y = 0; y < screen->h; ++y) {
      for (int x = 0; x < screen->w; ++x) {
        int image_x = x - PLACE.left, image_y = y - PLACE.top;
        bool inside = image_x >= 0 && image_y >= 0 && image_x < 2 * Canvas::WIDTH &&
                      image_y < 2 * Canvas::HEIGHT;
        Color expected = inside ? canvas.Pixels(image_x / 2, image_y / 2) : BLACK;
        ASSERT_EQ(SurfacePixel(*screen, x, y), expected) << "at " << x << "," << y;
      }
    }
  }

  Canvas canvas;
  Surface screen =
      Surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 1200, 32, SDL_PIXELFORMAT_RGB888));
};

TEST_F(ScaledUpdate, EachPixelBecomesASquareCentredOnBlack) {
  ExpectEnlarged();
  EXPECT_EQ(SurfacePixel(*screen, 79, 39), clRed);
  EXPECT_EQ(SurfacePixel(*screen, 80, 40), clRed);
  EXPECT_EQ(SurfacePixel(*screen, 81, 41), clNavy);
  EXPECT_EQ(SurfacePixel(*screen, 78, 39), BLACK);
  EXPECT_EQ(SurfacePixel(*screen, 1199, 1159), clYellow);
  EXPECT_EQ(SurfacePixel(*screen, 1200, 1160), clYellow);
  EXPECT_EQ(SurfacePixel(*screen, 1201, 1160), BLACK);
  EXPECT_EQ(SurfacePixel(*screen, 1200, 1161), BLACK);
}

TEST_F(ScaledUpdate, OnlyChangedRowsAreCopiedAndReported) {
  EXPECT_TRUE(CopyChangedRows(canvas, *screen, PLACE).empty());
  canvas.Pixels(560, 100, clFuchsia);
  canvas.Pixels(3, 102, clFuchsia);
  Span band = CopyChangedRows(canvas, *screen, PLACE);
  EXPECT_EQ(band.begin, 100);
  EXPECT_EQ(band.end, 103);
  SDL_Rect rect = SurfaceRect(band, PLACE);
  EXPECT_EQ(rect.x, 79);
  EXPECT_EQ(rect.y, 239);
  EXPECT_EQ(rect.w, 1122);
  EXPECT_EQ(rect.h, 6);
  ExpectEnlarged();
}

// Enlarged too, a row drawn on since the record started has only the columns
// drawn on compared and copied: the title's line crosses 500 rows a pixel or
// two each.
TEST_F(ScaledUpdate, OnlyTheColumnsDrawnOnAreCopiedEnlarged) {
  const std::uint64_t presented = canvas.changes();
  canvas.NewColumnRecord();
  SDL_Surface& surface = *screen;
  auto* row = static_cast<std::uint8_t*>(surface.pixels) + (PLACE.top + 2 * 300) * surface.pitch;
  reinterpret_cast<Uint32*>(row)[PLACE.left + 2 * 100] = clRed;
  canvas.MoveTo(9, 299);
  canvas.LineTo(12, 302);
  Span band = CopyChangedRows(canvas, surface, PLACE, presented);
  EXPECT_EQ(band.begin, 299);
  EXPECT_EQ(band.end, 302);
  EXPECT_EQ(SurfacePixel(surface, PLACE.left + 2 * 100, PLACE.top + 2 * 300), clRed);
  for (int y = PLACE.top + 2 * 299; y < PLACE.top + 2 * 302; ++y) {
    for (int x = PLACE.left + 2 * 9; x < PLACE.left + 2 * 12; ++x) {
      EXPECT_EQ(SurfacePixel(surface, x, y),
                canvas.Pixels((x - PLACE.left) / 2, (y - PLACE.top) / 2))
          << "at " << x << "," << y;
    }
  }
}

TEST(ScaledUpdateLayouts, ThreeBytePixelsEnlargedThreeTimes) {
  Canvas canvas;
  canvas.Pixels(1, 2, Rgb(10, 20, 30));
  Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 1700, 1700, 24, SDL_PIXELFORMAT_RGB24));
  ASSERT_NE(screen, nullptr) << SDL_GetError();
  Span band = CopyChangedRows(canvas, *screen, {3 * Canvas::WIDTH, 5, 4});
  EXPECT_EQ(band.end - band.begin, Canvas::HEIGHT);
  auto rgb_at = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(screen->pixels) + y * screen->pitch + x * 3;
    return Rgb(p[0], p[1], p[2]);
  };
  for (int y = 4 + 6; y < 4 + 9; ++y) {
    for (int x = 5 + 3; x < 5 + 6; ++x) EXPECT_EQ(rgb_at(x, y), Rgb(10, 20, 30)) << x << "," << y;
  }
  EXPECT_EQ(rgb_at(5 + 6, 4 + 6), canvas.Pixels(2, 2));
  EXPECT_EQ(rgb_at(5 + 3, 4 + 9), canvas.Pixels(1, 3));
}

}  // namespace
}  // namespace brenmoor
