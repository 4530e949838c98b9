// Every phase of the game. AppIdle runs the one held in Game::phase once per
// due frame; each stores its successor there.
#pragma once

#include "game/game.h"
#include "platform/platform.h"

namespace brenmoor {

void EnterTitle(Game& game);          // title_screen.cpp
void TitlePhase(Game& game);          // title_screen.cpp
void SetupLevel(Game& game);          // setup_level.cpp
void LevelIntroPhase(Game& game);     // interludes.cpp
void PlayPhase(Game& game);           // play_step.cpp
void PausedPhase(Game& game);         // interludes.cpp
void LevelCompletePhase(Game& game);  // interludes.cpp
void DyingPhase(Game& game);          // interludes.cpp

// The procedure's name, or "unknown"; for the replay tool and test messages.
const char* PhaseName(Phase phase);

// What the phase shows the player: the title, a game in play (its intro,
// interludes and the end of a game among it), or the pause.
Scene SceneOf(Phase phase);  // scene_of.cpp

}  // namespace brenmoor
