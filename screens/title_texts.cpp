// The title screen's texts: the game's name, the last game's score and level,
// the key help with the options' state, and the version.
#include "screens/title_texts.h"

#include <string>
#include <string_view>

#include "graphics/canvas.h"
#include "screens/centered_text.h"

namespace brenmoor {

namespace {

constexpr std::string_view GAME_VERSION = BRENMOOR_VERSION;

constexpr Color COUNTER_INK = Rgb(125, 225, 95);
constexpr Color HELP_INK = Rgb(235, 220, 145);

// The font is set before the call because the box is measured in it. The given y is the middle of
// the box, not its top, and the font and brush stay changed afterwards.
void DrawTitleText(Canvas& canvas, int y, int size, Color ink, Color box, std::string_view text) {
  canvas.font.size = size;
  canvas.font.color = ink;
  canvas.brush.color = box;
  DrawCenteredText(canvas, IMAGE_CENTER.x, y, text);
}

void DrawHelp(Canvas& canvas, int y, std::string_view text) {
  DrawTitleText(canvas, y, 11, HELP_INK, clOlive, text);
}

}  // namespace

// From 288 down, the rows are centred 34 pixels apart, ending with the version at 526.
void DrawTitleTexts(const Game& game, Canvas& canvas) {
  DrawTitleText(canvas, 92, 24, clLime, clRed, "  BRENMOOR SNAKE  ");
  // The text is in code page 1252, one byte a letter. A hex escape runs on through every hex digit
  // after it, so it ends here only because n is not one.
  DrawTitleText(canvas, 171, 12, COUNTER_INK, clGreen,
                " Puntuaci\xF3n " + std::to_string(game.score) + " ");
  DrawTitleText(canvas, 209, 12, COUNTER_INK, clGreen,
                " Nivel " + std::to_string(game.level) + " ");
  DrawHelp(canvas, 288, " Pulsa 'Espacio' para iniciar el juego ");
  DrawHelp(canvas, 322, " Pulsa de '1' a '9' para elegir el nivel de dificultad ");
  DrawHelp(canvas, 356, " Pulsa 'P' o 'F1' para pausar o detener el juego ");
  DrawHelp(canvas, 390, " Pulsa 'Control' para ir m\xE1s r\xE1pido ");
  DrawHelp(canvas, 424, " Pulsa 'Escape' para salir del juego ");
  // The line offers what the key would do next, not the present state: with no_walls set, it
  // offers to add walls.
  DrawHelp(canvas, 458,
           game.no_walls ? " Pulsa 'W' o 'F4' para agregar paredes "
                         : " Pulsa 'W' o 'F4' para quitar paredes ");
  DrawHelp(canvas, 492,
           game.timed_mode ? " Pulsa 'A' o 'F8' para pasar al modo normal "
                           : " Pulsa 'A' o 'F8' para otro modo ");
  // The version becomes a std::string first, since joining with + needs a string on one side.
  DrawTitleText(canvas, 526, 8, HELP_INK, clOlive,
                " Brenmoor Snake " + std::string(GAME_VERSION) + " ");
}

}  // namespace brenmoor
