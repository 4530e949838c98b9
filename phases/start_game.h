// Starting a new game: what a start key on the title screen does, and what the
// replay tool and the tests do to begin at a chosen level.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace brenmoor {

inline constexpr std::int32_t START_LIVES = 4;

// Score 0, four lives; the next frame builds first_level.
void StartGame(Game& game, std::int32_t first_level);

}  // namespace brenmoor
