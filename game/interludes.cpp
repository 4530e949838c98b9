// Placeholder until the interludes land.
#include "game/phases.h"

namespace brenmoor {

void LevelIntroPhase(Game& game) { game.phase = PlayPhase; }
void PausedPhase(Game& game) { game.phase = PlayPhase; }
void LevelCompletePhase(Game& game) { game.phase = SetupLevel; }
void DyingPhase(Game& game) { game.phase = EnterTitle; }

}  // namespace brenmoor
