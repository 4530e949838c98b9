// Paints the play screen from the game state; reads the model, changes none of it.
#pragma once

#include "game/game.h"
#include "graphics/canvas.h"

namespace brenmoor {

// A cell's side on the canvas.
inline constexpr int CELL_PIXELS = 17;
static_assert(BOARD_SIZE * CELL_PIXELS == Canvas::WIDTH &&
                  BOARD_SIZE * CELL_PIXELS == Canvas::HEIGHT,
              "the board's cells fill the canvas");

// Puts the pause banner over the picture as it stands.
void DrawPauseBanner(Canvas& canvas);

// Repaints the whole image with the game's board: background, portals, cells,
// head and face, banners.
void DrawBoard(const Game& game, Canvas& canvas);

}  // namespace brenmoor
