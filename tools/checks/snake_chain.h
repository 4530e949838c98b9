// Follows the snake on the board the way the tail will: from the tail along the
// stored headings, jumping at the cells of busy portal pairs, up to the head.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/game.h"
#include "game/play_area.h"

namespace brenmoor::checks {

struct ChainCell {
  std::int32_t row = 0;
  std::int32_t col = 0;
};

// The cells from tail to head inclusive, or nothing when the chain leaves the
// play area, reads a cell that is not a heading or never reaches the head.
std::optional<std::vector<ChainCell>> ChainCells(const Game& game);

// The number of cells of ChainCells.
std::optional<int> ChainLength(const Game& game);

// Cells of the play area holding a heading, the head's own cell left out.
int BodyCells(const Game& game);

// The chain from the tail reaches the head through every body cell and no other.
bool ChainIsWhole(const Game& game);

}  // namespace brenmoor::checks
