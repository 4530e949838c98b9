// The title screen: a line bouncing over a navy field, the last game's score and
// level, the key help with the options' state, and the keys that start a game.
#include <string>
#include <string_view>

#include "game/key_lockout.h"
#include "game/phases.h"
#include "platform/canvas.h"
#include "screens/board_renderer.h"
#include "screens/title_line.h"

namespace brenmoor {

namespace {

constexpr std::string_view GAME_VERSION = BRENMOOR_VERSION;

constexpr int TEXT_X = 280;
constexpr int FIRST_TITLE_KEY = 32;
constexpr int LAST_TITLE_KEY = 123;
constexpr int START_LIVES = 4;

constexpr Color COUNTER_INK = Rgb(125, 225, 95);
constexpr Color HELP_INK = Rgb(235, 220, 145);

void DrawTitleText(Canvas& canvas, int y, int size, Color ink, Color box, std::string_view text) {
  canvas.font.size = size;
  canvas.font.color = ink;
  canvas.brush.color = box;
  DrawCenteredText(canvas, TEXT_X, y, text);
}

void DrawHelp(Canvas& canvas, int y, std::string_view text) {
  DrawTitleText(canvas, y, 11, HELP_INK, clOlive, text);
}

void DrawTitleTexts(const Game& game, Canvas& canvas) {
  DrawTitleText(canvas, 92, 24, clLime, clRed, "  BRENMOOR SNAKE  ");
  DrawTitleText(canvas, 171, 12, COUNTER_INK, clGreen,
                " Puntuaci\xF3n " + std::to_string(game.score) + " ");
  DrawTitleText(canvas, 209, 12, COUNTER_INK, clGreen,
                " Nivel " + std::to_string(game.level) + " ");
  DrawHelp(canvas, 288, " Pulsa 'Espacio' para iniciar el juego ");
  DrawHelp(canvas, 322, " Pulsa de '1' a '9' para elegir el nivel de dificultad ");
  DrawHelp(canvas, 356, " Pulsa 'P' o 'F1' para pausar o detener el juego ");
  DrawHelp(canvas, 390, " Pulsa 'Control' para ir m\xE1s r\xE1pido ");
  DrawHelp(canvas, 424, " Pulsa 'Escape' para salir del juego ");
  DrawHelp(canvas, 458,
           game.no_walls ? " Pulsa 'W' o 'F4' para agregar paredes "
                         : " Pulsa 'W' o 'F4' para quitar paredes ");
  DrawHelp(canvas, 492,
           game.timed_mode ? " Pulsa 'A' o 'F8' para pasar al modo normal "
                           : " Pulsa 'A' o 'F8' para otro modo ");
  DrawTitleText(canvas, 526, 8, HELP_INK, clOlive,
                " Brenmoor Snake " + std::string(GAME_VERSION) + " ");
}

// The colour is taken before the drift, the endpoints after it.
void DrawTitleLine(Game& game) {
  TitleLine& line = game.title;
  game.canvas.pen.color = Rgb(line.line_color[0], line.line_color[1], line.line_color[2]);
  AdvanceTitleLine(line, game.random);
  game.canvas.MoveTo(line.line_ends[0], line.line_ends[1]);
  game.canvas.LineTo(line.line_ends[2], line.line_ends[3]);
}

// Digits 1..9 start at level 10 * d; SetupLevel adds the one taken off here.
void StartGame(Game& game, int key) {
  int digit = key - vk::kDigit0;
  game.score = 0;
  game.level = digit >= 1 && digit <= 9 ? 10 * digit - 1 : 0;
  game.lives = START_LIVES;
  game.phase = SetupLevel;
}

// The lowest key down acts; the lockout it takes stops every later key of the scan.
void ScanTitleKeys(Game& game) {
  for (int key = FIRST_TITLE_KEY; key <= LAST_TITLE_KEY; ++key) {
    if (!IsKeyDown(game.key_state, key) || !TakeKeyLock(game)) continue;
    if (key == vk::kA || key == vk::kF8) {
      game.timed_mode = !game.timed_mode;
    } else if (key == vk::kW || key == vk::kF4) {
      game.no_walls = !game.no_walls;
    } else {
      StartGame(game, key);
      return;
    }
  }
}

}  // namespace

void EnterTitle(Game& game) {
  game.canvas.pen.color = clBlack;
  game.canvas.brush.color = clNavy;
  game.canvas.Rectangle(0, 0, Canvas::kWidth, Canvas::kHeight);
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
