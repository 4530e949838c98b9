// The keyboard as the game sees it: one snapshot of 256 bytes per frame, indexed
// by Windows virtual-key code, bit 7 set while the key is down.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/virtual_keys.h"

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
      {vk::LEFT_SHIFT, vk::SHIFT},     {vk::RIGHT_SHIFT, vk::SHIFT},
      {vk::LEFT_CONTROL, vk::CONTROL}, {vk::RIGHT_CONTROL, vk::CONTROL},
      {vk::LEFT_ALT, vk::ALT},         {vk::RIGHT_ALT, vk::ALT},
  };
  for (auto [sided, neutral] : SIDED_MODIFIERS) {
    if (IsKeyDown(keys, sided)) keys[std::size_t(neutral)] = KEY_DOWN_BIT;
  }
}

}  // namespace brenmoor
