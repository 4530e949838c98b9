// The 500 ms lockout shared by every key that must not repeat each frame
// (title keys, pause and resume). One deadline serves them all.
#pragma once

#include "game/game.h"

namespace brenmoor {

inline constexpr Tick KEY_LOCK_MS = 500;

// Call when a lockout key is down: true when it may act now, and the lockout
// then starts again from this frame.
bool TakeKeyLock(Game& game);

// Locks every lockout key for 500 ms from this frame.
void LockKeys(Game& game);

// The frame clock moves frame_due forward only through this, so that it notes
// the lockout deadline passing on the way, however far the step.
void AdvanceFrameDue(Game& game, Tick new_due);

}  // namespace brenmoor
