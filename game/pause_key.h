// The pause keys, read the same way when pausing and when resuming.
#pragma once

#include "platform/keyboard.h"

namespace brenmoor {

// F1 and P act alike; both down at once count as one press.
constexpr bool PauseKeyDown(const KeyState& keys) {
  return IsKeyDown(keys, vk::F1) || IsKeyDown(keys, vk::P);
}

}  // namespace brenmoor
