// Shapes reaching past the image's edges: what shows is exactly the part of the
// whole shape that lies in the image, and the pixels next to it stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>

#include "graphics/canvas.h"

namespace brenmoor {
namespace {

constexpr Color BACKGROUND = Rgb(1, 2, 3);
constexpr Color PEN = Rgb(200, 0, 0);
constexpr Color BRUSH = Rgb(0, 0, 200);
constexpr int WHOLE_AT = 250;  // where the whole shape is drawn for comparison

struct Shape {
  int width;
  int height;
  int ellipse_w;
  int ellipse_h;
  bool frame;  // FrameRect, which leaves its inside alone
};

// Paints the canvas in the background and draws the shape with its top left at (x, y).
void Draw(Canvas& canvas, const Shape& shape, int x, int y) {
  canvas.pen.color = BACKGROUND;
  canvas.brush.color = BACKGROUND;
  canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
  canvas.pen.color = PEN;
  canvas.brush.color = BRUSH;
  if (shape.frame) {
    canvas.FrameRect({x, y, x + shape.width, y + shape.height});
  } else {
    canvas.RoundRect(x, y, x + shape.width, y + shape.height, shape.ellipse_w, shape.ellipse_h);
  }
}

// A start for a shape of `size` pixels on an axis of `extent`: inside, or across
// the near or the far edge.
int StartOnAxis(std::mt19937& random, int mode, int size, int extent) {
  const int overlap = 1 + int(random() % unsigned(size));
  if (mode == 0) return WHOLE_AT;
  return mode == 1 ? overlap - size : extent - overlap;
}

// Whether `cut`, the shape drawn at (x, y), shows what `whole` shows of it drawn
// at WHOLE_AT, and the background for two pixels around it; counts its
// painted pixels there.
::testing::AssertionResult ShowsWholeShapeCut(const Canvas& cut, const Canvas& whole,
                                              const Shape& shape, int x, int y,
                                              std::ptrdiff_t& painted) {
  for (int py = std::max(y - 2, 0); py < std::min(y + shape.height + 2, Canvas::HEIGHT); ++py) {
    for (int px = std::max(x - 2, 0); px < std::min(x + shape.width + 2, Canvas::WIDTH); ++px) {
      const int wx = px - x + WHOLE_AT, wy = py - y + WHOLE_AT;
      const bool in_box = wx >= WHOLE_AT && wx < WHOLE_AT + shape.width && wy >= WHOLE_AT &&
                          wy < WHOLE_AT + shape.height;
      if (cut.Pixels(px, py) != (in_box ? whole.Pixels(wx, wy) : BACKGROUND)) {
        return ::testing::AssertionFailure() << "differs at (" << px << ", " << py << ")";
      }
      painted += cut.Pixels(px, py) != BACKGROUND;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ShapeClipping, ShapesPastAnEdgeShowTheWholeShapeCutAtThatEdge) {
  std::mt19937 random(5);
  Canvas whole, cut;
  for (int round = 0; round < 400; ++round) {
    const Shape shape{1 + int(random() % 60), 1 + int(random() % 60), int(random() % 70),
                      int(random() % 70), random() % 4 == 0};
    int x_mode = int(random() % 3), y_mode = int(random() % 3);
    if (x_mode == 0 && y_mode == 0) y_mode = 1 + int(random() % 2);
    const int x = StartOnAxis(random, x_mode, shape.width, Canvas::WIDTH);
    const int y = StartOnAxis(random, y_mode, shape.height, Canvas::HEIGHT);
    SCOPED_TRACE(::testing::Message()
                 << shape.width << "x" << shape.height << " corners " << shape.ellipse_w << "x"
                 << shape.ellipse_h << (shape.frame ? " frame" : "") << " at " << x << "," << y);
    Draw(whole, shape, WHOLE_AT, WHOLE_AT);
    Draw(cut, shape, x, y);
    std::ptrdiff_t painted = 0;
    ASSERT_TRUE(ShowsWholeShapeCut(cut, whole, shape, x, y, painted));
    const auto is_painted = [](Color pixel) { return pixel != BACKGROUND; };
    ASSERT_EQ(std::count_if(cut.data(), cut.data() + Canvas::WIDTH * Canvas::HEIGHT, is_painted),
              painted)
        << "pixels painted away from the shape";
  }
}

}  // namespace
}  // namespace brenmoor
