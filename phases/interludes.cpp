// The short phases between stretches of play: the pause, the level intro, the
// hold after a cleared level and the dying animation.
#include "game/key_lockout.h"
#include "game/pause_key.h"
#include "phases/phases.h"
#include "screens/board_renderer.h"

namespace brenmoor {

// Draws nothing: the picture with the pause banner stays until play repaints.
void PausedPhase(Game& game) {
  if (PauseKeyDown(game.key_state) && TakeKeyLock(game)) game.phase = PlayPhase;
}

void LevelIntroPhase(Game& game) {
  --game.intro_frames;
  DrawBoard(game, game.canvas);
  if (game.intro_frames <= 0) game.phase = PlayPhase;
}

void LevelCompletePhase(Game& game) {
  --game.complete_frames;
  DrawBoard(game, game.canvas);
  if (game.complete_frames <= 0) game.phase = SetupLevel;
}

// The snake's colours alternate every 10 frames, ending on the normal ones.
void DyingPhase(Game& game) {
  --game.dying_frames;
  game.blink = (game.dying_frames / 10) % 2 != 0;
  DrawBoard(game, game.canvas);
  if (game.dying_frames > 0) return;
  if (game.lives > 0) {
    // The same level number again, with a fresh layout.
    game.level = game.retry_level;
    game.phase = SetupLevel;
  } else {
    game.phase = EnterTitle;
  }
}

}  // namespace brenmoor
