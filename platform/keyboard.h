// The keyboard as the game sees it: one snapshot of 256 bytes per frame, indexed
// by Windows virtual-key code, bit 7 set while the key is down.
#pragma once

#include <array>
#include <cstdint>

namespace brenmoor {

using KeyState = std::array<std::uint8_t, 256>;

inline constexpr std::uint8_t kKeyDownBit = 0x80;

constexpr bool IsKeyDown(const KeyState& keys, int virtual_key) {
  return (keys[std::size_t(virtual_key) & 0xFF] & kKeyDownBit) != 0;
}

// Virtual-key codes the game reads by name.
namespace vk {
inline constexpr int kControl = 17;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDigit0 = 48;
inline constexpr int kA = 65;
inline constexpr int kP = 80;
inline constexpr int kW = 87;
inline constexpr int kF1 = 112;
inline constexpr int kF4 = 115;
inline constexpr int kF8 = 119;
}  // namespace vk

}  // namespace brenmoor
