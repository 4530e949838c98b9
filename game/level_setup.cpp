// Builds the next level (ring, portals, walls, food, the snake at
// its start) and resets the per-level counters.
#include "game/level_setup.h"

#include <algorithm>

#include "game/board.h"
#include "game/item_placement.h"
#include "game/play_area.h"
#include "game/wall_generator.h"

namespace brenmoor {

namespace {

// Raises the level number, then rebuilds the board with sizes and speeds taken from the raised
// number. Portals come first and stand on the board as ids, so the walls and food placed after
// them find those cells taken. The ids are wiped before the snake is laid, and the counters are
// reset last.
constexpr std::int32_t INTRO_FRAMES = 50;

void PlaceFood(Game& game) {
  game.food_left = 0;
  // Both end ids are included in the placing, so level 10 gives 44 and asks for items 0 to 44,
  // with up to 17 of them special.
  std::int32_t total = std::min(game.level * 12 / 5 + 20, 270);
  game.special_food_left = total * 2 / 5;
  PlaceItems(game, 0, total, TryPlaceFood);
}

// Every portal cell is named by its partner's slot.
void ClearPortalMarks(Game& game) {
  for (std::int32_t id = 2; id <= game.portal_top_id; ++id) {
    game.board[game.portal_row[id]][game.portal_col[id]] = CELL_EMPTY;
  }
}

void ResetLevelCounters(Game& game) {
  game.step_period = std::max(21 - game.level / 6, 0);
  game.step_wait = game.step_period;
  game.portal_busy.fill(false);
  game.grow_left = 0;
  // Falls by 2 a level and rests at 27 from level 61 on.
  game.energy = game.timed_mode ? std::max(148 - 2 * game.level, 27) : 0;
  game.intro_frames = INTRO_FRAMES;
}

}  // namespace

void ClearBoard(Game& game) {
  for (auto& row : game.board) row.fill(CELL_EMPTY);
  game.board.front().fill(CELL_WALL);
  game.board.back().fill(CELL_WALL);
  for (auto& row : game.board) {
    row.front() = CELL_WALL;
    row.back() = CELL_WALL;
  }
}

void LayStartSnake(Game& game) {
  game.head_row = START_HEAD_ROW;
  game.head_col = START_COL;
  game.tail_row = START_TAIL_ROW;
  game.tail_col = START_COL;
  for (std::int32_t row = START_HEAD_ROW; row <= START_TAIL_ROW; ++row) {
    game.board[row][START_COL] = DIR_UP;
  }
  game.heading = DIR_UP;
  game.wanted_heading = DIR_UP;
  game.last_heading = DIR_UP;
}

void PlacePortals(Game& game) {
  for (std::int32_t row = PLAY_FIRST; row <= PLAY_LAST; ++row) {
    std::fill(game.portal_at[row].begin() + 1, game.portal_at[row].end() - 1, 0);
  }
  // Level 23 gives 2 pairs, ids 2 to 5. Below level 11 the top id is 1, so the loops over portal
  // ids do nothing.
  std::int32_t pairs = std::min(game.level / 11, 9);
  game.portal_top_id = 2 * pairs + 1;
  PlaceItems(game, 2, game.portal_top_id, TryPlacePortal);
}

void BuildNextLevel(Game& game) {
  ClearBoard(game);
  game.retry_level = game.level;
  game.level += 1;
  PlacePortals(game);
  if (!game.no_walls || game.timed_mode) BuildWalls(game);
  PlaceFood(game);
  ClearPortalMarks(game);
  LayStartSnake(game);
  ResetLevelCounters(game);
}

}  // namespace brenmoor
