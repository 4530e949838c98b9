// The present into the window's buffers: the image enlarged by the largest
// whole factor and centred on black in buffers the window's size in pixels,
// only what changed sent on, and the whole picture again on a repaint. With
// buffers that alternate, as on Wayland, each buffer shown holds the image and
// the rectangle shown covers all that differs from the picture shown before.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "backends/sdl/sdl_present.h"
#include "graphics/canvas.h"

namespace brenmoor {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Color SurfacePixel(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

// Buffers in memory, handed out in turn: one that is always the shown one, or
// several that take turns. A buffer's start is a colour no present draws.
class FakeBuffers final : public WindowBuffers {
 public:
  FakeBuffers(int count, int width, int height) {
    for (int i = 0; i < count; ++i) {
      surfaces_.emplace_back(
          SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
      SDL_FillRect(surfaces_.back().get(), nullptr, clFuchsia);
      buffers_.push_back({surfaces_.back().get(), false, 0, {}});
    }
  }

  DrawBuffer* Next() override { return &buffers_[next_]; }
  void Show(const SDL_Rect& changed) override {
    shown.push_back(changed);
    shown_surface = buffers_[next_].surface;
    next_ = (next_ + 1) % buffers_.size();
  }
  bool DrawsOnShownPicture() const override { return buffers_.size() == 1; }

  std::vector<SDL_Rect> shown;
  SDL_Surface* shown_surface = nullptr;

 private:
  std::vector<Surface> surfaces_;
  std::vector<DrawBuffer> buffers_;
  std::size_t next_ = 0;
};

void ExpectPicture(const Canvas& image, const SDL_Surface& surface, Placement place) {
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const int image_x = (x - place.left), image_y = (y - place.top);
      const bool inside = image_x >= 0 && image_y >= 0 &&
                          image_x < Canvas::WIDTH * place.factor() &&
                          image_y < Canvas::HEIGHT * place.factor();
      const Color expected =
          inside ? image.Pixels(image_x / place.factor(), image_y / place.factor()) : clBlack;
      ASSERT_EQ(SurfacePixel(surface, x, y), expected) << "at " << x << "," << y;
    }
  }
}

void Fill(Canvas& canvas, Color colour) {
  canvas.pen.color = colour;
  canvas.brush.color = colour;
  canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
}

TEST(WindowPresenter, TheFirstPresentShowsTheWholePicture) {
  FakeBuffers buffers(1, 1280, 1200);
  WindowPresenter presenter(buffers);
  Canvas image;
  Fill(image, clNavy);
  image.Pixels(3, 4, clRed);
  ASSERT_TRUE(presenter.Present(image));
  ASSERT_EQ(buffers.shown.size(), 1u);
  EXPECT_EQ(buffers.shown[0].w, 1280);
  EXPECT_EQ(buffers.shown[0].h, 1200);
  ExpectPicture(image, *buffers.shown_surface, {1122, 79, 39});
}

TEST(WindowPresenter, AnUnchangedImageShowsNothingButARepaintShowsItWhole) {
  FakeBuffers buffers(1, 561, 561);
  WindowPresenter presenter(buffers);
  Canvas image;
  Fill(image, clNavy);
  presenter.Present(image);
  const std::uint64_t changes = image.changes();
  EXPECT_FALSE(presenter.Present(image));
  EXPECT_TRUE(presenter.Repaint());
  ASSERT_EQ(buffers.shown.size(), 2u);
  EXPECT_EQ(buffers.shown[1].h, 561);
  EXPECT_EQ(image.changes(), changes);
}

TEST(WindowPresenter, ARepaintBeforeAnyPresentShowsNothing) {
  FakeBuffers buffers(1, 561, 561);
  WindowPresenter presenter(buffers);
  EXPECT_FALSE(presenter.Repaint());
  EXPECT_TRUE(buffers.shown.empty());
}

struct SmallCase {
  int width, height;
  SDL_Rect picture;
};

// A tile of four on a 1280-px screen, a phone's width, a window just too
// small: one colour shrinks to itself, the rest is black, and no pixel keeps
// the buffer's first colour.
TEST(WindowPresenter, AWindowSmallerThanTheImageGetsItShrunkWithNothingLeftUndrawn) {
  const SmallCase cases[] = {{320, 773, {0, 226, 320, 320}},
                             {360, 640, {0, 140, 360, 360}},
                             {560, 600, {0, 20, 560, 560}},
                             {200, 150, {25, 0, 150, 150}}};
  for (const SmallCase& c : cases) {
    FakeBuffers buffers(1, c.width, c.height);
    WindowPresenter presenter(buffers);
    Canvas image;
    Fill(image, clNavy);
    ASSERT_TRUE(presenter.Present(image));
    ASSERT_EQ(buffers.shown.size(), 1u);
    EXPECT_EQ(buffers.shown[0].w, c.width);
    EXPECT_EQ(buffers.shown[0].h, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const SDL_Point at{x, y};
        const Color expected = SDL_PointInRect(&at, &c.picture) ? clNavy : clBlack;
        ASSERT_EQ(SurfacePixel(*buffers.shown_surface, x, y), expected)
            << c.width << "x" << c.height << " at " << x << "," << y;
      }
    }
  }
}

// Shrunk, frames change rows in turn across two buffers: each buffer shown
// holds what shrinking the image whole gives, and the rectangle shown covers
// every shrunk row that a changed image row lies under.
TEST(WindowPresenter, AlternatingShrunkBuffersMatchAWholeShrinkAndCoverWhatChanged) {
  constexpr int SIDE = 320, TOP = 226;
  FakeBuffers buffers(2, SIDE, 773);
  WindowPresenter presenter(buffers);
  Canvas image;
  Fill(image, clNavy);
  presenter.Present(image);
  const Span bands[] = {{100, 110}, {100, 110}, {300, 301}, {560, 561}, {0, 1}};
  Color colour = clYellow;
  for (Span band : bands) {
    image.NewColumnRecord();
    image.pen.color = colour;
    image.brush.color = colour;
    image.Rectangle(7, band.begin, 200, band.end);
    colour = colour == clYellow ? clLime : clYellow;
    ASSERT_TRUE(presenter.Present(image));
    FakeBuffers whole(1, SIDE, 773);
    WindowPresenter fresh(whole);
    fresh.Present(image);
    for (int y = 0; y < 773; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        ASSERT_EQ(SurfacePixel(*buffers.shown_surface, x, y),
                  SurfacePixel(*whole.shown_surface, x, y))
            << "at " << x << "," << y << " after rows " << band.begin << "-" << band.end;
      }
    }
    const SDL_Rect& shown = buffers.shown.back();
    const double scale = double(SIDE) / Canvas::WIDTH;
    EXPECT_LE(shown.y, TOP + int(band.begin * scale));
    EXPECT_GE(shown.y + shown.h, TOP + int(std::ceil(band.end * scale)));
  }
}

// Frames that draw, undo and redraw rows: each buffer of the two is behind the
// image by two frames, and the shown rectangle must still cover every row that
// differs from the picture shown before.
TEST(WindowPresenter, AlternatingBuffersEachShowTheImageAndCoverWhatChanged) {
  FakeBuffers buffers(2, 1122, 1122);
  WindowPresenter presenter(buffers);
  Canvas image;
  Fill(image, clNavy);
  presenter.Present(image);
  std::vector<Color> before(std::size_t(Canvas::WIDTH * Canvas::HEIGHT));
  struct Drawn {
    int top, bottom;
    Color colour;
  };
  // A band drawn and then undone: the older buffer already holds the undone
  // rows, the picture shown does not.
  const Drawn frames[] = {{100, 110, clYellow}, {100, 110, clNavy}, {300, 320, clYellow},
                          {400, 401, clYellow}, {300, 320, clNavy}, {400, 401, clNavy}};
  for (const Drawn& drawn : frames) {
    for (int y = 0; y < Canvas::HEIGHT; ++y) {
      for (int x = 0; x < Canvas::WIDTH; ++x) {
        before[std::size_t(y * Canvas::WIDTH + x)] = image.Pixels(x, y);
      }
    }
    image.NewColumnRecord();
    image.pen.color = drawn.colour;
    image.brush.color = drawn.colour;
    image.Rectangle(0, drawn.top, Canvas::WIDTH, drawn.bottom);
    ASSERT_TRUE(presenter.Present(image));
    ExpectPicture(image, *buffers.shown_surface, {1122, 0, 0});
    const SDL_Rect& shown = buffers.shown.back();
    for (int y = 0; y < Canvas::HEIGHT; ++y) {
      bool differs = false;
      for (int x = 0; x < Canvas::WIDTH; ++x) {
        differs = differs || before[std::size_t(y * Canvas::WIDTH + x)] != image.Pixels(x, y);
      }
      if (differs) {
        EXPECT_LE(shown.y, 2 * y) << "row " << y;
        EXPECT_GE(shown.y + shown.h, 2 * y + 2) << "row " << y;
      }
    }
  }
}

}  // namespace
}  // namespace brenmoor
