// The image's place on windows and screens of every size, the desktop's whole
// factor, and the window's first side, from known figures.
#include <gtest/gtest.h>

#include <climits>

#include "backends/common/image_placement.h"
#include "backends/common/window_scale.h"

namespace brenmoor {
namespace {

struct PlacementCase {
  int width;
  int height;
  Placement expected;
};

// 4 x 320 side by side tile a 1280-px screen; 360 is a phone's width.
TEST(ImagePlacement, LargestWholeFactorThatFitsElseShrunkCentred) {
  const PlacementCase cases[] = {
      {561, 561, {561, 0, 0}},        {1122, 1122, {1122, 0, 0}},
      {1280, 1200, {1122, 79, 39}},   {1121, 1200, {561, 280, 319}},
      {1920, 1080, {561, 679, 259}},  {3840, 2160, {1683, 1078, 238}},
      {2560, 1440, {1122, 719, 159}}, {560, 561, {560, 0, 0}},
      {320, 773, {320, 0, 226}},      {480, 400, {400, 40, 0}},
      {360, 640, {360, 0, 140}},      {0, 0, {1, 0, 0}},
  };
  for (const PlacementCase& c : cases) {
    Placement place = PlaceImage(c.width, c.height);
    EXPECT_EQ(place, c.expected) << c.width << "x" << c.height << " gave side " << place.side
                                 << " at " << place.left << "," << place.top;
  }
}

struct ScaleCase {
  int dots;
  int dots_at_100;
  int expected;
};

// Windows' and X's dpi over 96, and Wayland's pixels over logical pixels.
TEST(WindowScale, TheDesktopsScaleRoundedDownToAWholeFactor) {
  const ScaleCase cases[] = {
      {72, 96, 1},    {96, 96, 1},    {120, 96, 1},  {144, 96, 1},   {168, 96, 1},
      {191, 96, 1},   {192, 96, 2},   {216, 96, 2},  {240, 96, 2},   {288, 96, 3},
      {336, 96, 3},   {384, 96, 4},   {480, 96, 5},  {0, 96, 1},     {842, 561, 1},
      {1122, 561, 2}, {1121, 561, 1}, {701, 561, 1}, {1683, 561, 3}, {561, 0, 1},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(WholeScale(c.dots, c.dots_at_100), c.expected) << c.dots << " / " << c.dots_at_100;
  }
}

struct SideCase {
  int whole_scale;
  int room_width;
  int room_height;
  int expected;
};

TEST(WindowScale, TheWindowIsAWholeFactorUpToTheScaleThatFitsElseTheRoom) {
  const SideCase cases[] = {
      {1, 1920, 1080, 561}, {2, 3840, 2160, 1122}, {2, 1280, 1000, 561}, {3, 2560, 1400, 1122},
      {1, 480, 400, 400},   {2, 480, 400, 400},    {1, 561, 561, 561},   {4, 1200, 1200, 1122},
  };
  for (const SideCase& c : cases) {
    EXPECT_EQ(WindowSide(c.whole_scale, c.room_width, c.room_height), c.expected)
        << "scale " << c.whole_scale << " on " << c.room_width << "x" << c.room_height;
  }
}

// An X resource may claim any dpi up to the largest int, 2147483647: its factor,
// 2147483647 / 96 rounded down, and any larger, give the window the room's side.
TEST(WindowScale, TheLargestDpiGivesTheLargestFactorThatFits) {
  EXPECT_EQ(WholeScale(INT_MAX, BASE_DPI), 22369621);
  const SideCase cases[] = {
      {22369621, 3840, 2160, 1683},
      {22369621, 1920, 1080, 561},
      {22369621, 480, 400, 400},
      {INT_MAX, 3840, 2160, 1683},
  };
  for (const SideCase& c : cases) {
    EXPECT_EQ(WindowSide(c.whole_scale, c.room_width, c.room_height), c.expected)
        << "scale " << c.whole_scale << " on " << c.room_width << "x" << c.room_height;
  }
}

}  // namespace
}  // namespace brenmoor
