// Many seeded games driven by random key snapshots: after every frame the snake
// is one whole chain, the counters agree with the board and the phase is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "phases/phases.h"
#include "phases/start_game.h"
#include "platform/canvas.h"
#include "platform/random_source.h"
#include "snake_chain.h"

namespace brenmoor {
namespace {

using testing::ChainIsWhole;
using testing::InPlayArea;

constexpr int kRuns = 12;
// Every frame repaints many times slower under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFramesPerRun = 750;
#else
constexpr int kFramesPerRun = 3000;
#endif

int FoodOnBoard(const Game& game) {
  int food = 0;
  for (const auto& row : game.board) {
    for (std::int32_t code : row) food += IsFood(code) ? 1 : 0;
  }
  return food;
}

bool IsHeading(std::int32_t value) { return value >= DIR_UP && value <= DIR_LEFT; }

// The invariants, as one message naming every one that fails.
std::string Faults(const Game& game) {
  std::string faults;
  if (std::string(PhaseName(game.phase)) == "unknown") faults += " unknown phase;";
  if (!InPlayArea(game.head_row, game.head_col)) faults += " head off the board;";
  if (!InPlayArea(game.tail_row, game.tail_col)) faults += " tail off the board;";
  if (faults.empty() && !ChainIsWhole(game)) faults += " chain broken;";
  if (game.food_left != FoodOnBoard(game)) faults += " food count;";
  if (game.energy < 0) faults += " negative energy;";
  if (!IsHeading(game.wanted_heading)) faults += " wanted heading;";
  if (!IsHeading(game.heading)) faults += " heading;";
  if (!IsHeading(game.last_heading) && game.last_heading != NO_HEADING) faults += " last heading;";
  return faults;
}

// Plays like a restless player: random arrows, often several at once, Control,
// now and then a pause key, and mostly also the arrow towards the nearest food
// or portal, so that snakes live, grow, clear levels and travel portals.
class KeyDriver {
 public:
  explicit KeyDriver(std::uint64_t seed) : random_(seed) {}

  void Snapshot(Game& game) {
    game.key_state = {};
    for (int key : {vk::kUp, vk::kRight, vk::kDown, vk::kLeft}) Maybe(game, key, 80);
    Maybe(game, vk::kControl, 250);
    Maybe(game, vk::kP, 5);
    Maybe(game, vk::kF1, 5);
    if (Chance(700)) Press(game, heading_keys[std::size_t(Seek(game))]);
  }

 private:
  bool Chance(int per_mille) { return random_.Random(1000) < per_mille; }
  static void Press(Game& game, int key) { game.key_state[std::size_t(key)] = kKeyDownBit; }
  void Maybe(Game& game, int key, int per_mille) {
    if (Chance(per_mille)) Press(game, key);
  }

  static int FoodDistance(const Game& game, std::int32_t row, std::int32_t col) {
    int best = 2 * BOARD_SIZE;
    for (std::int32_t r = 1; r <= BOARD_SIZE - 2; ++r) {
      for (std::int32_t c = 1; c <= BOARD_SIZE - 2; ++c) {
        if (IsFood(game.board[r][c])) best = std::min(best, std::abs(r - row) + std::abs(c - col));
      }
    }
    return best;
  }

  // The open neighbour nearest to food, a portal next to the head before that.
  std::int32_t Seek(const Game& game) {
    std::int32_t best = random_.Random(4);
    int best_score = -1;
    for (std::int32_t h = DIR_UP; h <= DIR_LEFT; ++h) {
      std::int32_t row = game.head_row + dir_dy[h];
      std::int32_t col = game.head_col + dir_dx[h];
      if (!InPlayArea(row, col) || IsObstacle(game.board[row][col])) continue;
      int score = 4 * (2 * BOARD_SIZE - FoodDistance(game, row, col)) + random_.Random(4);
      if (game.portal_at[row][col] > 0) score += 12;
      if (score > best_score) {
        best = h;
        best_score = score;
      }
    }
    return best;
  }

  RandomSource random_;
};

// A new game from a random level with random options, as the title screen would start one.
void StartRandomGame(Game& game, RandomSource& choices) {
  game.no_walls = choices.Random(2) == 1;
  game.timed_mode = choices.Random(2) == 1;
  StartGame(game, choices.Random(130) + 1);
}

// Leaves one or two food items on most fresh levels, so that random play clears some.
void ThinFood(Game& game, RandomSource& choices) {
  int keep = 1 + choices.Random(2);
  for (auto& row : game.board) {
    for (std::int32_t& code : row) {
      if (!IsFood(code)) continue;
      if (keep > 0 && choices.Random(20) == 0) {
        --keep;
      } else {
        code = CELL_EMPTY;
        --game.food_left;
      }
    }
  }
}

bool GameOver(const Game& game) { return game.phase == EnterTitle || game.phase == TitlePhase; }

TEST(PlayPropertyTest, SeededGamesKeepTheSnakeAndCountersConsistent) {
  for (int run = 0; run < kRuns; ++run) {
    Canvas canvas;
    RandomSource random(std::uint64_t(run) + 1);
    Game game(canvas, random);
    RandomSource choices(std::uint64_t(run) + 1000);
    KeyDriver driver(std::uint64_t(run) + 2000);
    StartRandomGame(game, choices);
    for (int frame = 1; frame <= kFramesPerRun; ++frame) {
      if (GameOver(game)) StartRandomGame(game, choices);
      bool building = game.phase == SetupLevel;
      driver.Snapshot(game);
      game.frame_due += 25;
      game.phase(game);
      if (building && choices.Random(4) != 0) ThinFood(game, choices);
      std::string faults = Faults(game);
      ASSERT_EQ(faults, "") << "run " << run << " frame " << frame << " level " << game.level
                            << " phase " << PhaseName(game.phase);
    }
  }
}

}  // namespace
}  // namespace brenmoor
