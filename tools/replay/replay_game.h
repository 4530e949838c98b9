// The real game (the form's AppIdle, every phase, the renderer) on a simulated
// clock with no window: one due frame per Step, from a seed and a start.
#pragma once

#include "backends/headless/headless_platform.h"
#include "shell/form_snake.h"
#include "tools/replay/replay_options.h"

namespace brenmoor::replay {

class ReplayGame {
 public:
  // The form as the program creates it, with the options' game options and, for
  // --level L, a game started so that the first frame builds level L.
  explicit ReplayGame(const ReplayOptions& options);

  // One due frame with these keys down; false when Escape ended the game instead.
  bool Step(const KeyState& keys);

  const Game& game() const { return form_.game; }
  const Canvas& image() const { return form_.paint_buffer; }

 private:
  HeadlessPlatform platform_;
  TformSnake form_{platform_};
};

}  // namespace brenmoor::replay
