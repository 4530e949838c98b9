// Centring a text's box on a point, and writing the text there.
#include "screens/centered_text.h"

namespace brenmoor {

Rect CenteredBox(Canvas& canvas, int x, int y, std::string_view cp1252_text) {
  TextSize size = canvas.TextExtent(cp1252_text);
  const int left = x - size.cx / 2, top = y - size.cy / 2;
  return {left, top, left + size.cx, top + size.cy};
}

void DrawCenteredText(Canvas& canvas, int x, int y, std::string_view cp1252_text) {
  const Rect box = CenteredBox(canvas, x, y, cp1252_text);
  canvas.TextOut(box.left, box.top, cp1252_text);
}

}  // namespace brenmoor
