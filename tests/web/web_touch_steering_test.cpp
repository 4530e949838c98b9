// Swipes and taps on the web page's board as the keys the game reads, frame by frame.
#include "backends/web/web_touch_steering.h"

#include <gtest/gtest.h>

#include <vector>

namespace brenmoor {
namespace {

constexpr int FINGER = 7;
// Boards of 33 cells: of 17 px, a third of which is under the 10 px floor, and of 51 px.
constexpr double SMALL_BOARD = 561.0;
constexpr double LARGE_BOARD = 1683.0;

// The keys one frame reads.
std::vector<int> Frame(TouchSteering& touch) {
  KeyState keys{};
  touch.Read(keys);
  std::vector<int> down;
  for (int key = 0; key < 256; ++key) {
    if (IsKeyDown(keys, key)) down.push_back(key);
  }
  return down;
}

using Keys = std::vector<int>;

struct SwipeCase {
  double board;
  double dx;
  double dy;
  Keys keys;
};

TEST(TouchSteering, ASwipeTurnsBeforeTheLiftPastAThirdOfACellAndTenPixels) {
  const SwipeCase cases[] = {
      {SMALL_BOARD, -9.9, 0, {}},        {SMALL_BOARD, -10, 0, {vk::LEFT}},
      {SMALL_BOARD, 10, 3, {vk::RIGHT}}, {SMALL_BOARD, 4, -12, {vk::UP}},
      {SMALL_BOARD, -9, 11, {vk::DOWN}}, {LARGE_BOARD, 16.9, 0, {}},
      {LARGE_BOARD, 0, -17, {vk::UP}},   {LARGE_BOARD, 20, 19, {vk::RIGHT}},
      {LARGE_BOARD, -12, -12, {}},       {LARGE_BOARD, -18, -18, {vk::LEFT}},
  };
  for (const SwipeCase& swipe : cases) {
    TouchSteering touch;
    touch.Start(FINGER, 100, 200, swipe.board);
    touch.Move(FINGER, 100 + swipe.dx, 200 + swipe.dy);
    EXPECT_EQ(Frame(touch), swipe.keys) << swipe.board << " " << swipe.dx << "," << swipe.dy;
  }
}

TEST(TouchSteering, TheArrowStaysDownUntilTheFingerLifts) {
  TouchSteering touch;
  touch.Start(FINGER, 0, 0, SMALL_BOARD);
  touch.Move(FINGER, 0, -15);
  EXPECT_EQ(Frame(touch), Keys{vk::UP});
  touch.Move(FINGER, 2, -18);
  EXPECT_EQ(Frame(touch), Keys{vk::UP});
  touch.End(FINGER);
  EXPECT_EQ(Frame(touch), Keys{});
}

TEST(TouchSteering, ASwipeLiftedBeforeAnyFrameIsStillSeenOnce) {
  TouchSteering touch;
  touch.Start(FINGER, 0, 0, SMALL_BOARD);
  touch.Move(FINGER, -30, 0);
  touch.End(FINGER);
  EXPECT_EQ(Frame(touch), Keys{vk::LEFT});
  EXPECT_EQ(Frame(touch), Keys{});
}

// Moving right, up then left in one quick drag: up is seen on its own first,
// and left stays down after it for the move that makes it no reversal.
TEST(TouchSteering, TurnsOfOneDragAreSeenInOrderFromWhereEachTurned) {
  TouchSteering touch;
  touch.Start(FINGER, 0, 0, SMALL_BOARD);
  touch.Move(FINGER, 0, -12);
  touch.Move(FINGER, -12, -12);
  EXPECT_EQ(Frame(touch), Keys{vk::UP});
  EXPECT_EQ(Frame(touch), Keys{vk::LEFT});
  EXPECT_EQ(Frame(touch), Keys{vk::LEFT});
  // Measured from the last turn, 10 px down is a turn though the finger is above its start.
  touch.Move(FINGER, -12, -2);
  EXPECT_EQ(Frame(touch), Keys{vk::DOWN});
}

TEST(TouchSteering, ATurnAfterAFrameReplacesTheArrowAtOnce) {
  TouchSteering touch;
  touch.Start(FINGER, 0, 0, SMALL_BOARD);
  touch.Move(FINGER, 20, 0);
  EXPECT_EQ(Frame(touch), Keys{vk::RIGHT});
  touch.Move(FINGER, 20, 20);
  EXPECT_EQ(Frame(touch), Keys{vk::DOWN});
}

TEST(TouchSteering, ATapPressesSpaceForOneFrame) {
  TouchSteering touch;
  touch.Start(FINGER, 50, 50, SMALL_BOARD);
  touch.Move(FINGER, 55, 53);
  touch.End(FINGER);
  EXPECT_EQ(Frame(touch), Keys{vk::SPACE});
  EXPECT_EQ(Frame(touch), Keys{});
}

TEST(TouchSteering, ASwipeOrACancelledTouchIsNoTap) {
  TouchSteering swiped;
  swiped.Start(FINGER, 0, 0, SMALL_BOARD);
  swiped.Move(FINGER, 0, 30);
  EXPECT_EQ(Frame(swiped), Keys{vk::DOWN});
  swiped.End(FINGER);
  EXPECT_EQ(Frame(swiped), Keys{});

  TouchSteering cancelled;
  cancelled.Start(FINGER, 0, 0, SMALL_BOARD);
  cancelled.Cancel(FINGER);
  EXPECT_EQ(Frame(cancelled), Keys{});
}

TEST(TouchSteering, ASecondFingerIsIgnored) {
  constexpr int OTHER = 8;
  TouchSteering touch;
  touch.Start(FINGER, 0, 0, SMALL_BOARD);
  touch.Start(OTHER, 100, 100, SMALL_BOARD);
  touch.Move(OTHER, 100, 50);
  touch.End(OTHER);
  EXPECT_EQ(Frame(touch), Keys{});
  touch.Move(FINGER, 30, 0);
  EXPECT_EQ(Frame(touch), Keys{vk::RIGHT});
}

TEST(TouchSteering, LosingTheFocusReleasesEverything) {
  TouchSteering touch;
  touch.Start(FINGER, 0, 0, SMALL_BOARD);
  touch.Move(FINGER, 30, 0);
  touch.ReleaseAll();
  EXPECT_EQ(Frame(touch), Keys{});
  touch.Move(FINGER, 60, 0);
  EXPECT_EQ(Frame(touch), Keys{});
}

}  // namespace
}  // namespace brenmoor
