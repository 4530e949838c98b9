#include "shell/form_snake.h"

#include "phases/phases.h"

namespace brenmoor {

void TformSnake::FormCreate() {
  random.Seed(platform_.ClockSeed());
  game.frame_due = 0;
  game.key_lock_until = 0;
  game.no_walls = false;
  game.timed_mode = false;
  game.score = 0;
  game.level = 0;
  EnterTitle(game);
  // The window shows the title's field from the moment it appears, even
  // before it has the focus that frames wait for.
  platform_.Present(paint_buffer);
  platform_.SetIdleHandler([this](bool& done) { AppIdle(done); });
}

void TformSnake::FormDestroy() { platform_.SetIdleHandler(nullptr); }

void TformSnake::AppIdle(bool& done) {
  done = false;
  if (!platform_.IsActive()) {
    // Standing still: no tick, no keys, the schedule untouched.
    platform_.Sleep(IDLE_SLEEP_MS);
    return;
  }
  game.frame_now = platform_.TickCount();
  if (TickAfter(game.frame_now, game.frame_due)) {
    platform_.ReadKeyboard(game.key_state);
    if (IsKeyDown(game.key_state, vk::kEscape)) {
      platform_.PostQuit();
      return;
    }
    RunDueFrame();
  } else {
    platform_.Sleep(IDLE_SLEEP_MS);
  }
  // Fallen far behind (a stall, a slow frame): start afresh rather than burst.
  if (TickAfter(game.frame_now, game.frame_due + CATCH_UP_MS)) {
    game.frame_due = game.frame_now + FRAME_MS;
  }
}

void TformSnake::RunDueFrame() {
  game.phase(game);
  platform_.Present(paint_buffer);
  game.frame_due += FRAME_MS;
}

}  // namespace brenmoor
