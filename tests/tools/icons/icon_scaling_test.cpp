// Nearest-neighbour scaling of the icon for the desktop's sizes.
#include <gtest/gtest.h>

#include <numeric>

#include "tools/icons/icon_scaling.h"

namespace brenmoor {
namespace {

// A picture whose every pixel differs, so a wrong pick shows.
std::vector<Color> Numbered(int size) {
  std::vector<Color> pixels(std::size_t(size) * size);
  std::iota(pixels.begin(), pixels.end(), Color(1));
  return pixels;
}

struct ScaleCase {
  int from;
  int to;
  std::vector<Color> expected;
};

class ScaleNearestTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleNearestTest, TakesThePixelUnderEachCentre) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(ScaleNearest(Numbered(c.from), c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaleNearestTest,
    testing::Values(ScaleCase{2, 2, {1, 2, 3, 4}},
                    ScaleCase{2, 4, {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}},
                    ScaleCase{4, 2, {6, 8, 14, 16}}, ScaleCase{2, 3, {1, 2, 2, 3, 4, 4, 3, 4, 4}},
                    ScaleCase{3, 1, {5}}));

}  // namespace
}  // namespace brenmoor
