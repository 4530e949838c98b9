// The page's on-screen buttons as the game's keys: each is down while a finger
// or the mouse holds it, and a press shorter than a frame stays down until a
// frame has read it. No browser API is used here.
#pragma once

#include <array>
#include <bitset>

#include "platform/keyboard.h"

namespace brenmoor {

class TouchButtons {
 public:
  // virtual_key is the button's data-vk; a code outside the snapshot is ignored.
  void Press(int virtual_key);
  void Release(int virtual_key);
  void ReleaseAll();
  // Adds the buttons down to the snapshot; the frame reading them lets go of the short presses.
  void Read(KeyState& keys);

 private:
  // Fingers on each button: two may hold the same one.
  std::array<int, 256> held_{};
  std::bitset<256> unread_;
};

}  // namespace brenmoor
