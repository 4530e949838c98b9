// The inner walls of a level: thin branching lines grown cell by cell from
// seeds, each cell only where a fixed pattern around it is free, so walls keep
// apart and never cut the play area in two.
#pragma once

#include <array>
#include <cstdint>

#include "game/game.h"

namespace brenmoor {

inline constexpr int WALL_LIST_SIZE = 251;  // a stage adds at most 119 cells

// The highest worm_shape entry a growth test checks: the whole 3 x 5 box
// ahead, or only its first row and the middle of the second.
inline constexpr std::int32_t WIDE_SHAPE_LEN = 14;
inline constexpr std::int32_t NARROW_SHAPE_LEN = 7;

// Cells a growing wall needs free, as steps from the cell grown from: rows
// ahead, right and left of the growth heading.
inline constexpr std::array<std::array<std::int32_t, 15>, 3> worm_shape = {{
    {1, 2, 1, 1, 2, 1, 1, 2, 3, 3, 2, 3, 3, 2, 3},
    {0, 0, 1, 2, 1, 0, 0, 0, 0, 1, 2, 2, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 1, 2, 2},
}};

// Shared by the generator's steps for one build; each stage grows only the
// cells it listed itself.
struct WallContext {
  std::array<std::int32_t, WALL_LIST_SIZE> wall_rows{};
  std::array<std::int32_t, WALL_LIST_SIZE> wall_cols{};
  // Per listed cell, a bit for each heading found blocked: walls only ever take
  // cells, so a blocked heading stays blocked for the whole build.
  std::array<std::uint8_t, WALL_LIST_SIZE> wall_closed{};
  std::int32_t wall_count = 0;
  std::int32_t wall_pick = 0;
  std::int32_t wall_budget = 0;
  std::int32_t block_count = 0;
};

// All three stages for game.level on a board holding the ring and the portals.
void BuildWalls(Game& game);

// Stage 1: seeds against the ring, grown with the wide clearance.
void BuildBorderWalls(Game& game, WallContext& walls);

// Stages 2 and 3: block_count / divisor seeds in open ground, then growth.
void PlaceBlocks(Game& game, WallContext& walls, std::int32_t divisor, std::int32_t shape_len);

// Up to n seeds, each a single cell against the ring with free ground around it.
void PlaceBorderSeeds(Game& game, WallContext& walls, std::int32_t n);

// last - first + 1 growth steps from the listed cells.
void GrowWalls(Game& game, WallContext& walls, std::int32_t first, std::int32_t last,
               std::int32_t shape_len);

// One attempt to grow a cell next to the listed cell at wall_pick.
bool TryGrowWall(Game& game, WallContext& walls, std::int32_t shape_len);

// The cursor as a block seed when the 3 x 3 square around it is free.
bool TryPlaceBlock(Game& game, WallContext& walls);

// Walls the cursor cell and lists it.
void AddWall(Game& game, WallContext& walls);

}  // namespace brenmoor
