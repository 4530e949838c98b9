// Plays like a restless player, one key snapshot per frame: random arrows,
// often several at once, Control, now and then a pause (a short one), and mostly the
// arrow towards the nearest food or portal, so that snakes live, grow, clear
// levels and travel portals. On the title screen it presses any one title key.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "platform/random_source.h"

namespace brenmoor::checks {

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

  // The keys down for the frame that follows this state of the game.
  KeyState Keys(const Game& game);

 private:
  bool Chance(int per_mille) { return random_.Random(1000) < per_mille; }
  void Maybe(KeyState& keys, int key, int per_mille);
  KeyState TitleKeys();
  // The open neighbour nearest to food, a portal next to the head before that.
  std::int32_t Seek(const Game& game);

  RandomSource random_;
};

}  // namespace brenmoor::checks
