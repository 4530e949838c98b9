// The cursor search over the board and the placement tests of portals and food.
#include "game/item_placement.h"

#include "game/board.h"
#include "platform/random_source.h"

namespace brenmoor {

namespace {

// Puts portals and food on the board by trial: PlaceItems sets place_id, the searches move the
// shared cursor, and a placement test judges the cell under it. Both tests write their item before
// returning true, so a search stops at the first success. The row-by-row scan runs only when the
// random tries all fail.
bool CursorCellFree(const Game& game, std::int32_t dy, std::int32_t dx) {
  return IsFree(game.board[game.cursor_row + dy][game.cursor_col + dx]);
}

bool TryRandomCells(Game& game, PlacementTest test) {
  for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
    // Keeps the cursor in 1..31, so a neighbour one step away stays within the board's 0..32.
    game.cursor_row = game.random.Random(PLAY_LAST) + 1;
    game.cursor_col = game.random.Random(PLAY_LAST) + 1;
    if (test(game)) return true;
  }
  return false;
}

// Row by row, wrapping from (31, 31) to (1, 1).
void AdvanceCursor(Game& game) {
  if (++game.cursor_col <= PLAY_LAST) return;
  game.cursor_col = PLAY_FIRST;
  if (++game.cursor_row > PLAY_LAST) game.cursor_row = PLAY_FIRST;
}

bool ScanCells(Game& game, PlacementTest test) {
  for (int step = 0; step < PLACEMENT_SCAN; ++step) {
    AdvanceCursor(game);
    if (test(game)) return true;
  }
  return false;
}

std::int32_t NextFoodKind(Game& game) {
  if (game.special_food_left <= 0) return CELL_FOOD;
  static constexpr std::int32_t SPECIAL_KINDS[] = {CELL_FOOD_4, CELL_FOOD_7, CELL_FOOD_13};
  // With 5 left the remainder is 2, giving CELL_FOOD_13; then 4 gives CELL_FOOD_7 and 3 gives
  // CELL_FOOD_4.
  std::int32_t kind = SPECIAL_KINDS[game.special_food_left % 3];
  --game.special_food_left;
  return kind;
}

}  // namespace

void PlaceItems(Game& game, std::int32_t first, std::int32_t last, PlacementTest test) {
  for (game.place_id = first; game.place_id <= last; ++game.place_id) {
    if (!TryRandomCells(game, test)) ScanCells(game, test);
  }
}

bool TryPlacePortal(Game& game) {
  if (InStartArea(game, START_CLEARANCE)) return false;
  if (!CursorCellFree(game, 0, 0)) return false;
  for (int h = 0; h < 4; ++h) {
    if (!CursorCellFree(game, dir_dy[h], dir_dx[h])) return false;
  }
  game.board[game.cursor_row][game.cursor_col] = game.place_id;
  game.portal_at[game.cursor_row][game.cursor_col] = game.place_id;
  // Paired ids differ in the lowest bit, as 6 and 7 do: placing 6 fills portal_row[7], so portal 7
  // leads to it.
  std::int32_t partner = game.place_id ^ 1;
  game.portal_row[partner] = game.cursor_row;
  game.portal_col[partner] = game.cursor_col;
  return true;
}

bool TryPlaceFood(Game& game) {
  if (InStartArea(game, START_COLUMN)) return false;
  if (!CursorCellFree(game, 0, 0)) return false;
  // NextFoodKind uses up a special food, so it runs only once the cell is accepted.
  game.board[game.cursor_row][game.cursor_col] = NextFoodKind(game);
  ++game.food_left;
  return true;
}

}  // namespace brenmoor
