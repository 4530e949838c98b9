// The game's keyboard snapshot from the one GetKeyboardState fills.
#pragma once

#include <cstdint>
#include <span>

#include "platform/keyboard.h"

namespace brenmoor {

// Windows already reports virtual-key codes (the keypad gives the navigation
// codes while Num Lock is off), but it also sets bit 0 of every key pressed an
// odd number of times. Only the down bit reaches the game.
void KeyStateFromWindows(std::span<const std::uint8_t, 256> windows_keys, KeyState& keys);

}  // namespace brenmoor
