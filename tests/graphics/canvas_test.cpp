// The canvas's shapes and lines: which pixels they colour, at their edges and
// corners, past the image border, and the symmetry of rounded corners; the
// columns it reports drawn on, and how long its label holds.
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace brenmoor {
namespace {

// Not black, because pixels outside the image read as black and must not be mistaken for untouched
// ones.
constexpr Color BACKGROUND = Rgb(1, 2, 3);
constexpr Color PEN = Rgb(200, 0, 0);
constexpr Color BRUSH = Rgb(0, 0, 200);

// A canvas painted all over in BACKGROUND, with the pen and brush set for the test.
class PaintedCanvas {
 public:
  PaintedCanvas() { Clear(); }

  void Clear() {
    // Pen and brush share one colour here, so outline and filling merge and the whole image,
    // columns and rows 0 to 560, is wiped.
    canvas.pen.color = BACKGROUND;
    canvas.brush.color = BACKGROUND;
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    canvas.pen.color = PEN;
    canvas.brush.color = BRUSH;
  }

  Canvas canvas;
};

struct Probe {
  int x;
  int y;
  Color expected;
};

// The name also becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct ShapeCase {
  std::string name;
  std::function<void(Canvas&)> draw;
  std::vector<Probe> probes;
};

// GoogleTest finds this through the argument's namespace; without it a failure would print the
// case as raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, ColoursEdgesCornersAndSurroundings) {
  PaintedCanvas painted;
  GetParam().draw(painted.canvas);
  for (const Probe& probe : GetParam().probes) {
    EXPECT_EQ(painted.canvas.Pixels(probe.x, probe.y), probe.expected)
        << "at (" << probe.x << ", " << probe.y << ")";
  }
}

constexpr Color P = PEN;
constexpr Color B = BRUSH;
constexpr Color G = BACKGROUND;

// A 17 x 17 cell at (34, 51) and a 13 x 13 food square at (36, 53), both with 9 x 9 corners.
const std::vector<Probe> CELL_PROBES = {
    {36, 51, G}, {37, 51, P}, {42, 51, P}, {47, 51, P}, {48, 51, G},  // top row
    {34, 52, G}, {35, 52, P}, {36, 52, P}, {37, 52, B}, {48, 52, P}, {49, 52, P},
    {50, 52, G}, {35, 53, P}, {36, 53, B}, {34, 54, P}, {35, 54, B},  // left side stepping out
    {34, 51, G}, {50, 51, G}, {34, 67, G}, {50, 67, G},               // the cut-off corners
    {42, 59, B}, {50, 59, P}, {51, 59, G}, {33, 59, G},               // middle row
    {36, 67, G}, {37, 67, P}, {47, 67, P}, {48, 67, G}, {42, 68, G},  // bottom row
    {49, 66, P}, {50, 66, G}, {49, 65, P}, {50, 65, G}, {50, 64, P}, {49, 64, B},
};
// Right and bottom are not included, so the last column is 48 and the last row 65. The corners
// take three pixels off the top row at each end: of 36 to 48, 39 to 45 stay.
const std::vector<Probe> FOOD_PROBES = {
    {38, 53, G}, {39, 53, P}, {45, 53, P}, {46, 53, G},  // top row
    {37, 54, P}, {38, 54, P}, {39, 54, B}, {36, 54, G}, {37, 55, P}, {38, 55, B},
    {36, 56, P}, {42, 59, B}, {48, 59, P}, {49, 59, G}, {39, 65, P}, {45, 65, P},
    {46, 65, G}, {42, 66, G}, {36, 53, G}, {48, 65, G},
};

std::vector<ShapeCase> ShapeCases() {
  using C = Canvas&;
  // Three cases share these probes: corners given in reverse and rounding of size zero must paint
  // the same as the plain rectangle, columns 10 to 14 and rows 20 to 25.
  const std::vector<Probe> rectangle = {
      {10, 20, P}, {14, 20, P}, {10, 25, P}, {14, 25, P}, {12, 20, P}, {10, 23, P}, {11, 21, B},
      {13, 24, B}, {15, 20, G}, {10, 26, G}, {15, 26, G}, {9, 22, G},  {12, 19, G}};
  // FrameRect draws with the brush, one pixel thick, and leaves the inside alone.
  const std::vector<Probe> frame = {{10, 10, B}, {19, 10, B}, {10, 15, B}, {19, 15, B},
                                    {15, 10, B}, {10, 12, B}, {11, 11, G}, {15, 13, G},
                                    {18, 14, G}, {20, 10, G}, {10, 16, G}, {9, 10, G}};
  // Corners of 99 on a 9 x 9 shape act like corners of 9, leaving 13 to 15 of the top row. The
  // later cases cross the border or use the extreme integers, where INT_MAX - INT_MIN doesn't fit
  // in an int, so a width taken by plain int subtraction would overflow.
  return {
      {"Rectangle", [](C c) { c.Rectangle(10, 20, 15, 26); }, rectangle},
      {"RectangleCornersSwapped", [](C c) { c.Rectangle(15, 26, 10, 20); }, rectangle},
      {"RectangleOnePixelWide",
       [](C c) { c.Rectangle(10, 10, 11, 15); },
       {{10, 10, P}, {10, 14, P}, {10, 15, G}, {11, 12, G}, {9, 12, G}}},
      {"RectangleTwoByTwo",
       [](C c) { c.Rectangle(10, 10, 12, 12); },
       {{10, 10, P}, {11, 10, P}, {10, 11, P}, {11, 11, P}, {12, 12, G}}},
      {"RectangleWithoutWidth",
       [](C c) { c.Rectangle(10, 10, 10, 20); },
       {{10, 10, G}, {10, 15, G}, {9, 15, G}}},
      {"RoundRectCell", [](C c) { c.RoundRect(34, 51, 51, 68, 9, 9); }, CELL_PROBES},
      {"RoundRectFood", [](C c) { c.RoundRect(36, 53, 49, 66, 9, 9); }, FOOD_PROBES},
      {"RoundRectCornersLargerThanItself",
       [](C c) { c.RoundRect(10, 10, 19, 19, 99, 99); },
       {{12, 10, G},
        {13, 10, P},
        {15, 10, P},
        {16, 10, G},
        {10, 12, G},
        {10, 13, P},
        {14, 14, B},
        {18, 14, P},
        {14, 18, P},
        {18, 18, G}}},
      {"RoundRectWithoutCorners", [](C c) { c.RoundRect(10, 20, 15, 26, 0, 0); }, rectangle},
      {"FrameRect",
       [](C c) {
         c.FrameRect({10, 10, 20, 16});
       },
       frame},
      {"FrameRectInverted",
       [](C c) {
         // Unlike Rectangle, FrameRect doesn't swap its edges: with left 20 beyond right 10
         // nothing is drawn.
         c.FrameRect({20, 10, 10, 16});
       },
       {{10, 10, G}, {19, 10, G}, {20, 10, G}, {15, 15, G}}},
      {"LineRight",
       [](C c) {
         c.MoveTo(10, 10);
         c.LineTo(15, 10);
       },
       {{10, 10, P}, {14, 10, P}, {15, 10, G}, {9, 10, G}}},
      {"LineUp",
       [](C c) {
         // Drawing upwards leaves out the top pixel, so the open end belongs to the direction of
         // travel and not to a fixed side.
         c.MoveTo(10, 15);
         c.LineTo(10, 10);
       },
       {{10, 15, P}, {10, 11, P}, {10, 10, G}, {10, 16, G}}},
      {"LineDiagonal",
       [](C c) {
         c.MoveTo(10, 10);
         c.LineTo(14, 14);
       },
       {{10, 10, P}, {13, 13, P}, {14, 14, G}, {11, 10, G}, {10, 11, G}}},
      {"LinesChainFromTheEndPoint",
       [](C c) {
         c.MoveTo(10, 10);
         c.LineTo(15, 10);
         // The first line leaves (15, 10) unpainted and the second starts there, so the chain has
         // no gap at the bend. Just the final point stays open.
         c.LineTo(15, 15);
       },
       {{10, 10, P}, {15, 10, P}, {15, 14, P}, {15, 15, G}}},
      {"LineToItsStart",
       [](C c) {
         c.MoveTo(10, 10);
         c.LineTo(10, 10);
       },
       {{10, 10, G}}},
      {"RectanglePastTopLeft",
       [](C c) { c.Rectangle(-5, -5, 10, 10); },
       {{0, 0, B}, {8, 8, B}, {9, 0, P}, {0, 9, P}, {9, 9, P}, {10, 10, G}, {10, 0, G}}},
      {"RectanglePastBottomRight",
       [](C c) { c.Rectangle(550, 550, 600, 600); },
       {{550, 550, P}, {560, 550, P}, {550, 560, P}, {560, 560, B}, {549, 549, G}}},
      {"RoundRectPastLeftEdge",
       [](C c) { c.RoundRect(-8, 100, 9, 117, 9, 9); },
       {{0, 100, P},
        {5, 100, P},
        {6, 100, G},
        {7, 101, P},
        {8, 101, G},
        {0, 108, B},
        {8, 108, P},
        {9, 108, G},
        {0, 116, P},
        {0, 117, G}}},
      {"LineAcrossTheImage",
       [](C c) {
         c.MoveTo(-10, 5);
         c.LineTo(600, 5);
       },
       {{0, 5, P}, {280, 5, P}, {560, 5, P}, {280, 4, G}, {280, 6, G}}},
      {"WholeImage",
       [](C c) { c.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT); },
       {{0, 0, P}, {280, 0, P}, {560, 560, P}, {1, 1, B}, {559, 559, B}}},
      {"HugeRectangle",
       [](C c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       {{0, 0, B}, {560, 560, B}}},
      {"HugeRoundRect",
       [](C c) { c.RoundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX); },
       {{0, 0, B}, {560, 560, B}}},
  };
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CanvasPixels, OutsideTheImageReadBlackAndWriteNothing) {
  PaintedCanvas painted;
  const std::vector<Color> before(painted.canvas.data(),
                                  painted.canvas.data() + Canvas::WIDTH * Canvas::HEIGHT);
  // Taken as y * WIDTH + x, (561, 0) would be the first pixel of row 1, so each coordinate needs
  // its own range test.
  for (auto [x, y] :
       {std::pair{-1, 0}, {0, -1}, {Canvas::WIDTH, 0}, {0, Canvas::HEIGHT}, {INT_MIN, INT_MAX}}) {
    painted.canvas.Pixels(x, y, clWhite);
    EXPECT_EQ(painted.canvas.Pixels(x, y), clBlack);
  }
  EXPECT_TRUE(std::equal(before.begin(), before.end(), painted.canvas.data()));
  painted.canvas.Pixels(560, 560, clWhite);
  EXPECT_EQ(painted.canvas.Pixels(560, 560), clWhite);
}

// Rounded rectangles of many sizes and corner ellipses, drawn in the open.
class RoundRectProperties : public ::testing::Test {
 protected:
  static constexpr int LEFT = 100;
  static constexpr int TOP = 120;

  bool Painted(int x, int y) const { return canvas().Pixels(x, y) != BACKGROUND; }
  const Canvas& canvas() const { return painted_.canvas; }
  void Draw(int width, int height, int ellipse_w, int ellipse_h) {
    painted_.Clear();
    painted_.canvas.RoundRect(LEFT, TOP, LEFT + width, TOP + height, ellipse_w, ellipse_h);
  }

 private:
  PaintedCanvas painted_;
};

TEST_F(RoundRectProperties, ShapesAreSymmetricConvexAndOutlinedByThePen) {
  std::mt19937 random(7);
  for (int round = 0; round < 150; ++round) {
    // Ellipse sizes run from 0 to 45 and shapes from 1 to 40, so some corners are square and some
    // exceed the shape.
    const int w = 1 + int(random() % 40), h = 1 + int(random() % 40);
    const int ew = int(random() % 46), eh = int(random() % 46);
    Draw(w, h, ew, eh);
    SCOPED_TRACE(::testing::Message() << w << "x" << h << " corners " << ew << "x" << eh);
    const int right = LEFT + w - 1, bottom = TOP + h - 1;
    for (int y = TOP - 1; y <= bottom + 1; ++y) {
      for (int x = LEFT - 1; x <= right + 1; ++x) {
        const bool inside_box = x >= LEFT && x <= right && y >= TOP && y <= bottom;
        if (!inside_box) {
          ASSERT_FALSE(Painted(x, y)) << x << "," << y;
          continue;
        }
        // Adding the first and last column and taking x off gives the mirrored column: with
        // columns 100 to 104, 101 pairs with 103.
        ASSERT_EQ(Painted(x, y), Painted(LEFT + right - x, y)) << x << "," << y;
        ASSERT_EQ(Painted(x, y), Painted(x, TOP + bottom - y)) << x << "," << y;
        if (!Painted(x, y)) continue;
        // An edge pixel has at least one unpainted neighbour above, below, left or right; diagonal
        // gaps don't count.
        const bool edge =
            !Painted(x - 1, y) || !Painted(x + 1, y) || !Painted(x, y - 1) || !Painted(x, y + 1);
        ASSERT_EQ(canvas().Pixels(x, y), edge ? PEN : BRUSH) << x << "," << y;
      }
    }
    // Convex: every row and column is one run, and the middle ones span the box.
    for (int y = TOP; y <= bottom; ++y) {
      int runs = 0;
      // A run is counted at its last pixel, where the one to the right is bare, so a count of 1
      // means a row without holes that isn't empty.
      for (int x = LEFT; x <= right + 1; ++x) runs += Painted(x, y) && !Painted(x + 1, y);
      ASSERT_EQ(runs, 1) << "row " << y;
    }
    for (int x = LEFT; x <= right; ++x) {
      int runs = 0;
      for (int y = TOP; y <= bottom + 1; ++y) runs += Painted(x, y) && !Painted(x, y + 1);
      ASSERT_EQ(runs, 1) << "column " << x;
    }
    // Left and top are enough, as the symmetry checked above carries the result to the right and
    // bottom.
    ASSERT_TRUE(Painted(LEFT, TOP + h / 2) && Painted(LEFT + w / 2, TOP));
  }
}

// Every pixel of a line lies within half a pixel of the true line, one per
// step along its longer axis, from the start point up to but not the end.
TEST(LineProperties, BresenhamStepsOnePixelPerColumnOrRowNearTheTrueLine) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    // Ends fall between 200 and 319, so the scan from 190 to 329 also catches pixels painted a
    // little beyond them.
    const int x0 = 200 + int(random() % 120), y0 = 200 + int(random() % 120);
    const int x1 = 200 + int(random() % 120), y1 = 200 + int(random() % 120);
    PaintedCanvas painted;
    painted.canvas.MoveTo(x0, y0);
    painted.canvas.LineTo(x1, y1);
    SCOPED_TRACE(::testing::Message() << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")");
    const int dx = x1 - x0, dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<bool> seen(std::size_t(steps), false);
    for (int y = 190; y < 330; ++y) {
      for (int x = 190; x < 330; ++x) {
        if (painted.canvas.Pixels(x, y) != PEN) continue;
        // The cross product is the distance from the true line, measured along the shorter axis,
        // times steps. With dx 10 and dy 4, the pixel one column on in the same row gives 4, and 8
        // is within 10; one row down gives 6, and 12 is not.
        const long off_line = std::labs(long(y - y0) * dx - long(x - x0) * dy);
        ASSERT_LE(2 * off_line, steps) << x << "," << y;
        // Progress is counted from the start in the direction of travel along the longer axis,
        // with x taken on a tie, so it runs from 0 to steps - 1 whichever way the line points.
        const int along = std::abs(dx) >= std::abs(dy) ? (x - x0) * (dx < 0 ? -1 : 1)
                                                       : (y - y0) * (dy < 0 ? -1 : 1);
        ASSERT_GE(along, 0);
        ASSERT_LT(along, steps);
        ASSERT_FALSE(seen[std::size_t(along)]) << "two pixels in step " << along;
        seen[std::size_t(along)] = true;
      }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), steps);
    if (steps > 0) {
      EXPECT_EQ(painted.canvas.Pixels(x0, y0), PEN);
    }
  }
}

// The sources lie clear of the tiles placed by DrawSomething, whose two 17-pixel columns end at
// 199 + 33 = 232 at the latest.
constexpr Point TILE_SOURCES[] = {{300, 300}, {320, 300}};

// Random shapes, lines, pixels, copies and texts, some reaching past the border.
void DrawSomething(Canvas& canvas, std::mt19937& random) {
  // Coordinates run from -70 to 629, well past both borders of an image of 561 pixels.
  const auto at = [&] { return int(random() % 700) - 70; };
  canvas.pen.color = Rgb(int(random() % 256), 0, 0);
  canvas.brush.color = Rgb(0, int(random() % 256), 0);
  switch (random() % 5) {
    case 0:
      canvas.RoundRect(at(), at(), at(), at(), 9, 9);
      break;
    case 1:
      canvas.MoveTo(at(), at());
      canvas.LineTo(at(), at());
      break;
    case 2:
      canvas.Pixels(at(), at(), clWhite);
      break;
    case 3:
      canvas.TileBlocks(int(random() % 200), int(random() % 200), 17, 2, TILE_SOURCES);
      break;
    default:
      canvas.TextOut(at(), at(), "Nivel 7");
      break;
  }
}

// Each block is a copy of its source as it was before, also a source that the
// tiles cover: the board's first cell of each look is both.
TEST(TileBlocks, CopyEachSourceAsItWasBeforeTheCall) {
  Canvas canvas;
  for (int y = 0; y < 12; ++y) {
    // Each pixel holds its own coordinates as its colour, so a block copied from the wrong place
    // can't match.
    for (int x = 0; x < 12; ++x) canvas.Pixels(x, y, Rgb(x, y, 7));
  }
  std::vector<Color> before(canvas.data(), canvas.data() + Canvas::WIDTH * Canvas::HEIGHT);
  // Block 0 overwrites (0, 0) with the copy of (4, 0), and block 1 then needs the old (0, 0), so
  // copying straight from the changing image would fail.
  const Point sources[] = {{4, 0}, {0, 0}, {4, 0}, {8, 4}, {0, 8}, {0, 0}};
  canvas.TileBlocks(0, 0, 4, 3, sources);
  for (int i = 0; i < 6; ++i) {
    const int left = 4 * (i % 3), top = 4 * (i / 3);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const Point from{sources[i].x + x, sources[i].y + y};
        ASSERT_EQ(canvas.Pixels(left + x, top + y),
                  before[std::size_t(from.y * Canvas::WIDTH + from.x)])
            << "block " << i << " pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(canvas.Pixels(12, 0), before[12]);
  EXPECT_EQ(canvas.Pixels(0, 8), before[std::size_t(8 * Canvas::WIDTH)]);
}

// Every pixel that changed since the record started lies within the columns
// its row reports, and a line reports no more than its own pixels.
TEST(ChangedColumns, HoldEveryPixelDrawnOnSinceTheRecord) {
  std::mt19937 random(7);
  Canvas canvas;
  for (int frame = 0; frame < 60; ++frame) {
    const std::vector<Color> before(canvas.data(), canvas.data() + Canvas::WIDTH * Canvas::HEIGHT);
    // The count is read with nothing drawn between it and the new record, so the record covers
    // every change after it.
    const std::uint64_t since = canvas.changes();
    canvas.NewColumnRecord();
    for (int draws = int(random() % 4); draws > 0; --draws) DrawSomething(canvas, random);
    for (int y = 0; y < Canvas::HEIGHT; ++y) {
      const Span columns = canvas.ChangedColumns(y, since);
      for (int x = 0; x < Canvas::WIDTH; ++x) {
        // The check runs one way: columns may be reported wider than what changed, but a changed
        // pixel outside them fails.
        if (canvas.Pixels(x, y) == before[std::size_t(y * Canvas::WIDTH + x)]) continue;
        ASSERT_TRUE(x >= columns.begin && x < columns.end)
            << "frame " << frame << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(ChangedColumns, OfALineAreItsOwnPixelsInEachRow) {
  PaintedCanvas painted;
  Canvas& canvas = painted.canvas;
  const std::uint64_t since = canvas.changes();
  canvas.NewColumnRecord();
  // This steep line goes ten columns over in 390 rows, so each of its rows holds one pixel; a
  // reported box around the whole line would be too wide.
  canvas.MoveTo(100, 10);
  canvas.LineTo(110, 400);
  for (int y = 0; y < Canvas::HEIGHT; ++y) {
    // Starting values with left past right mark a row without pen pixels, since any hit sets right
    // to at least 1.
    int left = Canvas::WIDTH, right = 0;
    for (int x = 0; x < Canvas::WIDTH; ++x) {
      if (canvas.Pixels(x, y) != PEN) continue;
      left = std::min(left, x);
      right = x + 1;
    }
    const Span columns = canvas.ChangedColumns(y, since);
    if (right == 0) {
      EXPECT_TRUE(columns.empty()) << "row " << y;
    } else {
      EXPECT_EQ(columns.begin, left) << "row " << y;
      EXPECT_EQ(columns.end, right) << "row " << y;
    }
  }
}

// A reader that last looked before the record started gets whole rows.
TEST(ChangedColumns, SinceBeforeTheRecordAreTheWholeRow) {
  PaintedCanvas painted;
  Canvas& canvas = painted.canvas;
  const std::uint64_t old = canvas.changes();
  // This pixel comes after old but before the record, so its column is no longer known and the
  // reader gets columns 0 to 560 instead of just 5.
  canvas.Pixels(300, 20, PEN);
  canvas.NewColumnRecord();
  canvas.Pixels(5, 20, PEN);
  const Span columns = canvas.ChangedColumns(20, old);
  EXPECT_EQ(columns.begin, 0);
  EXPECT_EQ(columns.end, Canvas::WIDTH);
  // Row 21 had no drawing since old, and so stays empty even for a reader older than the record.
  EXPECT_TRUE(canvas.ChangedColumns(21, old).empty());
}

// Measuring and moving the pen draw nothing, so the label outlives them.
TEST(CanvasLabel, HoldsUntilTheNextDrawingCall) {
  Canvas canvas;
  canvas.pen.color = PEN;
  canvas.brush.color = BRUSH;
  canvas.Label("board");
  // The label keeps the pen and brush of its own moment; these later colours are what Recall has
  // to undo.
  canvas.pen.color = clLime;
  canvas.brush.color = clLime;
  canvas.MoveTo(5, 5);
  canvas.TextExtent("Nivel 7");
  EXPECT_EQ(canvas.Labelled(), "board");
  EXPECT_TRUE(canvas.Recall("board"));
  EXPECT_EQ(canvas.pen.color, PEN);
  EXPECT_EQ(canvas.brush.color, BRUSH);
  canvas.Pixels(3, 3, clRed);
  EXPECT_EQ(canvas.Labelled(), "");
  EXPECT_FALSE(canvas.Recall("board"));
}

}  // namespace
}  // namespace brenmoor
