// The page's on-screen buttons as the keys the game reads, frame by frame.
#include "backends/web/web_touch_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace brenmoor {
namespace {

using Keys = std::vector<int>;

Keys Frame(TouchButtons& buttons) {
  KeyState keys{};
  buttons.Read(keys);
  Keys down;
  for (int key = 0; key < 256; ++key) {
    if (IsKeyDown(keys, key)) down.push_back(key);
  }
  return down;
}

TEST(TouchButtons, AButtonIsDownWhileHeld) {
  TouchButtons buttons;
  buttons.Press(vk::CONTROL);
  EXPECT_EQ(Frame(buttons), Keys{vk::CONTROL});
  EXPECT_EQ(Frame(buttons), Keys{vk::CONTROL});
  buttons.Release(vk::CONTROL);
  EXPECT_EQ(Frame(buttons), Keys{});
}

TEST(TouchButtons, APressShorterThanAFrameIsReadOnce) {
  TouchButtons buttons;
  buttons.Press(vk::P);
  buttons.Release(vk::P);
  EXPECT_EQ(Frame(buttons), Keys{vk::P});
  EXPECT_EQ(Frame(buttons), Keys{});
}

TEST(TouchButtons, ButtonsHeldTogetherAreDownTogether) {
  TouchButtons buttons;
  buttons.Press(vk::CONTROL);
  buttons.Press('5');
  buttons.Release('5');
  EXPECT_EQ(Frame(buttons), (Keys{vk::CONTROL, '5'}));
  EXPECT_EQ(Frame(buttons), Keys{vk::CONTROL});
}

TEST(TouchButtons, TwoFingersOnOneButtonHoldItUntilBothLift) {
  TouchButtons buttons;
  buttons.Press(vk::CONTROL);
  buttons.Press(vk::CONTROL);
  buttons.Release(vk::CONTROL);
  EXPECT_EQ(Frame(buttons), Keys{vk::CONTROL});
  buttons.Release(vk::CONTROL);
  EXPECT_EQ(Frame(buttons), Keys{});
}

TEST(TouchButtons, CodesOutsideTheSnapshotAndStrayReleasesAreIgnored) {
  TouchButtons buttons;
  buttons.Press(0);
  buttons.Press(256);
  buttons.Press(-80);
  buttons.Release(vk::W);
  EXPECT_EQ(Frame(buttons), Keys{});
  buttons.Press(vk::W);
  EXPECT_EQ(Frame(buttons), Keys{vk::W});
}

TEST(TouchButtons, LosingTheFocusReleasesEveryButton) {
  TouchButtons buttons;
  buttons.Press(vk::CONTROL);
  buttons.Press(vk::A);
  buttons.Release(vk::A);
  buttons.ReleaseAll();
  EXPECT_EQ(Frame(buttons), Keys{});
}

}  // namespace
}  // namespace brenmoor
