// Paints the play screen from the game state; reads the model, changes none of it.
#pragma once

#include "game/game.h"

namespace brenmoor {

class Canvas;

// Puts the pause banner over the picture as it stands.
void DrawPauseBanner(Canvas& canvas);

// Repaints the whole image with the game's board: background, portals, cells,
// head and face, banners.
void DrawBoard(const Game& game, Canvas& canvas);

}  // namespace brenmoor
