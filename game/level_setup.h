// The steps of building a level that are worth calling on their own: a fresh
// ringed board, and the portal pairs of game.level on it.
#pragma once

#include "game/game.h"

namespace brenmoor {

// Play area empty, ring wall.
void ClearBoard(Game& game);

// Clears the inner portal_at and places the pairs of game.level, marking their
// cells on the board with their ids.
void PlacePortals(Game& game);

}  // namespace brenmoor
