// The one deadline of the keys that must not repeat every frame.
#include "game/key_lockout.h"

namespace brenmoor {

bool TakeKeyLock(Game& game) {
  if (!game.key_lock_passed && !TickAfter(game.frame_due, game.key_lock_until)) return false;
  LockKeys(game);
  return true;
}

void LockKeys(Game& game) {
  game.key_lock_until = game.frame_due + KEY_LOCK_MS;
  game.key_lock_passed = false;
}

// Both distances are taken forward from the old frame_due, so they compare
// rightly whatever the size of the step.
void AdvanceFrameDue(Game& game, Tick new_due) {
  Tick to_deadline = game.key_lock_until - game.frame_due;
  Tick step = new_due - game.frame_due;
  if (to_deadline < step) game.key_lock_passed = true;
  game.frame_due = new_due;
}

}  // namespace brenmoor
