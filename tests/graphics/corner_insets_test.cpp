// Rounded corners: the insets of circles and ellipses against the inside rule,
// the semi-axes of cut and capped ellipses, and the cache of recent corners.
#include "graphics/corner_insets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/corner_cache.h"

namespace brenmoor {
namespace {

// The widest dx whose square stays below `limit`, found without the walk's shortcuts.
std::int64_t WidestBelow(std::int64_t limit) {
  // No square is below zero or less, so the row gets no width.
  if (limit <= 0) return 0;
  // The rounded root is only a first guess; the loops correct it in either direction. For a limit
  // of 9 the guess is 3, and since 9 is not below 9 the answer drops to 2.
  std::int64_t dx = std::int64_t(std::sqrt(double(limit)));
  while (dx * dx >= limit) --dx;
  while ((dx + 1) * (dx + 1) < limit) ++dx;
  return dx;
}

TEST(CornerInsets, CirclesFollowTheMidpointRuleUpToTheLargestCorner) {
  for (std::int64_t r : {1, 2, 3, 4, 8, 31, 280, 4096, 32767}) {
    const std::vector<std::int32_t> insets = CornerInsets(r, r);
    ASSERT_EQ(std::int64_t(insets.size()), r);
    for (std::int64_t from_edge = 0; from_edge < r; ++from_edge) {
      const std::int64_t dy = r - from_edge;
      // The circle's rule is dx * dx + dy * dy < r * r + r, which is the ellipse's rule with both
      // semi-axes equal to r. Row 0 is the outermost, where dy is r.
      const std::int64_t dx = std::min(r, WidestBelow(r * r + r - dy * dy));
      ASSERT_EQ(insets[std::size_t(from_edge)], r - dx) << "radius " << r << " row " << from_edge;
    }
  }
}

// With r = 4 the limits r * r + r - dy * dy for dy 4, 3, 2, 1 are 4, 11, 16, 19. The widest dx are
// 1, 3, 3, 4, which leaves insets 3, 1, 1, 0. The third row shows that the comparison is strict: 4
// * 4 is not below 16.
TEST(CornerInsets, NineByNineCornerStepsInByThreeOneOneNothing) {
  EXPECT_EQ(CornerInsets(4, 4), (std::vector<std::int32_t>{3, 1, 1, 0}));
}

// (dx / a)^2 + (dy / b)^2 < 1 + (1 / a + 1 / b) / 2, with every dx tried.
TEST(CornerInsets, EllipsesStepInToTheWidestPixelTheInsideRuleAdmits) {
  // With a = 0 the inner loop never runs, so b rows of inset 0 are expected.
  for (std::int64_t a = 0; a <= 40; ++a) {
    for (std::int64_t b = 1; b <= 40; ++b) {
      const std::vector<std::int32_t> insets = CornerInsets(a, b);
      ASSERT_EQ(std::int64_t(insets.size()), b);
      for (std::int64_t dy = b; dy > 0; --dy) {
        std::int64_t widest = 0;
        for (std::int64_t dx = 1; dx <= a; ++dx) {
          // The rule multiplied by 2 * a * a * b * b, which removes the divisions and keeps the
          // comparison exact in integers.
          if (2 * b * b * dx * dx + 2 * a * a * dy * dy < 2 * a * a * b * b + a * b * (a + b))
            widest = dx;
        }
        ASSERT_EQ(insets[std::size_t(b - dy)], a - widest) << a << " x " << b << " dy " << dy;
      }
    }
  }
}

TEST(CornerSemiaxis, IsCutToTheBoxAndCapped) {
  struct Case {
    int ellipse;
    std::int64_t box;
    std::int64_t semiaxis;
  };
  // The uncapped cases fit half of one less than the smaller of ellipse and box, rounded down: 9
  // in 13 gives 4, and 9 in 5 gives 2. Ellipses of 2 or less leave no corner. The 64-bit box
  // allows sides wider than an int.
  const Case cases[] = {
      {9, 17, 4},
      {9, 13, 4},
      {9, 5, 2},
      {3, 17, 1},
      {2, 17, 0},
      {0, 17, 0},
      {-5, 17, 0},
      {9, 0, 0},  // no room: square corners
      {65535, 1 << 20, 32767},
      {65536, 1 << 20, 32767},
      {INT_MAX, 1LL << 32, 32767},
      {100000, 60001, 30000},  // cut to the box below the cap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CornerSemiaxis(c.ellipse, c.box), c.semiaxis) << c.ellipse << " in " << c.box;
  }
}

// The box puts the corner's arc across the top left of the image.
std::vector<Color> HugeRoundRect(int ellipse) {
  Canvas canvas;
  canvas.pen.color = clRed;
  canvas.brush.color = clNavy;
  // A corner of semi-axis 32767 has its centre near -9597 + 32767 = 23170 on both axes. That is
  // about 32767 from the image's origin along the diagonal, so the arc passes there.
  canvas.RoundRect(-9597, -9597, 200000, 200000, ellipse, ellipse);
  // Copies the pixels out, since the canvas ends with this function.
  return {canvas.data(), canvas.data() + Canvas::WIDTH * Canvas::HEIGHT};
}

TEST(CornerSemiaxis, CornersBeyondTheLargestEllipseDrawAsTheLargest) {
  const std::vector<Color> largest = HugeRoundRect(MAX_CORNER_ELLIPSE);
  EXPECT_EQ(HugeRoundRect(INT_MAX), largest);
  // A slightly smaller ellipse must look different, and some outline must show; otherwise the
  // equality above could hold with no arc in view.
  EXPECT_NE(HugeRoundRect(MAX_CORNER_ELLIPSE - 2000), largest);
  EXPECT_NE(std::count(largest.begin(), largest.end(), clRed), 0);
}

// Rows past the end count as inset 0, so two lists differing only in trailing zeros compare equal.
std::int32_t InsetAt(std::span<const std::int32_t> insets, std::size_t from_edge) {
  return from_edge < insets.size() ? insets[from_edge] : 0;
}

TEST(CornerCache, GivesEachCornersInsetsWhateverWasAskedBefore) {
  // Sizes return after others have been asked for, and 4 x 2 and 2 x 4 both appear, so mixing up
  // the two axes would show.
  const std::pair<std::int64_t, std::int64_t> corners[] = {
      {4, 4}, {4, 2}, {2, 4},  {6, 6}, {8, 3}, {4, 4}, {1, 9}, {4, 2},
      {4, 4}, {0, 5}, {30, 1}, {5, 0}, {2, 4}, {4, 4}, {9, 9}, {6, 6},
  };
  CornerCache cache;
  for (auto [a, b] : corners) {
    const std::span<const std::int32_t> insets = cache.Insets(a, b);
    const std::vector<std::int32_t> made = CornerInsets(a, b);
    // Runs one row past the corner, where both sides must read as no inset.
    for (std::size_t from_edge = 0; from_edge <= std::size_t(b); ++from_edge) {
      EXPECT_EQ(InsetAt(insets, from_edge), InsetAt(made, from_edge))
          << a << " x " << b << " row " << from_edge;
    }
  }
}

}  // namespace
}  // namespace brenmoor
