// SetupLevel: the phase that builds the next level and opens its intro.
#include "game/level_setup.h"
#include "phases/phases.h"

namespace brenmoor {

void SetupLevel(Game& game) {
  BuildNextLevel(game);
  game.phase = LevelIntroPhase;
}

}  // namespace brenmoor
