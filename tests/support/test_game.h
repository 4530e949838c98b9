// A game with its own canvas and a seeded random source, for tests that draw or
// that need repeatable random draws.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "graphics/canvas.h"
#include "platform/random_source.h"
#include "shell/form_snake.h"

namespace brenmoor::testing {

struct TestGame {
  explicit TestGame(std::uint64_t seed = 1) : random(seed) {}

  Canvas canvas;
  RandomSource random;
  Game game{canvas, random};
};

// One frame of the current phase, FRAME_MS after the last, as the frame clock runs it: the
// frame's time first, then the phase.
inline void NextFrame(Game& game) {
  game.frame_due += FRAME_MS;
  game.phase(game);
}

}  // namespace brenmoor::testing
