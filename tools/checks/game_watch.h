// The rules that every frame of a game keeps, checked after each frame: the
// phase follows the one that ran, the snake is one chain, the counters agree
// with the board, and the portals keep their tables and their cells.
#pragma once

#include <array>
#include <string>

#include "game/game.h"

namespace brenmoor::checks {

class GameWatch {
 public:
  // Call after every frame with the phase that the frame ran. Returns the
  // faults found, each ending in ';', or an empty text.
  std::string AfterFrame(Phase ran, const Game& game);

 private:
  struct PortalTables {
    Grid portal_at{};
    std::array<std::int32_t, PORTAL_IDS> portal_row{};
    std::array<std::int32_t, PORTAL_IDS> portal_col{};
    std::int32_t portal_top_id = 0;
    bool operator==(const PortalTables&) const = default;
  };
  static PortalTables TablesOf(const Game& game);

  bool level_built_ = false;  // before the first build the board means nothing
  PortalTables tables_;       // as the last build left them
};

}  // namespace brenmoor::checks
