// The walk along the snake from its tail to its head.
#include "tools/checks/snake_chain.h"

namespace brenmoor::checks {

std::optional<std::vector<ChainCell>> ChainCells(const Game& game) {
  std::vector<ChainCell> cells;
  std::int32_t row = game.tail_row;
  std::int32_t col = game.tail_col;
  // Clearing the pair in this copy stops the walk from jumping back. From id 2 it lands on the
  // cell of id 3, also pair 1, which is no longer busy, so the heading stored there is followed.
  auto busy = game.portal_busy;  // the tail frees each pair as it comes through
  // The bound ends a walk whose headings run in a circle and never meet the head.
  while (cells.size() < std::size_t(BOARD_SIZE * BOARD_SIZE)) {
    if (!InPlayArea(row, col)) return std::nullopt;
    cells.push_back({row, col});
    // Tested before the portal, so that a head resting on a portal cell ends the walk instead of
    // jumping.
    if (row == game.head_row && col == game.head_col) return cells;
    std::int32_t id = game.portal_at[row][col];
    if (id > 0 && id <= game.portal_top_id && id < PORTAL_IDS && busy[std::size_t(id / 2)]) {
      busy[std::size_t(id / 2)] = false;
      std::int32_t next_row = game.portal_row[std::size_t(id)];
      col = game.portal_col[std::size_t(id)];
      row = next_row;
      continue;
    }
    std::int32_t heading = game.board[row][col];
    if (heading < DIR_UP || heading > DIR_LEFT) return std::nullopt;
    row += dir_dy[heading];
    col += dir_dx[heading];
  }
  return std::nullopt;
}

std::optional<int> ChainLength(const Game& game) {
  std::optional<std::vector<ChainCell>> cells = ChainCells(game);
  if (!cells) return std::nullopt;
  return int(cells->size());
}

int BodyCells(const Game& game) {
  int cells = 0;
  for (std::int32_t row = PLAY_FIRST; row <= PLAY_LAST; ++row) {
    for (std::int32_t col = PLAY_FIRST; col <= PLAY_LAST; ++col) {
      bool head = row == game.head_row && col == game.head_col;
      std::int32_t code = game.board[row][col];
      if (!head && code >= DIR_UP && code <= DIR_LEFT) ++cells;
    }
  }
  return cells;
}

// A snake whose tail is its head passes with a chain of 1 and no body cells.
bool ChainIsWhole(const Game& game) {
  std::optional<int> length = ChainLength(game);
  return length && *length == BodyCells(game) + 1;
}

}  // namespace brenmoor::checks
