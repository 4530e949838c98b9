// Placeholder until the renderer lands.
#include "screens/board_renderer.h"

#include "platform/canvas.h"

namespace brenmoor {

void DrawCenteredText(Canvas& canvas, int x, int y, std::string_view text) {
  TextSize size = canvas.TextExtent(text);
  canvas.TextOut(x - size.cx / 2, y - size.cy / 2, text);
}

void DrawBoard(const Game& game) {
  Canvas& canvas = game.canvas;
  canvas.pen.color = Rgb(10, 10, 10);
  canvas.brush.color = Rgb(10, 10, 10);
  canvas.Rectangle(0, 0, Canvas::kWidth, Canvas::kHeight);
}

}  // namespace brenmoor
