// Drawing costs of the screens: a full repaint of a busy level and one frame of
// the title screen.
#include <benchmark/benchmark.h>

#include "game/level_setup.h"
#include "game/play_area.h"
#include "graphics/canvas.h"
#include "phases/phases.h"
#include "platform/random_source.h"
#include "screens/board_renderer.h"

namespace brenmoor {
namespace {

// Ring and scattered walls, every kind of food, a long snake, nine portal pairs
// and the level banner: every drawing path of a repaint.
void FillBusyLevel(Game& game) {
  constexpr std::int32_t kinds[] = {CELL_WALL,   CELL_WALL,    CELL_FOOD,  CELL_FOOD_4,
                                    CELL_FOOD_7, CELL_FOOD_13, CELL_EMPTY, CELL_EMPTY};
  ClearBoard(game);
  for (int r = PLAY_FIRST; r <= PLAY_LAST; ++r) {
    for (int c = PLAY_FIRST; c <= PLAY_LAST; ++c) game.board[r][c] = kinds[game.random.Random(8)];
  }
  for (int r = 2; r <= 30; ++r) game.board[r][16] = DIR_UP;
  game.head_row = 1;
  game.head_col = 16;
  game.portal_top_id = 19;
  for (int id = 2; id <= 19; ++id) {
    game.portal_row[id] = id + 5;
    game.portal_col[id] = id % 2 == 0 ? 3 : 29;
    game.board[id + 5][game.portal_col[id]] = CELL_EMPTY;
  }
  game.energy = 40;
  game.level = 99;
  game.intro_frames = 50;
}

void BM_DrawBoardBusyLevel(benchmark::State& state) {
  Canvas canvas;
  RandomSource random(42);
  Game game(canvas, random);
  FillBusyLevel(game);
  for (auto _ : state) {
    // Drawn on since, the image no longer shows a board: the repaint is whole,
    // as on the first frame of a level.
    canvas.Pixels(0, 0, clWhite);
    DrawBoard(game, canvas);
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_DrawBoardBusyLevel)->Unit(benchmark::kMicrosecond);

// A step in play: the head moves on, the tail leaves its cell and energy is
// spent, over an image that shows the board before the step.
void BM_DrawBoardBusyStep(benchmark::State& state) {
  Canvas canvas;
  RandomSource random(42);
  Game game(canvas, random);
  FillBusyLevel(game);
  game.intro_frames = 0;
  DrawBoard(game, canvas);
  for (auto _ : state) {
    const bool back = game.head_col == 17;
    game.head_col = back ? 16 : 17;
    game.board[30][16] = back ? DIR_UP : CELL_EMPTY;
    game.energy = back ? 40 : 39;
    DrawBoard(game, canvas);
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_DrawBoardBusyStep)->Unit(benchmark::kMicrosecond);

void BM_TitlePhaseFrame(benchmark::State& state) {
  Canvas canvas;
  RandomSource random(42);
  Game game(canvas, random);
  EnterTitle(game);
  for (auto _ : state) {
    TitlePhase(game);
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_TitlePhaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brenmoor
