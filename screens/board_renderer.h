// Paints the play screen from the game state; reads the model, changes none of it.
#pragma once

#include <string_view>

#include "game/game.h"

namespace brenmoor {

class Canvas;

// Writes text centred on (x, y) in the canvas's current font, on a box of its
// brush colour.
void DrawCenteredText(Canvas& canvas, int x, int y, std::string_view cp1252_text);

// Puts the pause banner over the picture as it stands.
void DrawPauseBanner(Canvas& canvas);

// Repaints the whole off-screen image (game.canvas): background, portals,
// cells, head and face, banners.
void DrawBoard(const Game& game);

}  // namespace brenmoor
