// The game on a simulated clock: the form, its platform, one frame per step.
#include "tools/replay/replay_game.h"

#include "phases/start_game.h"

namespace brenmoor::replay {

ReplayGame::ReplayGame(const ReplayOptions& options) : platform_(options.seed) {
  form_.FormCreate();
  form_.game.timed_mode = options.timed;
  form_.game.no_walls = options.no_walls;
  if (options.level) StartGame(form_.game, *options.level);
}

bool ReplayGame::Step(const KeyState& keys) {
  platform_.keys = keys;
  platform_.now = form_.game.frame_due + 1;  // exactly one frame due per call
  bool done = false;
  form_.AppIdle(done);
  return !platform_.quit;
}

}  // namespace brenmoor::replay
