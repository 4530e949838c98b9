// The keyboard snapshot taken from GetKeyboardState's bytes.
#include <gtest/gtest.h>

#include <array>

#include "backends/win32/win32_keys.h"

namespace brenmoor {
namespace {

TEST(KeySnapshot, OnlyTheDownBitReachesTheGame) {
  struct Case {
    std::uint8_t windows;  // bit 7 down, bit 0 toggled
    std::uint8_t game;
  };
  for (Case c : {Case{0x00, 0x00}, Case{0x01, 0x00}, Case{0x80, 0x80}, Case{0x81, 0x80},
                 Case{0x7F, 0x00}, Case{0xFF, 0x80}}) {
    std::array<std::uint8_t, 256> windows{};
    windows[vk::LEFT] = c.windows;
    KeyState keys;
    keys.fill(0x55);
    KeyStateFromWindows(windows, keys);
    EXPECT_EQ(keys[vk::LEFT], c.game) << int(c.windows);
    EXPECT_EQ(keys[vk::RIGHT], 0) << "a key not down was left set";
  }
}

// Windows reports the keypad's keys by what they do under Num Lock, so a
// keypad 4 is Left with Num Lock off and the digit key 100 with it on.
TEST(KeySnapshot, KeepsEveryCodeWhereWindowsPutsIt) {
  std::array<std::uint8_t, 256> windows{};
  for (int code : {vk::CONTROL, 100, vk::LEFT, 162, 255}) windows[code] = 0x80;
  KeyState keys;
  KeyStateFromWindows(windows, keys);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(IsKeyDown(keys, code), windows[code] != 0) << code;
  }
}

}  // namespace
}  // namespace brenmoor
