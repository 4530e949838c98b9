// The 500 ms lockout shared by every key that must not repeat each frame
// (title keys, pause and resume). One deadline serves them all.
#pragma once

#include "game/game.h"

namespace brenmoor {

inline constexpr Tick KEY_LOCK_MS = 500;

// Call when a lockout key is down: true when it may act now, and the lockout
// then starts again from this frame.
bool TakeKeyLock(Game& game);

}  // namespace brenmoor
