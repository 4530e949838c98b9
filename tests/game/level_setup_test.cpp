// SetupLevel: the level numbers' quantities, the counters it resets and keeps,
// the first levels' walls, and that a seed rebuilds the same level.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board.h"
#include "tests/support/level_test_support.h"

namespace brenmoor {
namespace {

using testing::Cell;
using testing::LevelBuilder;
using testing::OnEdgeBand;

// Counts over the whole grid, ring included, which makes no difference for the food codes it is
// used with.
int CountCells(const Grid& board, std::int32_t code) {
  int count = 0;
  for (const auto& row : board) count += int(std::count(row.begin(), row.end(), code));
  return count;
}

std::vector<Cell> InnerWalls(const Grid& board) {
  std::vector<Cell> walls;
  for (int row = 1; row <= 31; ++row) {
    for (int col = 1; col <= 31; ++col) {
      if (board[row][col] == CELL_WALL) walls.push_back({row, col});
    }
  }
  return walls;
}

// A cell without a portal holds 0 in portal_at, so this counts portals, not pairs.
int CountPortals(const Game& game) {
  int count = 0;
  for (const auto& row : game.portal_at) {
    count += int(std::count_if(row.begin(), row.end(), [](auto id) { return id != 0; }));
  }
  return count;
}

// What a level must have. portal_top_id is 1 + 2 * pairs, so 9 pairs give 19, and food_items
// includes the specials. The stage arrays hold the most that a stage may reach, and the test below
// expects that most to be met in some run.
struct LevelRow {
  std::int32_t level;
  std::int32_t pairs;
  std::int32_t portal_top_id;
  std::int32_t food_items;
  std::int32_t specials;
  std::int32_t step_period;
  std::int32_t timed_energy;
  std::array<std::int32_t, 3> stage_seeds;  // border, wide, close
  std::array<std::int32_t, 3> stage_cells;  // upper bounds
};

// Many rows stand where a quantity changes its course: the first portal pair comes between levels
// 10 and 11, and timed_energy falls by 2 a level down to 28 at level 60, then stays at 27. From
// 105 on, only step_period still differs between the rows.
constexpr LevelRow LEVEL_TABLE[] = {
    {1, 0, 1, 23, 8, 21, 146, {0, 0, 0}, {0, 0, 0}},
    {2, 0, 1, 25, 9, 21, 144, {1, 0, 1}, {1, 0, 1}},
    {5, 0, 1, 33, 12, 21, 138, {1, 0, 2}, {5, 0, 3}},
    {10, 0, 1, 45, 17, 20, 128, {2, 1, 3}, {11, 6, 6}},
    {11, 1, 3, 47, 18, 20, 126, {2, 1, 3}, {12, 6, 6}},
    {30, 2, 5, 93, 36, 16, 88, {5, 2, 9}, {35, 18, 18}},
    {50, 4, 9, 141, 56, 13, 48, {9, 4, 15}, {59, 30, 30}},
    {60, 5, 11, 165, 65, 11, 28, {11, 5, 18}, {71, 36, 36}},
    {61, 5, 11, 167, 66, 11, 27, {11, 5, 18}, {72, 36, 36}},
    {99, 9, 19, 258, 102, 5, 27, {17, 8, 30}, {117, 59, 59}},
    {100, 9, 19, 261, 104, 5, 27, {17, 8, 30}, {119, 60, 60}},
    {102, 9, 19, 265, 105, 4, 27, {17, 8, 31}, {119, 61, 61}},
    {105, 9, 19, 271, 108, 4, 27, {17, 8, 31}, {119, 61, 61}},
    {126, 9, 19, 271, 108, 0, 27, {17, 8, 31}, {119, 61, 61}},
    {130, 9, 19, 271, 108, 0, 27, {17, 8, 31}, {119, 61, 61}},
};

// Enough builds that every seed and growth step succeeds in at least one.
constexpr int STAGE_RUNS = 40;

TEST(LevelTableTest, QuantitiesAndWallStagesOfEachLevel) {
  LevelBuilder builder;
  for (const LevelRow& row : LEVEL_TABLE) {
    SCOPED_TRACE(::testing::Message() << "level " << row.level);
    Game& game = builder.Build(row.level, 1, false, true);
    EXPECT_EQ(game.portal_top_id, row.portal_top_id);
    EXPECT_EQ(CountPortals(game), 2 * row.pairs);
    EXPECT_EQ(game.food_left, row.food_items);
    int specials = CountCells(game.board, CELL_FOOD_4) + CountCells(game.board, CELL_FOOD_7) +
                   CountCells(game.board, CELL_FOOD_13);
    EXPECT_EQ(specials, row.specials);
    EXPECT_EQ(game.step_period, row.step_period);
    EXPECT_EQ(game.energy, row.timed_energy);
    // Built without the option arguments, the level has no energy, so timed_energy applies to the
    // timed mode alone.
    EXPECT_EQ(builder.Build(row.level, 2).energy, 0);

    std::array<int, 3> most_seeds{}, most_cells{};
    for (int run = 0; run < STAGE_RUNS; ++run) {
      // Seeding with the run's number makes the runs differ from each other but come out the same
      // each time the test is run.
      builder.random.Seed(std::uint64_t(run));
      builder.game.level = row.level;
      auto stages = testing::BuildWallStages(builder.game);
      for (std::size_t i = 0; i < 3; ++i) {
        int seeds = testing::SeedCount(stages[i]);
        int cells = int(stages[i].cells.size());
        // Within a run the table is an upper limit, since a seed or a growth step can fail.
        EXPECT_LE(seeds, row.stage_seeds[i]) << "stage " << i + 1 << ", run " << run;
        EXPECT_LE(cells, row.stage_cells[i]) << "stage " << i + 1 << ", run " << run;
        most_seeds[i] = std::max(most_seeds[i], seeds);
        most_cells[i] = std::max(most_cells[i], cells);
      }
    }
    // The most over all runs must equal the table, so a limit set too high fails as surely as one
    // set too low.
    EXPECT_EQ(most_seeds, row.stage_seeds);
    EXPECT_EQ(most_cells, row.stage_cells);
  }
}

// The other level tests take the rules from RulesFor, which must agree with the known levels:
// exactly, but for the blocks' cells, a bound the first levels' few blocks stay under.
TEST(LevelTableTest, RulesForAgreesWithTheKnownLevels) {
  for (const LevelRow& row : LEVEL_TABLE) {
    SCOPED_TRACE(::testing::Message() << "level " << row.level);
    const testing::LevelRules rules = testing::RulesFor(row.level);
    EXPECT_EQ(rules.food_total + 1, row.food_items);
    EXPECT_EQ(rules.specials, row.specials);
    EXPECT_EQ(rules.border_seeds, row.stage_seeds[0]);
    EXPECT_EQ(rules.stage1_cells, row.stage_cells[0]);
    // The rules do not tell wide and close blocks apart: at level 30 the 2 wide and 9 close seeds
    // make 11.
    EXPECT_EQ(rules.block_seeds, row.stage_seeds[1] + row.stage_seeds[2]);
    EXPECT_GE(rules.block_cells, row.stage_cells[1] + row.stage_cells[2]);
  }
}

TEST(LevelSetupTest, ResetsTheLevelStateAndKeepsTheGameState) {
  LevelBuilder builder;
  Game& game = builder.game;
  // SetupLevel moves on to the next level before it builds, so 40 here gives level 41, and 40 is
  // kept as retry_level.
  game.level = 40;
  game.score = 1234;
  game.lives = 2;
  game.complete_frames = 7;
  game.dying_frames = 9;
  game.blink = true;
  // These fields get values that differ from what SetupLevel must leave in them, so a forgotten
  // reset shows below.
  game.grow_left = 5;
  game.heading = game.wanted_heading = DIR_LEFT;
  game.last_heading = NO_HEADING;
  game.portal_busy.fill(true);
  game.timed_mode = true;
  SetupLevel(game);

  EXPECT_EQ(game.retry_level, 40);
  EXPECT_EQ(game.level, 41);
  EXPECT_EQ(game.phase, LevelIntroPhase);
  EXPECT_EQ(game.intro_frames, 50);
  // The wait starts at a full step period.
  EXPECT_EQ(game.step_wait, game.step_period);
  EXPECT_EQ(game.grow_left, 0);
  // Placing the specials counts this down, so 0 means that all of them found a cell.
  EXPECT_EQ(game.special_food_left, 0);
  EXPECT_EQ(game.heading, DIR_UP);
  EXPECT_EQ(game.wanted_heading, DIR_UP);
  EXPECT_EQ(game.last_heading, DIR_UP);
  EXPECT_TRUE(
      std::none_of(game.portal_busy.begin(), game.portal_busy.end(), [](bool b) { return b; }));
  EXPECT_EQ((Cell{game.head_row, game.head_col}), (Cell{14, 16}));
  EXPECT_EQ((Cell{game.tail_row, game.tail_col}), (Cell{17, 16}));

  // These belong to the game and not to the level. They were set to telling values above, so a
  // reset would be noticed.
  EXPECT_EQ(game.score, 1234);
  EXPECT_EQ(game.lives, 2);
  EXPECT_EQ(game.complete_frames, 7);
  EXPECT_EQ(game.dying_frames, 9);
  EXPECT_TRUE(game.blink);
  EXPECT_TRUE(game.timed_mode);
}

TEST(LevelSetupTest, LevelOneHasNoInnerWall) {
  LevelBuilder builder;
  // Walls are placed at random, so many seeds are tried; a single build could be free of walls by
  // chance.
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    EXPECT_TRUE(InnerWalls(builder.Build(1, seed).board).empty()) << "seed " << seed;
  }
}

// One border seed and one close-block seed at most, and neither grows.
TEST(LevelSetupTest, LevelTwoHasAtMostTwoSingleWallCells) {
  LevelBuilder builder;
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    auto walls = InnerWalls(builder.Build(2, seed).board);
    // Stops the test if there are more than two walls, as the check further down looks at one pair
    // only.
    ASSERT_LE(walls.size(), 2u) << "seed " << seed;
    auto on_edge = std::count_if(walls.begin(), walls.end(), OnEdgeBand);
    EXPECT_LE(on_edge, 1) << "seed " << seed;
    if (walls.size() == 2) {
      // Two walls must come from different seeds, and separate structures may not touch.
      EXPECT_FALSE(testing::Touching(walls[0], walls[1])) << "seed " << seed;
    }
  }
}

TEST(LevelSetupTest, SameSeedBuildsTheSameLevel) {
  for (std::int32_t level : {1, 11, 57, 126}) {
    // Two builders, so that the levels can agree through the seed alone and not through a shared
    // random source.
    LevelBuilder first, second;
    const Game& a = first.Build(level, 99, false, true);
    const Game& b = second.Build(level, 99, false, true);
    EXPECT_EQ(a.board, b.board) << "level " << level;
    EXPECT_EQ(a.portal_at, b.portal_at) << "level " << level;
    EXPECT_EQ(a.portal_row, b.portal_row) << "level " << level;
    EXPECT_EQ(a.portal_col, b.portal_col) << "level " << level;
    EXPECT_EQ(a.food_left, b.food_left) << "level " << level;
    // Another seed must give another board. Without this the checks above would also pass if the
    // seed were ignored.
    EXPECT_NE(a.board, second.Build(level, 100, false, true).board) << "level " << level;
  }
}

TEST(LevelSetupTest, ConsecutiveBuildsAdvanceTheLevel) {
  LevelBuilder builder;
  Game& game = builder.Build(1, 5);
  for (std::int32_t level = 2; level <= 12; ++level) {
    // Called straight on the game, with no new seed or level number, as when one level follows
    // another.
    SetupLevel(game);
    EXPECT_EQ(game.retry_level, level - 1);
    EXPECT_EQ(game.level, level);
  }
  // Level 12 has one portal pair, with ids 2 and 3. A top id that grew from level to level would
  // be higher by now.
  EXPECT_EQ(game.portal_top_id, 3);
}

}  // namespace
}  // namespace brenmoor
