// The pad rule: buttons first, then the stick, each adding to the keys held.
#include "backends/common/pad_keys.h"

#include <cstdlib>

namespace brenmoor {
namespace {

// The stick steers one way at a time: on a diagonal the axis pushed further.
int StickKey(int x, int y) {
  if (std::abs(x) > std::abs(y)) {
    if (std::abs(x) > STICK_PRESSED_BEYOND) return x < 0 ? vk::LEFT : vk::RIGHT;
  } else if (std::abs(y) > STICK_PRESSED_BEYOND) {
    return y < 0 ? vk::UP : vk::DOWN;
  }
  return 0;
}

void Hold(KeyState& keys, int virtual_key) { keys[std::size_t(virtual_key)] |= KEY_DOWN_BIT; }

}  // namespace

void AddPadKeys(const PadState& pad, KeyState& keys) {
  const std::pair<bool, int> buttons[] = {
      {pad.up, vk::UP},       {pad.down, vk::DOWN},     {pad.left, vk::LEFT},
      {pad.right, vk::RIGHT}, {pad.south, vk::CONTROL}, {pad.start, vk::P},
  };
  for (const auto& [held, key] : buttons) {
    if (held) Hold(keys, key);
  }
  if (int stick = StickKey(pad.stick_x, pad.stick_y); stick != 0) Hold(keys, stick);
}

}  // namespace brenmoor
