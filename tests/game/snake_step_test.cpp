// The move step on a hand-built board: moving, eating, energy and collisions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/play_fixture.h"
#include "tools/checks/snake_chain.h"

namespace brenmoor {
namespace {

using testing::Cell;
using testing::PlayTest;

TEST_F(PlayTest, OrdinaryMoveRewritesBothEnds) {
  Hold({vk::RIGHT});
  Frame();
  EXPECT_EQ(Head(), (Cell{14, 17}));
  EXPECT_EQ(At({14, 17}), CELL_EMPTY);
  EXPECT_EQ(At({14, 16}), DIR_RIGHT);
  EXPECT_EQ(game.heading, DIR_RIGHT);
  EXPECT_EQ(game.last_heading, DIR_RIGHT);
  EXPECT_EQ(Tail(), (Cell{16, 16}));
  EXPECT_EQ(At({17, 16}), CELL_EMPTY);
  EXPECT_TRUE(checks::ChainIsWhole(game));
  EXPECT_EQ(checks::ChainLength(game), 4);
}

struct EatCase {
  std::string name;
  bool timed;
  bool no_walls;
  std::int32_t food;
  std::int32_t energy_before;
  std::int32_t energy_bonus;  // net change over the eating step
  std::int32_t growth;        // 0: drawn at random, 1 or 2
  std::int32_t points;
};

class EatTest : public PlayTest, public ::testing::WithParamInterface<EatCase> {};

TEST_P(EatTest, FoodGivesEnergyGrowthAndPointsByMode) {
  const EatCase& c = GetParam();
  game.timed_mode = c.timed;
  game.no_walls = c.no_walls;
  game.energy = c.energy_before;
  game.food_left = 2;
  At({13, 16}) = c.food;
  RandomSource expected_draws = random;
  std::int32_t growth = c.growth != 0 ? c.growth : expected_draws.Random(1022) / 511 + 1;
  Hold({});
  Frame();
  EXPECT_EQ(Head(), (Cell{13, 16}));
  EXPECT_EQ(At({13, 16}), CELL_EMPTY);
  EXPECT_EQ(game.food_left, 1);
  EXPECT_EQ(game.score, c.points);
  EXPECT_EQ(game.energy, c.energy_before + c.energy_bonus);
  EXPECT_EQ(game.grow_left, growth - 1);
  EXPECT_EQ(game.phase, PlayPhase);
  // The tail stays once for every unit of growth, then follows again.
  int stays = 0;
  for (int step = 0; step < 4; ++step) {
    Cell tail = Tail();
    Frame();
    if (Tail() == tail) ++stays;
  }
  EXPECT_EQ(stays + 1, growth);
  EXPECT_TRUE(checks::ChainIsWhole(game));
  EXPECT_EQ(checks::ChainLength(game), 4 + growth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EatTest,
    ::testing::Values(EatCase{"WallsFood", false, false, CELL_FOOD, 0, 0, 1, 5},
                      EatCase{"WallsFoodWithEnergy", false, false, CELL_FOOD, 3, -1, 1, 5},
                      EatCase{"WallsFood4", false, false, CELL_FOOD_4, 0, 3, 1, 5},
                      EatCase{"NoWallsFood", false, true, CELL_FOOD, 0, 0, 3, 3},
                      EatCase{"NoWallsFood13", false, true, CELL_FOOD_13, 2, 12, 3, 3},
                      EatCase{"TimedFood", true, false, CELL_FOOD, 5, 0, 0, 3},
                      EatCase{"TimedFood7", true, true, CELL_FOOD_7, 5, 7, 0, 3},
                      EatCase{"TimedFood13", true, false, CELL_FOOD_13, 1, 13, 0, 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayTest, TimedGrowthIsOneOrTwoFromTheGamesRandomSource) {
  game.timed_mode = true;
  std::vector<int> seen(3);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    LayOpenBoard();
    game.timed_mode = true;
    game.energy = 10;
    game.food_left = 2;
    At({13, 16}) = CELL_FOOD;
    random.Seed(seed);
    RandomSource expected_draws = random;
    Frame();
    std::int32_t growth = game.grow_left + 1;
    EXPECT_EQ(growth, expected_draws.Random(1022) / 511 + 1) << "seed " << seed;
    if (growth == 1 || growth == 2) ++seen[std::size_t(growth)];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

TEST_F(PlayTest, EatingTheLastFoodCompletesTheStepAndTheLevel) {
  At({13, 16}) = CELL_FOOD;
  game.food_left = 1;
  Frame();
  EXPECT_EQ(Head(), (Cell{13, 16}));
  EXPECT_EQ(game.food_left, 0);
  EXPECT_EQ(game.score, 5 + 135);
  EXPECT_EQ(game.complete_frames, 60);
  EXPECT_EQ(game.phase, LevelCompletePhase);
}

enum class Target { FREE, JUMP, FOOD, FOOD_4, FOOD_7, FOOD_13, WALL };

struct EnergyCase {
  std::string name;
  Target target;
  bool timed;
  std::int32_t energy_before;
  std::int32_t energy_after;
  bool dies;
  bool moves;
};

class EnergyTest : public PlayTest, public ::testing::WithParamInterface<EnergyCase> {
 protected:
  void PlaceTarget(Target target) {
    switch (target) {
      case Target::FREE:
        break;
      case Target::JUMP:
        AddPortalPair(1, {14, 16}, {5, 25});
        break;
      case Target::FOOD:
        At({13, 16}) = CELL_FOOD;
        break;
      case Target::FOOD_4:
        At({13, 16}) = CELL_FOOD_4;
        break;
      case Target::FOOD_7:
        At({13, 16}) = CELL_FOOD_7;
        break;
      case Target::FOOD_13:
        At({13, 16}) = CELL_FOOD_13;
        break;
      case Target::WALL:
        At({13, 16}) = CELL_WALL;
        break;
    }
  }
};

TEST_P(EnergyTest, EachKindOfStepSpendsOrGainsEnergy) {
  const EnergyCase& c = GetParam();
  game.timed_mode = c.timed;
  game.energy = c.energy_before;
  game.food_left = 5;
  PlaceTarget(c.target);
  MarkImage();
  Frame();
  EXPECT_EQ(game.energy, c.energy_after);
  EXPECT_EQ(Head() != (Cell{14, 16}), c.moves);
  EXPECT_EQ(game.phase == DyingPhase, c.dies);
  EXPECT_EQ(game.lives, c.dies ? 3 : 4);
  EXPECT_EQ(game.dying_frames, c.dies ? 150 : 0);
  EXPECT_TRUE(ImageTouched());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyTest,
    ::testing::Values(EnergyCase{"FreeNoEnergy", Target::FREE, false, 0, 0, false, true},
                      EnergyCase{"Free", Target::FREE, false, 3, 2, false, true},
                      EnergyCase{"FreeTimed", Target::FREE, true, 3, 2, false, true},
                      EnergyCase{"FreeTimedLastUnit", Target::FREE, true, 1, 0, false, true},
                      EnergyCase{"FreeTimedSpent", Target::FREE, true, 0, 0, true, false},
                      EnergyCase{"JumpNoEnergy", Target::JUMP, false, 0, 0, false, true},
                      EnergyCase{"Jump", Target::JUMP, false, 3, 2, false, true},
                      EnergyCase{"JumpTimed", Target::JUMP, true, 3, 2, false, true},
                      EnergyCase{"FoodNoEnergy", Target::FOOD, false, 0, 0, false, true},
                      EnergyCase{"Food", Target::FOOD, false, 3, 2, false, true},
                      EnergyCase{"FoodTimed", Target::FOOD, true, 3, 3, false, true},
                      EnergyCase{"Food4", Target::FOOD_4, false, 0, 3, false, true},
                      EnergyCase{"Food4Timed", Target::FOOD_4, true, 3, 7, false, true},
                      EnergyCase{"Food7", Target::FOOD_7, false, 0, 6, false, true},
                      EnergyCase{"Food7Timed", Target::FOOD_7, true, 3, 10, false, true},
                      EnergyCase{"Food13", Target::FOOD_13, false, 0, 12, false, true},
                      EnergyCase{"Food13Timed", Target::FOOD_13, true, 3, 16, false, true},
                      EnergyCase{"BlockedWithEnergy", Target::WALL, false, 3, 1, false, false},
                      EnergyCase{"BlockedTimedWithEnergy", Target::WALL, true, 3, 1, false, false},
                      EnergyCase{"BlockedLastUnit", Target::WALL, false, 1, 0, false, false},
                      EnergyCase{"BlockedTimedLastUnit", Target::WALL, true, 1, 0, false, false},
                      EnergyCase{"BlockedNoEnergy", Target::WALL, false, 0, 0, true, false},
                      EnergyCase{"BlockedTimedSpent", Target::WALL, true, 0, 0, true, false}),
    [](const auto& info) { return info.param.name; });

// Head (14, 16) moving up with its tail at (14, 17), just to its right.
class CurledSnakeTest : public PlayTest {
 protected:
  CurledSnakeTest() { LaySnake({14, 17}, {DIR_DOWN, DIR_LEFT, DIR_UP}); }
};

TEST_F(CurledSnakeTest, TheTailsOwnCellBlocksAndNothingMoves) {
  for (std::int32_t energy : {0, 2, 5}) {
    LaySnake({14, 17}, {DIR_DOWN, DIR_LEFT, DIR_UP});
    game.phase = PlayPhase;
    game.lives = 4;
    game.energy = energy;
    Grid board = game.board;
    Hold({vk::RIGHT});
    Frame();
    EXPECT_EQ(game.board, board) << "energy " << energy;
    EXPECT_EQ(Head(), (Cell{14, 16}));
    EXPECT_EQ(Tail(), (Cell{14, 17}));
    EXPECT_EQ(game.heading, DIR_RIGHT);  // faces the obstacle
    EXPECT_EQ(game.last_heading, DIR_UP);
    EXPECT_EQ(game.phase == DyingPhase, energy == 0);
    EXPECT_EQ(game.energy, energy >= 2 ? energy - 2 : 0);
  }
}

TEST_F(CurledSnakeTest, ABlockedSnakeTriesAgainWithTheNextChoice) {
  game.energy = 5;
  Hold({vk::RIGHT});
  Frame();
  Hold({vk::UP});
  Frame();
  EXPECT_EQ(Head(), (Cell{13, 16}));
  EXPECT_EQ(game.heading, DIR_UP);
  EXPECT_EQ(Tail(), (Cell{15, 17}));
  EXPECT_TRUE(checks::ChainIsWhole(game));
  EXPECT_EQ(checks::ChainLength(game), 4);
}

}  // namespace
}  // namespace brenmoor
