// The pad rule: buttons first, then the stick, each adding to the keys held.
#include "backends/common/pad_keys.h"

#include <cstdlib>

namespace brenmoor {
namespace {

// The stick steers one way at a time: on a diagonal the axis pushed further.
int StickKey(int x, int y) {
  if (std::abs(x) > std::abs(y)) {
    if (std::abs(x) > STICK_PRESSED_BEYOND) return x < 0 ? vk::kLeft : vk::kRight;
  } else if (std::abs(y) > STICK_PRESSED_BEYOND) {
    return y < 0 ? vk::kUp : vk::kDown;
  }
  return 0;
}

void Hold(KeyState& keys, int virtual_key) { keys[std::size_t(virtual_key)] |= kKeyDownBit; }

}  // namespace

void AddPadKeys(const PadState& pad, KeyState& keys) {
  const std::pair<bool, int> buttons[] = {
      {pad.up, vk::kUp},           {pad.down, vk::kDown}, {pad.left, vk::kLeft},
      {pad.right, vk::kRight},     {pad.south, vk::kControl}, {pad.start, vk::kP},
  };
  for (const auto& [held, key] : buttons) {
    if (held) Hold(keys, key);
  }
  if (int stick = StickKey(pad.stick_x, pad.stick_y); stick != 0) Hold(keys, stick);
}

}  // namespace brenmoor
