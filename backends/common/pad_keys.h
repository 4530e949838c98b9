// Which keys a game pad stands for: the D-pad and the left stick steer as the
// arrow keys, the south button is Control and Start is P. No button quits.
#pragma once

#include <SDL_gamecontroller.h>

#include "platform/keyboard.h"

namespace brenmoor {

// A stick axis presses its direction only past half its range: a worn stick
// resting off centre, or a light touch, steers nothing.
inline constexpr int STICK_PRESSED_BEYOND = 16384;

// Sets the down bit of every key the pad holds and clears none, so the
// keyboard's keys stay down beside the pad's.
void AddPadKeys(SDL_GameController* pad, KeyState& keys);

}  // namespace brenmoor
