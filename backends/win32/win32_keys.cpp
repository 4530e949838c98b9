// The game's key snapshot from GetKeyboardState's 256 bytes.
#include "backends/win32/win32_keys.h"

namespace brenmoor {

void KeyStateFromWindows(std::span<const std::uint8_t, 256> windows_keys, KeyState& keys) {
  for (std::size_t code = 0; code < keys.size(); ++code) {
    keys[code] = windows_keys[code] & KEY_DOWN_BIT;
  }
}

}  // namespace brenmoor
