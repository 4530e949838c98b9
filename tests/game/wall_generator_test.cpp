// The wall generator: the growth pattern, each stage's cells checked against
// the board as it stood when they were added, and the growth search itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/board.h"
#include "game/item_placement.h"
#include "tests/support/level_test_support.h"

namespace brenmoor {
namespace {

using testing::Cell;
using testing::LevelBuilder;
using testing::OnEdgeBand;
using testing::SideBySide;
using testing::WallStage;

// The range test comes first so that the board is not indexed for cells outside rows and columns 1
// to 31; such cells count as not free.
bool FreeAt(const Grid& board, Cell cell) {
  return cell.row >= 1 && cell.row <= 31 && cell.col >= 1 && cell.col <= 31 &&
         IsFree(board[cell.row][cell.col]);
}

bool RectFree(const Grid& board, Cell top_left, Cell bottom_right) {
  for (int row = top_left.row; row <= bottom_right.row; ++row) {
    for (int col = top_left.col; col <= bottom_right.col; ++col) {
      if (!FreeAt(board, {row, col})) return false;
    }
  }
  return true;
}

// Wide: 3 rows ahead of the parent, 5 cells across. Narrow: the first row ahead
// 5 across and the second 3 across.
bool ClearanceFree(const Grid& board, Cell parent, Cell grown, bool wide) {
  // Parent and grown must be side by side, which makes ahead a unit step. A quarter turn of it
  // gives right: growing down, ahead is (1, 0) and right is (0, -1).
  Cell ahead{grown.row - parent.row, grown.col - parent.col};
  Cell right{ahead.col, -ahead.row};
  for (int forward = 1; forward <= 3; ++forward) {
    // A reach of -1 makes the inner loop empty, so a narrow shape ignores the third row and needs
    // 5 + 3 = 8 free cells against 15 for a wide one.
    int reach = forward == 1 || wide ? 2 : forward == 2 ? 1 : -1;
    for (int side = -reach; side <= reach; ++side) {
      Cell cell{parent.row + forward * ahead.row + side * right.row,
                parent.col + forward * ahead.col + side * right.col};
      if (!FreeAt(board, cell)) return false;
    }
  }
  return true;
}

// A border seed sits in the outermost row or column, at least three cells from the corner, with
// free ground two cells deep and five along. For (31, 10) that is rows 30 to 31 and columns 8 to
// 12.
bool ValidBorderSeed(const Grid& board, Cell seed) {
  if (seed.row == 1 || seed.row == 31) {
    int depth = seed.row == 1 ? 1 : 30;
    return seed.col >= 4 && seed.col <= 28 &&
           RectFree(board, {depth, seed.col - 2}, {depth + 1, seed.col + 2});
  }
  if (seed.col == 1 || seed.col == 31) {
    int depth = seed.col == 1 ? 1 : 30;
    return seed.row >= 4 && seed.row <= 28 &&
           RectFree(board, {seed.row - 2, depth}, {seed.row + 2, depth + 1});
  }
  return false;
}

bool ValidBlockSeed(const Grid& board, Cell seed) {
  return !OnEdgeBand(seed) &&
         RectFree(board, {seed.row - 1, seed.col - 1}, {seed.row + 1, seed.col + 1});
}

// Replays a stage cell by cell on the board it started from.
void ExpectValidStage(const WallStage& stage, bool border_stage) {
  // Each cell is judged on the walls placed before it, so cells go onto this copy one at a time
  // and in their listed order.
  Grid board = stage.before;
  for (std::size_t i = 0; i < stage.cells.size(); ++i) {
    Cell cell = stage.cells[i];
    SCOPED_TRACE(::testing::Message()
                 << "cell " << i << " (" << cell.row << ", " << cell.col << ")");
    // Stopping here on failure keeps the four neighbour lookups below within indexes 0 to 32.
    ASSERT_TRUE(FreeAt(board, cell));
    EXPECT_FALSE(testing::InNoWallZone(cell));
    std::vector<Cell> walls_beside;
    for (int h = 0; h < 4; ++h) {
      Cell next{cell.row + dir_dy[h], cell.col + dir_dx[h]};
      if (board[next.row][next.col] == CELL_WALL) walls_beside.push_back(next);
    }
    auto earlier = std::vector<Cell>(stage.cells.begin(), stage.cells.begin() + i);
    // Seeds are told from grown cells by position: a cell beside an earlier one of its stage is
    // taken as grown. This can't misjudge a valid seed, because its free surroundings leave no
    // earlier cell next to it.
    bool grown =
        std::any_of(earlier.begin(), earlier.end(), [&](Cell e) { return SideBySide(e, cell); });
    if (!grown) {
      EXPECT_TRUE(border_stage ? ValidBorderSeed(board, cell) : ValidBlockSeed(board, cell));
    } else {
      ASSERT_EQ(walls_beside.size(), 1u) << "a grown cell touches only its parent";
      Cell parent = walls_beside[0];
      EXPECT_NE(std::find(earlier.begin(), earlier.end(), parent), earlier.end())
          << "grown from a cell of another stage";
      EXPECT_FALSE(OnEdgeBand(cell));
      EXPECT_TRUE(ClearanceFree(board, parent, cell, stage.shape_len == WIDE_SHAPE_LEN));
    }
    board[cell.row][cell.col] = CELL_WALL;
  }
}

TEST(WormShapeTest, FillsTheBoxAheadWithTheNarrowPartFirst) {
  std::set<std::pair<int, int>> wide, narrow;  // (ahead, across), across < 0 on the left
  for (std::size_t k = 0; k < 15; ++k) {
    // Entry k holds the distance ahead, then the offset to the right and to the left, of which at
    // least one is zero; r - l folds them into one signed position, so left 2 becomes -2.
    int f = worm_shape[0][k], r = worm_shape[1][k], l = worm_shape[2][k];
    EXPECT_TRUE(r == 0 || l == 0) << "entry " << k;
    wide.insert({f, r - l});
    // The shape length is the index of the last entry used, not a count, hence the <=: the eight
    // narrow cells are entries 0 to 7.
    if (int(k) <= NARROW_SHAPE_LEN) narrow.insert({f, r - l});
  }
  // Fifteen entries and fifteen distinct positions mean that none repeats, so the loop below
  // proves the box is filled exactly.
  EXPECT_EQ(wide.size(), 15u);
  for (int f = 1; f <= 3; ++f) {
    for (int across = -2; across <= 2; ++across) EXPECT_TRUE(wide.count({f, across}));
  }
  const std::set<std::pair<int, int>> first_rows = {{1, -2}, {1, -1}, {1, 0}, {1, 1},
                                                    {1, 2},  {2, -1}, {2, 0}, {2, 1}};
  EXPECT_EQ(narrow, first_rows);
  EXPECT_EQ(worm_shape[0][0], 1) << "entry 0 is the candidate";
  EXPECT_EQ(worm_shape[1][0] + worm_shape[2][0], 0) << "entry 0 is the candidate";
}

TEST(WallStagesTest, EveryCellIsASeedOrGrownWithItsStageClearance) {
  LevelBuilder builder;
  for (std::int32_t level = 1; level <= 130; ++level) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      SCOPED_TRACE(::testing::Message() << "level " << level << ", seed " << seed);
      builder.random.Seed(seed);
      builder.game.level = level;
      auto stages = testing::BuildWallStages(builder.game);
      for (std::size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "stage " << i + 1);
        ExpectValidStage(stages[i], i == 0);
      }
    }
  }
}

TEST(WallStagesTest, BuildWallsRunsTheThreeStagesInTurn) {
  for (std::int32_t level : {3, 40, 126}) {
    LevelBuilder staged, whole;
    staged.random.Seed(8);
    staged.game.level = level;
    testing::BuildWallStages(staged.game);

    whole.random.Seed(8);
    whole.game.level = level;
    ClearBoard(whole.game);
    PlacePortals(whole.game);
    BuildWalls(whole.game);
    EXPECT_EQ(whole.game.board, staged.game.board) << "level " << level;
  }
}

class GrowthTest : public ::testing::Test {
 protected:
  GrowthTest() { ClearBoard(game); }

  // AddWall takes its cell from the cursor, so the cursor is set first. Cells listed here can be
  // grown from; those set by Wall below just block.
  void List(Cell cell) {
    game.cursor_row = cell.row;
    game.cursor_col = cell.col;
    AddWall(game, walls);
  }
  void Wall(Cell cell) { game.board[cell.row][cell.col] = CELL_WALL; }

  // Members are built in this order, and game takes canvas and random, so they have to stay above
  // it.
  Canvas canvas;
  RandomSource random;
  Game game{canvas, random};
  WallContext walls;
};

TEST_F(GrowthTest, TriesAllFourHeadingsWhateverTheDraw) {
  // Open ground only below (20, 8); the other three sides have a wall in reach.
  List({20, 8});
  // These walls stand three cells away, in the last row of the wide clearance, which is just near
  // enough to block their headings.
  Wall({17, 8});
  Wall({20, 5});
  Wall({20, 11});
  Grid start = game.board;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    game.board = start;
    // Resetting the count, the closed marks and the pick lets each seed start from the one listed
    // cell, as if nothing had grown.
    walls.wall_count = 1;
    walls.wall_closed.fill(0);
    walls.wall_pick = 0;
    random.Seed(seed);
    ASSERT_TRUE(TryGrowWall(game, walls, WIDE_SHAPE_LEN)) << "seed " << seed;
    EXPECT_EQ(game.board[21][8], CELL_WALL) << "seed " << seed;
  }
}

TEST_F(GrowthTest, RefusesGrowthIntoTheStartZone) {
  // Open ground only below (9, 16), which is the start zone.
  List({9, 16});
  // Two cells away is needed here, because the narrow clearance reaches just two rows ahead.
  Wall({7, 16});
  Wall({9, 14});
  Wall({9, 18});
  walls.wall_pick = 0;
  EXPECT_FALSE(TryGrowWall(game, walls, NARROW_SHAPE_LEN));
  EXPECT_EQ(walls.wall_count, 1);
}

// Cells that cannot grow fill the list; the one that can is listed first, so a
// step reaches it by wrapping the scan when the random picks miss it.
TEST_F(GrowthTest, StepScansTheWholeListAfterTheRandomPicks) {
  for (int row = 1; row <= 31; ++row) {
    for (int col = 1; col <= 31; ++col) game.board[row][col] = CELL_WALL;
  }
  // The box covers the wide clearance below (2, 6), which is rows 3 to 5 and columns 4 to 8.
  for (int row = 3; row <= 8; ++row) {
    for (int col = 3; col <= 9; ++col) game.board[row][col] = CELL_EMPTY;
  }
  List({2, 6});  // grows down into the open box
  // Each of these lies in solid wall. Columns 3 to 22 are listed twice, so 40 of the 41 entries
  // are dead ends.
  for (int i = 0; i < 40; ++i) List({25, 3 + i % 20});
  Grid start = game.board;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    game.board = start;
    walls.wall_count = 41;
    walls.wall_closed.fill(0);
    random.Seed(seed);
    // Step numbers include both ends, so 0 to 0 is one step, which has to add exactly one cell.
    GrowWalls(game, walls, 0, 0, WIDE_SHAPE_LEN);
    EXPECT_EQ(walls.wall_count, 42) << "seed " << seed;
    EXPECT_EQ(game.board[3][6], CELL_WALL) << "seed " << seed;
  }
}

// Block seeds on a grid over a board that already holds the border walls.
void SeedBlocksOnAGrid(Game& game, WallContext& walls) {
  BuildBorderWalls(game, walls);
  // Emptying the list leaves the border walls on the board as obstacles while keeping growth to
  // the blocks seeded next.
  walls.wall_count = 0;
  // The cursor fields are the loop counters, 3, 9, 15, 21 and 27 each way, so 25 places are tried.
  for (game.cursor_row = 3; game.cursor_row <= 29; game.cursor_row += 6) {
    for (game.cursor_col = 3; game.cursor_col <= 29; game.cursor_col += 6) {
      TryPlaceBlock(game, walls);
    }
  }
}

// Many steps in one call must do exactly what the same steps do one call at a
// time with nothing remembered between them: same walls, same draws taken.
TEST(GrowWallsTest, ManyStepsMatchSingleStepsWithoutMemory) {
  constexpr int STEPS = 200;  // more than fit: the last ones find no room
  for (std::int32_t shape_len : {WIDE_SHAPE_LEN, NARROW_SHAPE_LEN}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      SCOPED_TRACE(::testing::Message() << "shape_len " << shape_len << ", seed " << seed);
      LevelBuilder together, apart;
      WallContext together_walls, apart_walls;
      for (auto [builder, walls] :
           {std::pair{&together, &together_walls}, std::pair{&apart, &apart_walls}}) {
        builder->random.Seed(seed);
        builder->game.level = 126;
        ClearBoard(builder->game);
        PlacePortals(builder->game);
        SeedBlocksOnAGrid(builder->game, *walls);
      }
      std::int32_t seeds = together_walls.wall_count;
      ASSERT_GT(seeds, 0);
      GrowWalls(together.game, together_walls, 1, STEPS, shape_len);
      for (int step = 0; step < STEPS; ++step) {
        // Clearing the marks makes each step judge the listed cells afresh, which is the plain
        // behaviour that the marks must not change.
        apart_walls.wall_closed.fill(0);
        GrowWalls(apart.game, apart_walls, 0, 0, shape_len);
      }
      EXPECT_EQ(together.game.board, apart.game.board);
      EXPECT_EQ(together_walls.wall_count, apart_walls.wall_count);
      EXPECT_LT(together_walls.wall_count, seeds + STEPS) << "growth never ran out of room";
      for (int draw = 0; draw < 4; ++draw) {
        EXPECT_EQ(together.random.Random(1 << 30), apart.random.Random(1 << 30));
      }
    }
  }
}

}  // namespace
}  // namespace brenmoor
