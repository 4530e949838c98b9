#include "tools/replay/replay_game.h"

#include "game/phases.h"

namespace brenmoor::replay {

namespace {

// As if a start key had been pressed on the title screen: the next frame builds level L.
void StartAtLevel(Game& game, int level) {
  game.score = 0;
  game.level = level - 1;
  game.lives = 4;
  game.phase = SetupLevel;
}

}  // namespace

ReplayGame::ReplayGame(const ReplayOptions& options) : platform_(options.seed) {
  form_.FormCreate();
  form_.game.timed_mode = options.timed;
  form_.game.no_walls = options.no_walls;
  if (options.level) StartAtLevel(form_.game, *options.level);
}

bool ReplayGame::Step(const KeyState& keys) {
  platform_.keys = keys;
  platform_.now = form_.game.frame_due + 1;  // exactly one frame due per call
  bool done = false;
  form_.AppIdle(done);
  return !platform_.quit;
}

}  // namespace brenmoor::replay
