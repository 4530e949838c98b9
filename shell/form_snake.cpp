// The main form: its start, its end, and the frame clock in AppIdle.
#include "shell/form_snake.h"

#include "game/key_lockout.h"
#include "phases/phases.h"

namespace brenmoor {

void TformSnake::FormCreate() {
  random.Seed(platform_.ClockSeed());
  game.frame_due = 0;
  game.key_lock_until = 0;
  game.key_lock_passed = false;
  game.no_walls = false;
  game.timed_mode = false;
  game.score = 0;
  game.level = 0;
  EnterTitle(game);
  // The window shows the title's field from the moment it appears, even
  // before it has the focus that frames wait for.
  ShowFrame();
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
  // frame_due never lies more than one frame ahead of the clock, so any other
  // difference is lateness, however large: a standstill of 2^31 ms or more too.
  if (Tick(game.frame_due - game.frame_now) <= FRAME_MS) {
    platform_.Sleep(IDLE_SLEEP_MS);
    return;
  }
  Tick lateness = game.frame_now - game.frame_due;
  platform_.ReadKeyboard(game.key_state);
  if (IsKeyDown(game.key_state, vk::ESCAPE)) {
    platform_.PostQuit();
    return;
  }
  RunDueFrame();
  // Fallen far behind (a standstill, a stall, a slow frame): start afresh
  // rather than burst.
  if (lateness > FRAME_MS + CATCH_UP_MS) AdvanceFrameDue(game, game.frame_now + FRAME_MS);
}

void TformSnake::RunDueFrame() {
  game.phase(game);
  ShowFrame();
  AdvanceFrameDue(game, game.frame_due + FRAME_MS);
}

void TformSnake::ShowFrame() {
  platform_.Present(paint_buffer);
  // The presents read which columns each frame drew on.
  paint_buffer.NewColumnRecord();
  ShowScene();
}

void TformSnake::ShowScene() {
  const Scene scene = SceneOf(game.phase);
  if (scene_shown_ == scene) return;
  scene_shown_ = scene;
  platform_.ShowScene(scene);
}

}  // namespace brenmoor
