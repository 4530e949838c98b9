// How long SetupLevel takes to build a whole level, walls on, at a few levels.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "graphics/canvas.h"
#include "phases/phases.h"
#include "platform/random_source.h"

namespace brenmoor {
namespace {

void BM_SetupLevel(benchmark::State& state) {
  Canvas canvas;
  RandomSource random(7);
  Game game(canvas, random);
  auto level = std::int32_t(state.range(0));
  for (auto _ : state) {
    game.level = level - 1;
    SetupLevel(game);
    benchmark::DoNotOptimize(game.board);
  }
}
BENCHMARK(BM_SetupLevel)->Arg(1)->Arg(50)->Arg(126)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brenmoor
