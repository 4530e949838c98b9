#include "game/key_lockout.h"

namespace brenmoor {

bool TakeKeyLock(Game& game) {
  if (!TickAfter(game.frame_due, game.key_lock_until)) return false;
  game.key_lock_until = game.frame_due + KEY_LOCK_MS;
  return true;
}

}  // namespace brenmoor
