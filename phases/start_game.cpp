// Starting a new game.
#include "phases/start_game.h"

#include "phases/phases.h"

namespace brenmoor {

// SetupLevel adds the one taken off here.
void StartGame(Game& game, std::int32_t first_level) {
  game.score = 0;
  game.level = first_level - 1;
  game.lives = START_LIVES;
  game.phase = SetupLevel;
}

}  // namespace brenmoor
