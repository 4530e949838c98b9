// Seeding and growing the inner walls; every random draw in a fixed order, so a
// seed rebuilds the same walls.
#include "game/wall_generator.h"

#include <algorithm>

#include "game/board.h"
#include "game/even_chance.h"
#include "game/item_placement.h"
#include "game/play_area.h"
#include "platform/random_source.h"

namespace brenmoor {

namespace {

// Builds the inner walls in three stages, each of which restarts the list in WallContext, plants
// seeds and then grows walls from the cells it listed. Cells of earlier stages stay on the board
// as obstacles but are not grown from again. The game's cursor carries the candidate cell from the
// placement tests to AddWall, so it must not move between the two.
constexpr int SEED_TRIES = 31;
constexpr int GROW_TRIES = 16;
// Every block position at least once.
constexpr int BLOCK_SCAN = BLOCK_SPAN * BLOCK_SPAN + 1;
constexpr std::uint8_t ALL_HEADINGS = 0xF;

// Both corners are included and nothing is checked against the board's edge, so callers must pass
// a rectangle that lies on the board.
bool RectFree(const Game& game, std::int32_t top, std::int32_t left, std::int32_t bottom,
              std::int32_t right) {
  for (std::int32_t row = top; row <= bottom; ++row) {
    for (std::int32_t col = left; col <= right; ++col) {
      if (!IsFree(game.board[row][col])) return false;
    }
  }
  return true;
}

// One random cell against the ring; true when its 2 x 5 band is free.
bool TryBorderSeed(Game& game) {
  // All three draws come before the test, so a refused try uses up as many as an accepted one.
  bool top_or_bottom = EvenChance(game.random);
  bool near_side = EvenChance(game.random);
  std::int32_t edge = near_side ? PLAY_FIRST : PLAY_LAST;
  std::int32_t depth_first = near_side ? 1 : 30;
  // Gives 4..28, so the band reaches 2..30 along the edge. Cells this close to the ring are never
  // in the start zone, which is why that is not tested here.
  std::int32_t along = game.random.Random(25) + 4;
  if (top_or_bottom) {
    game.cursor_row = edge;
    game.cursor_col = along;
    return RectFree(game, depth_first, along - 2, depth_first + 1, along + 2);
  }
  game.cursor_col = edge;
  game.cursor_row = along;
  return RectFree(game, along - 2, depth_first, along + 2, depth_first + 1);
}

struct Step {
  std::int32_t dy;
  std::int32_t dx;
};

// worm_shape turned into row and column steps once for each growth heading.
constexpr auto SHAPE_STEPS = [] {
  // Headings run clockwise, so right is one further and left three further, modulo 4: for heading
  // 3 they are 0 and 2. Entry 3 of the shape is one step ahead and two to the right.
  std::array<std::array<Step, 15>, 4> steps{};
  for (std::int32_t ahead = 0; ahead < 4; ++ahead) {
    std::int32_t right = (ahead + 1) % 4;
    std::int32_t left = (ahead + 3) % 4;
    for (std::size_t k = 0; k < 15; ++k) {
      std::int32_t f = worm_shape[0][k];
      std::int32_t r = worm_shape[1][k];
      std::int32_t l = worm_shape[2][k];
      steps[ahead][k] = {f * dir_dy[ahead] + r * dir_dy[right] + l * dir_dy[left],
                         f * dir_dx[ahead] + r * dir_dx[right] + l * dir_dx[left]};
    }
  }
  return steps;
}();

bool ShapeFree(const Game& game, std::int32_t row, std::int32_t col, std::int32_t ahead,
               std::int32_t shape_len) {
  // The bound is included: 14 checks 15 cells and 7 checks 8.
  for (std::int32_t k = 0; k <= shape_len; ++k) {
    std::int32_t cell_row = row + SHAPE_STEPS[ahead][k].dy;
    std::int32_t cell_col = col + SHAPE_STEPS[ahead][k].dx;
    // The area test must come first, as the shape can reach past the board: three steps from
    // column 30 is column 33, while the last column is 32.
    if (!InPlayArea(cell_row, cell_col) || !IsFree(game.board[cell_row][cell_col])) return false;
  }
  return true;
}

// Random picks first, then every other listed cell once, in list order.
bool GrowStep(Game& game, WallContext& walls, std::int32_t shape_len) {
  for (int attempt = 0; attempt < GROW_TRIES; ++attempt) {
    walls.wall_pick = game.random.Random(walls.wall_count);
    if (TryGrowWall(game, walls, shape_len)) return true;
  }
  // Starts at 1 because the last random pick has just been tried. With 5 cells and a last pick of
  // 3, it tries 4, 0, 1 and 2.
  for (std::int32_t attempt = 1; attempt < walls.wall_count; ++attempt) {
    walls.wall_pick = (walls.wall_pick + 1) % walls.wall_count;
    if (TryGrowWall(game, walls, shape_len)) return true;
  }
  return false;
}

// The draws of a growth step that cannot succeed, in GrowStep's order.
void SpendFailedStep(Game& game, const WallContext& walls) {
  for (int attempt = 0; attempt < GROW_TRIES; ++attempt) {
    game.random.Random(walls.wall_count);
    game.random.Random(4);
  }
  // The scan picks its cells without a draw, so only the heading is drawn. For 5 listed cells a
  // failed step costs 32 + 4 = 36 draws.
  for (std::int32_t attempt = 1; attempt < walls.wall_count; ++attempt) game.random.Random(4);
}

// Random block cells, then a wrapping scan from the last one.
void PlaceBlockSeed(Game& game, WallContext& walls) {
  for (int attempt = 0; attempt < SEED_TRIES; ++attempt) {
    game.cursor_row = game.random.Random(BLOCK_SPAN) + BLOCK_FIRST;
    game.cursor_col = game.random.Random(BLOCK_SPAN) + BLOCK_FIRST;
    if (TryPlaceBlock(game, walls)) return;
  }
  // The cursor moves before each test, so the scan relies on TryPlaceBlock leaving it in place
  // when it refuses. If no position fits, the seed is dropped.
  for (int step = 0; step < BLOCK_SCAN; ++step) {
    if (++game.cursor_col > BLOCK_LAST) {
      game.cursor_col = BLOCK_FIRST;
      if (++game.cursor_row > BLOCK_LAST) game.cursor_row = BLOCK_FIRST;
    }
    if (TryPlaceBlock(game, walls)) return;
  }
}

}  // namespace

void BuildWalls(Game& game) {
  WallContext walls;
  BuildBorderWalls(game, walls);
  PlaceBlocks(game, walls, 7, WIDE_SHAPE_LEN);
  PlaceBlocks(game, walls, 2, NARROW_SHAPE_LEN);
}

void BuildBorderWalls(Game& game, WallContext& walls) {
  // Level 10 gives 17, hence 2 seeds and growth up to list index 10, 11 cells in all. Level 1
  // gives 6, hence no seed and no border walls.
  walls.wall_budget = std::min(game.level * 6 / 5 + 5, 125);
  walls.wall_count = 0;
  PlaceBorderSeeds(game, walls, walls.wall_budget / 7);
  GrowWalls(game, walls, walls.wall_count, walls.wall_budget - 7, WIDE_SHAPE_LEN);
}

void PlaceBlocks(Game& game, WallContext& walls, std::int32_t divisor, std::int32_t shape_len) {
  // Level 10 gives 7. Divisor 7 then plants 1 seed and grows 5 cells, divisor 2 plants 3 and grows
  // 3, so both stages aim at 6 cells.
  walls.block_count = std::min(game.level * 3 / 5 + 1, 62);
  walls.wall_count = 0;
  for (std::int32_t seed = 0; seed < walls.block_count / divisor; ++seed) {
    PlaceBlockSeed(game, walls);
  }
  GrowWalls(game, walls, walls.wall_count, walls.block_count - 2, shape_len);
}

void PlaceBorderSeeds(Game& game, WallContext& walls, std::int32_t n) {
  for (std::int32_t seed = 0; seed < n; ++seed) {
    // There is no scan after these tries, so a seed may go unplaced; growth starts from the real
    // count and makes up the number if at least one seed stands.
    for (int attempt = 0; attempt < SEED_TRIES; ++attempt) {
      if (TryBorderSeed(game)) {
        AddWall(game, walls);
        break;
      }
    }
  }
}

void GrowWalls(Game& game, WallContext& walls, std::int32_t first, std::int32_t last,
               std::int32_t shape_len) {
  // With an empty list there is no cell to pick, and the wrapping scan would divide by zero.
  if (walls.wall_count <= 0) return;
  // On failure this stays at the failed step, whose draws are already spent, so the second loop
  // begins one later.
  std::int32_t step = first;
  while (step <= last && GrowStep(game, walls, shape_len)) ++step;
  // A failed step leaves the board as it was, so every later one fails too; they
  // still take their draws, which keeps the rest of the level reproducible.
  for (++step; step <= last; ++step) SpendFailedStep(game, walls);
}

bool TryGrowWall(Game& game, WallContext& walls, std::int32_t shape_len) {
  std::int32_t row = walls.wall_rows[walls.wall_pick];
  std::int32_t col = walls.wall_cols[walls.wall_pick];
  std::uint8_t& closed = walls.wall_closed[walls.wall_pick];
  std::int32_t ahead = game.random.Random(4);
  // Tested only after the heading is drawn, so a closed cell costs the same draw as an open one;
  // SpendFailedStep counts on this.
  if (closed == ALL_HEADINGS) return false;
  for (int attempt = 0; attempt < 4; ++attempt) {
    ahead = (ahead + 1) & 3;  // the next heading clockwise
    if (closed & (1u << ahead)) continue;
    game.cursor_row = row + dir_dy[ahead];
    game.cursor_col = col + dir_dx[ahead];
    // The start zone is tested for the new cell alone, not for the whole shape around it.
    if (!InStartArea(game, START_CLEARANCE) && ShapeFree(game, row, col, ahead, shape_len)) {
      AddWall(game, walls);
      return true;
    }
    // A heading that succeeds gets no bit here; the next try that way meets the new wall and
    // closes it then.
    closed |= 1u << ahead;
  }
  return false;
}

bool TryPlaceBlock(Game& game, WallContext& walls) {
  if (InStartArea(game, START_CLEARANCE)) return false;
  std::int32_t row = game.cursor_row;
  std::int32_t col = game.cursor_col;
  // Needs the cursor in rows and columns 2..30, so that the square stays within 1..31.
  if (!RectFree(game, row - 1, col - 1, row + 1, col + 1)) return false;
  AddWall(game, walls);
  return true;
}

void AddWall(Game& game, WallContext& walls) {
  game.board[game.cursor_row][game.cursor_col] = CELL_WALL;
  walls.wall_rows[walls.wall_count] = game.cursor_row;
  walls.wall_cols[walls.wall_count] = game.cursor_col;
  // The slot may still hold bits from an earlier stage, which would wrongly bar headings for the
  // new cell.
  walls.wall_closed[walls.wall_count] = 0;
  ++walls.wall_count;
}

}  // namespace brenmoor
