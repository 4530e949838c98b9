// Building a level: the whole of it, and the steps worth calling on their own
// (a fresh ringed board, the portal pairs of game.level on it, the start snake).
#pragma once

#include "game/game.h"

namespace brenmoor {

// Level game.level + 1: ring, portals, walls, food, the snake at its start,
// and the per-level counters reset.
void BuildNextLevel(Game& game);

// Play area empty, ring wall.
void ClearBoard(Game& game);

// The snake at its start, heading up, laid over whatever its cells hold.
void LayStartSnake(Game& game);

// Clears the inner portal_at and places the pairs of game.level, marking their
// cells on the board with their ids.
void PlacePortals(Game& game);

}  // namespace brenmoor
