// The play area inside the ring, and the snake's start with the zones kept
// clear around it while a level is built.
#pragma once

#include <cstdint>

#include "game/board.h"

namespace brenmoor {

// Rows and columns 1..31; the ring holds rows and columns 0 and 32.
inline constexpr std::int32_t PLAY_FIRST = 1;
inline constexpr std::int32_t PLAY_LAST = BOARD_SIZE - 2;
inline constexpr std::int32_t PLAY_SIZE = PLAY_LAST - PLAY_FIRST + 1;

// Blocks of inner wall take their top-left cell in rows and columns 2..30.
inline constexpr std::int32_t BLOCK_FIRST = PLAY_FIRST + 1;
inline constexpr std::int32_t BLOCK_LAST = PLAY_LAST - 1;
inline constexpr std::int32_t BLOCK_SPAN = BLOCK_LAST - BLOCK_FIRST + 1;

constexpr bool InPlayArea(std::int32_t row, std::int32_t col) {
  return row >= PLAY_FIRST && row <= PLAY_LAST && col >= PLAY_FIRST && col <= PLAY_LAST;
}

// The snake starts on this column, head up.
inline constexpr std::int32_t START_HEAD_ROW = 14;
inline constexpr std::int32_t START_TAIL_ROW = 17;
inline constexpr std::int32_t START_COL = 16;

// Rows and columns either side of the start cell (14, 16).
struct StartZone {
  std::int32_t row_reach;
  std::int32_t col_reach;
};
// Portals and inner walls keep off rows 10..18 of columns 15..17.
inline constexpr StartZone START_CLEARANCE{4, 1};
// Food keeps off rows 10..18 of the start column.
inline constexpr StartZone START_COLUMN{4, 0};

}  // namespace brenmoor
