// Which keys a game pad stands for, on every backend: the D-pad and the left
// stick steer as the arrow keys, the bottom face button is Control and Start is
// P. No button quits.
#pragma once

#include "platform/keyboard.h"

namespace brenmoor {

// A stick axis presses its direction only past half its range: a worn stick
// resting off centre, or a light touch, steers nothing.
inline constexpr int STICK_PRESSED_BEYOND = 16384;

// What a pad holds of what the game reads, as every pad interface reports it.
// The stick's axes run from -32768 to 32767, y growing downward as SDL and the
// browser give it; a backend whose y grows upward negates it first.
struct PadState {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool south = false;  // A on an Xbox pad, the cross on a PlayStation one
  bool start = false;
  int stick_x = 0;
  int stick_y = 0;
};

// Sets the down bit of every key the pad holds and clears none, so the
// keyboard's keys stay down beside the pad's.
void AddPadKeys(const PadState& pad, KeyState& keys);

}  // namespace brenmoor
