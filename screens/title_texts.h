// Draws the title screen's texts over whatever the line has left.
#pragma once

#include "game/game.h"

namespace brenmoor {

class Canvas;

// Every text box of the title screen, from the game's state and options.
void DrawTitleTexts(const Game& game, Canvas& canvas);

}  // namespace brenmoor
