// A standard pad as the Gamepad API reports it reaches the key snapshot as the
// keys the pad rule gives, beside the keyboard's own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "backends/web/web_keys.h"
#include "backends/web/web_pads.h"

namespace brenmoor {
namespace {

constexpr int UP = 38, DOWN = 40, LEFT = 37, RIGHT = 39, CONTROL = 17, P = 80, ESCAPE = 27;

// Button numbers of the standard mapping, as bits.
constexpr PadButtons SOUTH = 1U << 0, EAST = 1U << 1, SELECT = 1U << 8, START = 1U << 9,
                     PAD_UP = 1U << 12, PAD_DOWN = 1U << 13, PAD_LEFT = 1U << 14,
                     PAD_RIGHT = 1U << 15, HOME = 1U << 16;

std::vector<int> KeysDown(const KeyState& keys) {
  std::vector<int> down;
  for (int key = 0; key < 256; ++key) {
    if (keys[std::size_t(key)] & KEY_DOWN_BIT) down.push_back(key);
  }
  return down;
}

std::vector<int> KeysOfPads(const WebPads& pads) {
  KeyState keys{};
  pads.AddHeldKeys(keys);
  return KeysDown(keys);
}

struct AxisCase {
  double axis;
  int expected;
};

TEST(WebPads, StickAxesTakeTheRulesScaleWithHalfWayOnItsLimit) {
  const AxisCase cases[] = {
      {0.0, 0},
      {0.5, 16384},
      {-0.5, -16384},
      {0.25, 8192},
      {0.5001, 16387},
      {-0.5001, -16387},
      {1.0, 32767},
      {-1.0, -32768},
      {1.5, 32767},
      {-1.5, -32768},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const AxisCase& axis_case : cases) {
    EXPECT_EQ(StickAxisOfBrowser(axis_case.axis), axis_case.expected) << axis_case.axis;
  }
}

struct PadCase {
  PadButtons buttons;
  double axis_x;
  double axis_y;
  std::vector<int> keys;
};

TEST(WebPads, StandardButtonsAndTheLeftStickGiveTheRulesKeys) {
  const PadCase cases[] = {
      {0, 0.0, 0.0, {}},
      {PAD_UP, 0.0, 0.0, {UP}},
      {PAD_DOWN, 0.0, 0.0, {DOWN}},
      {PAD_LEFT, 0.0, 0.0, {LEFT}},
      {PAD_RIGHT, 0.0, 0.0, {RIGHT}},
      {SOUTH, 0.0, 0.0, {CONTROL}},
      {START, 0.0, 0.0, {P}},
      {SOUTH | PAD_LEFT | START, 0.0, 0.0, {CONTROL, LEFT, P}},
      // No other button stands for a key: East, Select and the home button.
      {EAST | SELECT | HOME, 0.0, 0.0, {}},
      // The browser's y grows downward, as the rule's does.
      {0, 0.0, -0.9, {UP}},
      {0, 0.0, 0.9, {DOWN}},
      {0, -0.9, 0.0, {LEFT}},
      {0, 0.9, 0.0, {RIGHT}},
      // Exactly half way presses nothing; just past it does.
      {0, 0.5, 0.0, {}},
      {0, -0.5, 0.0, {}},
      {0, 0.0, 0.5, {}},
      {0, 0.0, -0.5, {}},
      {0, 0.51, 0.0, {RIGHT}},
      {0, 0.0, -0.51, {UP}},
      // On a diagonal the axis pushed further steers.
      {0, 0.6, 0.9, {DOWN}},
      {0, -0.9, -0.6, {LEFT}},
      // The stick and the D-pad add up.
      {PAD_UP, 0.9, 0.0, {UP, RIGHT}},
  };
  for (const PadCase& pad_case : cases) {
    WebPads pads;
    pads.Add(pad_case.buttons, pad_case.axis_x, pad_case.axis_y);
    EXPECT_EQ(KeysOfPads(pads), pad_case.keys) << "buttons " << pad_case.buttons << " stick "
                                               << pad_case.axis_x << ", " << pad_case.axis_y;
  }
}

TEST(WebPads, EveryPadOfTheFrameAddsItsKeys) {
  WebPads pads;
  pads.Add(PAD_LEFT, 0.0, 0.0);
  pads.Add(START, 0.0, 0.0);
  EXPECT_EQ(KeysOfPads(pads), (std::vector<int>{LEFT, P}));
}

TEST(WebPads, APadGoneFromTheFramesListHoldsNothing) {
  WebPads pads;
  pads.Add(START | PAD_DOWN, 0.0, 0.0);
  pads.Clear();
  EXPECT_TRUE(KeysOfPads(pads).empty());
}

TEST(WebPads, ThePadsKeysJoinTheKeyboardsInOneSnapshot) {
  WebKeyboard keyboard;
  keyboard.KeyDown("Escape", "Escape", {});
  keyboard.KeyDown("ArrowUp", "ArrowUp", {});
  WebPads pads;
  pads.Add(START | SOUTH, -0.9, 0.0);
  KeyState keys;
  keys.fill(0x55);  // whatever the buffer held before
  keyboard.Read(keys);
  pads.AddHeldKeys(keys);
  EXPECT_EQ(KeysDown(keys), (std::vector<int>{CONTROL, ESCAPE, LEFT, UP, P}));
}

}  // namespace
}  // namespace brenmoor
