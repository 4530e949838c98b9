// Putting portals and food on the board while a level is built: one cursor
// search shared by every item, and the test that accepts a cell for each kind.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "game/play_area.h"

namespace brenmoor {

// Random cells tried per item before the cell-by-cell scan.
inline constexpr int PLACEMENT_TRIES = 16;
// Every cell of the play area at least once, starting after the last random try.
inline constexpr int PLACEMENT_SCAN = PLAY_SIZE * PLAY_SIZE + 1;

// Accepts the cell at the cursor and puts its item there, or changes nothing.
using PlacementTest = bool (*)(Game& game);

// Whether the cursor lies in the zone around the snake's start cell.
inline bool InStartArea(const Game& game, StartZone zone) {
  return START_COL - zone.col_reach <= game.cursor_col &&
         game.cursor_col <= START_COL + zone.col_reach &&
         START_HEAD_ROW - zone.row_reach <= game.cursor_row &&
         game.cursor_row <= START_HEAD_ROW + zone.row_reach;
}

// Places one item for each place_id from first to last; an item that finds no
// cell is skipped.
void PlaceItems(Game& game, std::int32_t first, std::int32_t last, PlacementTest test);

// Portal place_id on a free cell with free neighbours, away from the start;
// its cell goes into the partner id's slots.
bool TryPlacePortal(Game& game);

// Food on a free cell off the start column: special kinds first, while any are left.
bool TryPlaceFood(Game& game);

}  // namespace brenmoor
