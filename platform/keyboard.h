// The keyboard as the game sees it: one snapshot of 256 bytes per frame, indexed
// by Windows virtual-key code, bit 7 set while the key is down.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace brenmoor {

using KeyState = std::array<std::uint8_t, 256>;

inline constexpr std::uint8_t KEY_DOWN_BIT = 0x80;

constexpr bool IsKeyDown(const KeyState& keys, int virtual_key) {
  return (keys[std::size_t(virtual_key) & 0xFF] & KEY_DOWN_BIT) != 0;
}

// Windows reports Shift, Control and Alt by side and also by a side-neutral
// code; a backend that knows only the sides adds the neutral codes with this.
inline void AddSideNeutralModifiers(KeyState& keys) {
  constexpr std::pair<int, int> SIDED_MODIFIERS[] = {
      {160, 16}, {161, 16}, {162, 17}, {163, 17}, {164, 18}, {165, 18},
  };
  for (auto [sided, neutral] : SIDED_MODIFIERS) {
    if (IsKeyDown(keys, sided)) keys[std::size_t(neutral)] = KEY_DOWN_BIT;
  }
}

// Virtual-key codes the game reads by name.
namespace vk {
inline constexpr int CONTROL = 17;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DIGIT_0 = 48;
inline constexpr int A = 65;
inline constexpr int P = 80;
inline constexpr int W = 87;
inline constexpr int F1 = 112;
inline constexpr int F4 = 115;
inline constexpr int F8 = 119;
}  // namespace vk

}  // namespace brenmoor
