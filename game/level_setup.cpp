// Placeholder until level setup lands.
#include "game/phases.h"

namespace brenmoor {

void SetupLevel(Game& game) {
  game.level += 1;
  game.intro_frames = 50;
  game.phase = LevelIntroPhase;
}

}  // namespace brenmoor
