// Helpers for the level-building tests: a game to build levels in, the level
// rules as the tests expect them, and the wall stages recorded one by one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "game/level_setup.h"
#include "game/wall_generator.h"
#include "graphics/canvas.h"
#include "phases/phases.h"
#include "phases/start_game.h"
#include "platform/random_source.h"
#include "tests/support/board_cell.h"

namespace brenmoor::testing {

inline bool SideBySide(Cell a, Cell b) {
  return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}
inline bool Touching(Cell a, Cell b) {
  return !(a == b) && std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}
// Rows or columns 1 and 31: the cells that touch the ring.
inline bool OnEdgeBand(Cell cell) {
  return cell.row == 1 || cell.row == 31 || cell.col == 1 || cell.col == 31;
}
inline bool InNoWallZone(Cell cell) {
  return cell.row >= 10 && cell.row <= 18 && cell.col >= 15 && cell.col <= 17;
}

// What the level rules promise, per level number.
struct LevelRules {
  std::int32_t food_total;
  std::int32_t specials;
  std::int32_t border_seeds;
  std::int32_t stage1_cells;
  std::int32_t block_seeds;  // wide and close together
  std::int32_t block_cells;
};

inline LevelRules RulesFor(std::int32_t level) {
  std::int32_t food_total = std::min(level * 12 / 5 + 20, 270);
  std::int32_t budget = std::min(level * 6 / 5 + 5, 125);
  std::int32_t block_count = std::min(level * 3 / 5 + 1, 62);
  return {food_total,
          food_total * 2 / 5,
          budget / 7,
          std::max(budget - 6, 0),
          block_count / 7 + block_count / 2,
          2 * std::max(block_count - 1, 0)};
}

// One game and its random source, reused from build to build like a real game.
class LevelBuilder {
 public:
  Game& Build(std::int32_t level, std::uint64_t seed, bool no_walls = false,
              bool timed_mode = false) {
    random.Seed(seed);
    game.no_walls = no_walls;
    game.timed_mode = timed_mode;
    StartGame(game, level);
    SetupLevel(game);
    return game;
  }

  Canvas canvas;
  RandomSource random;
  Game game{canvas, random};
};

// The cells one wall stage added, in order, and the board it started from.
struct WallStage {
  Grid before{};
  std::vector<Cell> cells;
  std::int32_t shape_len = 0;
};

inline std::vector<Cell> ListedCells(const WallContext& walls) {
  std::vector<Cell> cells;
  for (std::int32_t i = 0; i < walls.wall_count; ++i) {
    cells.push_back({walls.wall_rows[i], walls.wall_cols[i]});
  }
  return cells;
}

// The walls of game.level built stage by stage on a board of ring and portals,
// in BuildWalls' own order.
inline std::array<WallStage, 3> BuildWallStages(Game& game) {
  ClearBoard(game);
  PlacePortals(game);
  WallContext walls;
  std::array<WallStage, 3> stages;
  stages[0] = {game.board, {}, WIDE_SHAPE_LEN};
  BuildBorderWalls(game, walls);
  stages[0].cells = ListedCells(walls);
  stages[1] = {game.board, {}, WIDE_SHAPE_LEN};
  PlaceBlocks(game, walls, 7, WIDE_SHAPE_LEN);
  stages[1].cells = ListedCells(walls);
  stages[2] = {game.board, {}, NARROW_SHAPE_LEN};
  PlaceBlocks(game, walls, 2, NARROW_SHAPE_LEN);
  stages[2].cells = ListedCells(walls);
  return stages;
}

// Seeds are the listed cells with no earlier listed cell beside them: a grown
// cell always lies beside the cell it grew from.
inline int SeedCount(const WallStage& stage) {
  int seeds = 0;
  for (std::size_t i = 0; i < stage.cells.size(); ++i) {
    bool grown = std::any_of(stage.cells.begin(), stage.cells.begin() + i,
                             [&](Cell earlier) { return SideBySide(earlier, stage.cells[i]); });
    if (!grown) ++seeds;
  }
  return seeds;
}

}  // namespace brenmoor::testing
