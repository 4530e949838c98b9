// Follows the snake on the board the way the tail will: from the tail along the
// stored headings, jumping at the cells of busy portal pairs, up to the head.
#pragma once

#include <optional>

#include "game/game.h"

namespace brenmoor::testing {

inline bool InPlayArea(std::int32_t row, std::int32_t col) {
  return row >= 1 && row <= BOARD_SIZE - 2 && col >= 1 && col <= BOARD_SIZE - 2;
}

// Number of cells from tail to head inclusive, or nothing when the chain leaves
// the play area, reads a cell that is not a heading or never reaches the head.
inline std::optional<int> ChainLength(const Game& game) {
  std::int32_t row = game.tail_row;
  std::int32_t col = game.tail_col;
  auto busy = game.portal_busy;  // the tail frees each pair as it comes through
  for (int length = 1; length <= BOARD_SIZE * BOARD_SIZE; ++length) {
    if (!InPlayArea(row, col)) return std::nullopt;
    if (row == game.head_row && col == game.head_col) return length;
    std::int32_t id = game.portal_at[row][col];
    if (id > 0 && id <= game.portal_top_id && busy[std::size_t(id / 2)]) {
      busy[std::size_t(id / 2)] = false;
      std::int32_t next_row = game.portal_row[id];
      col = game.portal_col[id];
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

// Cells of the play area holding a heading, the head's own cell left out.
inline int BodyCells(const Game& game) {
  int cells = 0;
  for (std::int32_t row = 1; row <= BOARD_SIZE - 2; ++row) {
    for (std::int32_t col = 1; col <= BOARD_SIZE - 2; ++col) {
      bool head = row == game.head_row && col == game.head_col;
      std::int32_t code = game.board[row][col];
      if (!head && code >= DIR_UP && code <= DIR_LEFT) ++cells;
    }
  }
  return cells;
}

// The chain from the tail reaches the head through every body cell and no other.
inline bool ChainIsWhole(const Game& game) {
  std::optional<int> length = ChainLength(game);
  return length && *length == BodyCells(game) + 1;
}

}  // namespace brenmoor::testing
