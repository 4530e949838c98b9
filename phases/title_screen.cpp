// The title screen's phases: a line bouncing over a navy field under the texts,
// and the keys that switch the options or start a game.
#include <cstdint>

#include "game/key_lockout.h"
#include "game/title_line.h"
#include "graphics/canvas.h"
#include "phases/phases.h"
#include "phases/start_game.h"
#include "screens/title_texts.h"

namespace brenmoor {

namespace {

constexpr int FIRST_TITLE_KEY = 32;
constexpr int LAST_TITLE_KEY = 123;

// The colour is taken before the drift, the endpoints after it.
void DrawTitleLine(Game& game) {
  TitleLine& line = game.title;
  game.canvas.pen.color = Rgb(line.line_color[0], line.line_color[1], line.line_color[2]);
  AdvanceTitleLine(line, game.random);
  game.canvas.MoveTo(line.line_ends[0], line.line_ends[1]);
  game.canvas.LineTo(line.line_ends[2], line.line_ends[3]);
}

// Digits 1..9 start at level 10 * d, every other key at level 1.
std::int32_t FirstLevelOf(int key) {
  int digit = key - vk::DIGIT_0;
  return digit >= 1 && digit <= 9 ? 10 * digit : 1;
}

// The lowest key down acts; the lockout it takes stops every later key of the scan.
void ScanTitleKeys(Game& game) {
  for (int key = FIRST_TITLE_KEY; key <= LAST_TITLE_KEY; ++key) {
    if (!IsKeyDown(game.key_state, key) || !TakeKeyLock(game)) continue;
    if (key == vk::A || key == vk::F8) {
      game.timed_mode = !game.timed_mode;
    } else if (key == vk::W || key == vk::F4) {
      game.no_walls = !game.no_walls;
    } else {
      StartGame(game, FirstLevelOf(key));
      return;
    }
  }
}

}  // namespace

void EnterTitle(Game& game) {
  // Run as a phase, it follows a lost game. A player mostly holds an arrow as
  // the last life goes: the lockout keeps that key from starting the next game
  // before the final score has been seen (20 frames). FormCreate calls it
  // directly and leaves the keys free.
  if (game.phase == EnterTitle) LockKeys(game);
  game.canvas.pen.color = clBlack;
  game.canvas.brush.color = clNavy;
  game.canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
  SeedTitleLine(game.title, game.random);
  game.phase = TitlePhase;
}

// Texts go on after the line so they stay whole, and before the keys so a
// toggle shows from the next frame.
void TitlePhase(Game& game) {
  DrawTitleLine(game);
  DrawTitleTexts(game, game.canvas);
  ScanTitleKeys(game);
}

}  // namespace brenmoor
