// Every phase of the game. AppIdle runs the one held in Game::phase once per
// due frame; each stores its successor there.
#pragma once

#include "game/game.h"

namespace brenmoor {

void EnterTitle(Game& game);          // screens/title_screen.cpp
void TitlePhase(Game& game);          // screens/title_screen.cpp
void SetupLevel(Game& game);          // game/level_setup.cpp
void LevelIntroPhase(Game& game);     // game/interludes.cpp
void PlayPhase(Game& game);           // game/play_step.cpp
void PausedPhase(Game& game);         // game/interludes.cpp
void LevelCompletePhase(Game& game);  // game/interludes.cpp
void DyingPhase(Game& game);          // game/interludes.cpp

// The procedure's name, or "unknown"; for the replay tool and test messages.
const char* PhaseName(Phase phase);

}  // namespace brenmoor
