// Paints the play screen from the game state; reads the model, changes none of it.
#pragma once

#include "game/game.h"

namespace brenmoor {

class Canvas;

// Puts the pause banner over the picture as it stands.
void DrawPauseBanner(Canvas& canvas);

// Repaints the whole off-screen image (game.canvas): background, portals,
// cells, head and face, banners.
void DrawBoard(const Game& game);

}  // namespace brenmoor
