// One frame of play: the pause key, steering and pacing; the move step's rules
// are the game's (game/snake_step.h).
#include "game/key_lockout.h"
#include "game/pause_key.h"
#include "game/snake_step.h"
#include "phases/phases.h"
#include "screens/board_renderer.h"

namespace brenmoor {
namespace {

constexpr std::int32_t DYING_FRAMES = 150;
constexpr std::int32_t COMPLETE_FRAMES = 60;

// Only the last completed move can be refused as a reversal, so no run of key
// presses between two moves turns the snake back on itself.
void Steer(Game& game) {
  for (std::int32_t h = DIR_UP; h <= DIR_LEFT; ++h) {
    if (!IsKeyDown(game.key_state, heading_keys[h])) continue;
    bool reverse = game.last_heading <= DIR_LEFT && h == ReverseOf(game.last_heading);
    if (!reverse) game.wanted_heading = h;
  }
}

// Counts the wait down; true on the frame in which the next move step is due.
bool StepDue(Game& game) {
  if (game.step_wait >= 1) {
    --game.step_wait;
    return false;
  }
  bool hurry = IsKeyDown(game.key_state, vk::CONTROL);
  game.step_wait = hurry ? game.step_period / 3 : game.step_period;
  return true;
}

// The interlude the step leads to, if any; set before the board is drawn, which
// shows the lives banner while the snake is dying.
void FollowStep(Game& game, StepEnd end) {
  if (end.life_lost) {
    game.dying_frames = DYING_FRAMES;
    game.phase = DyingPhase;
  }
  if (end.level_cleared) {
    game.complete_frames = COMPLETE_FRAMES;
    game.phase = LevelCompletePhase;
  }
}

}  // namespace

void PlayPhase(Game& game) {
  if (PauseKeyDown(game.key_state) && TakeKeyLock(game)) {
    game.phase = PausedPhase;
    DrawPauseBanner(game.canvas);
    return;
  }
  Steer(game);
  if (!StepDue(game)) return;
  FollowStep(game, SnakeStep(game));
  DrawBoard(game, game.canvas);
}

}  // namespace brenmoor
