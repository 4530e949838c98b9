// The cost of PlayPhase: a frame with a move step (which repaints the board) and
// a waiting frame.
#include <benchmark/benchmark.h>

#include "game/level_setup.h"
#include "graphics/canvas.h"
#include "phases/phases.h"
#include "phases/start_game.h"
#include "platform/random_source.h"

namespace brenmoor {
namespace {

// The ring, an empty play area, one food out of the way and the start snake.
void LayOpenLevel(Game& game) {
  StartGame(game, 1);
  ClearBoard(game);
  game.board[31][31] = CELL_FOOD;
  game.food_left = 1;
  LayStartSnake(game);
  game.portal_top_id = 1;
  game.phase = PlayPhase;
}

// Steers the head round the square of rows and columns 8..24, forever.
int LoopKey(const Game& game) {
  if (game.head_row == 8 && game.head_col < 24) return vk::RIGHT;
  if (game.head_col == 24 && game.head_row < 24) return vk::DOWN;
  if (game.head_row == 24 && game.head_col > 8) return vk::LEFT;
  return vk::UP;
}

void BM_MoveStep(benchmark::State& state) {
  Canvas canvas;
  RandomSource random(1);
  Game game(canvas, random);
  LayOpenLevel(game);
  for (auto _ : state) {
    game.key_state = {};
    game.key_state[std::size_t(LoopKey(game))] = KEY_DOWN_BIT;
    game.frame_due += 25;
    PlayPhase(game);
  }
  if (game.phase != PlayPhase) state.SkipWithError("the snake left play");
}
BENCHMARK(BM_MoveStep);

void BM_WaitingFrame(benchmark::State& state) {
  Canvas canvas;
  RandomSource random(1);
  Game game(canvas, random);
  LayOpenLevel(game);
  game.step_wait = 1 << 30;
  game.key_state[vk::RIGHT] = KEY_DOWN_BIT;
  for (auto _ : state) {
    game.frame_due += 25;
    PlayPhase(game);
    benchmark::DoNotOptimize(game.step_wait);
  }
}
BENCHMARK(BM_WaitingFrame);

}  // namespace
}  // namespace brenmoor
