// The main form: owns the off-screen image and the game, and runs one frame of
// the game whenever the frame clock says one is due.
#pragma once

#include <optional>

#include "game/game.h"
#include "graphics/canvas.h"
#include "platform/platform.h"
#include "platform/random_source.h"

namespace brenmoor {

inline constexpr Tick FRAME_MS = 25;
inline constexpr Tick IDLE_SLEEP_MS = 3;
inline constexpr Tick CATCH_UP_MS = 50;  // a frame later than 25 + 50 ms resets the schedule

class TformSnake {
 public:
  explicit TformSnake(Platform& platform) : platform_(platform) {}

  // Puts the game into its starting state and installs AppIdle.
  void FormCreate();
  // Removes AppIdle, so no frame can run on a destroyed form.
  void FormDestroy();
  // The idle handler: runs at most one due frame per call.
  void AppIdle(bool& done);
  Canvas paint_buffer;
  RandomSource random;
  Game game{paint_buffer, random};

 private:
  void RunDueFrame();
  // Presents the picture and tells the platform its scene: the one place that
  // shows a frame, the first one too.
  void ShowFrame();
  // Tells the platform the scene the current phase shows, when it changed.
  void ShowScene();

  Platform& platform_;
  std::optional<Scene> scene_shown_;
};

}  // namespace brenmoor
