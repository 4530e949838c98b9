// One line of JSON describing the game after a frame, for scripts and bug reports.
#pragma once

#include <string>

#include "game/game.h"

namespace brenmoor::replay {

std::string StateJson(const Game& game, long long frame);

}  // namespace brenmoor::replay
