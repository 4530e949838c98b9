// A game with its own canvas and a seeded random source, for tests that draw or
// that need repeatable random draws.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "graphics/canvas.h"
#include "platform/random_source.h"

namespace brenmoor::testing {

struct TestGame {
  explicit TestGame(std::uint64_t seed = 1) : random(seed) {}

  Canvas canvas;
  RandomSource random;
  Game game{canvas, random};
};

}  // namespace brenmoor::testing
