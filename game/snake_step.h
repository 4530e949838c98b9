// The rules of one move step: the snake's portals, food, collisions, energy,
// tail and lives.
#pragma once

#include "game/game.h"

namespace brenmoor {

// What a step leaves the phase to act on. Both can hold, and then the cleared
// level wins.
struct StepEnd {
  bool life_lost = false;
  bool level_cleared = false;
};

// Moves the snake one step along the wanted heading and keeps the counters.
StepEnd SnakeStep(Game& game);

}  // namespace brenmoor
