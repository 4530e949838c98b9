// Text centred on a point, on a box of the brush colour: the banners, the
// portals' numbers and the title screen's texts.
#pragma once

#include <string_view>

#include "graphics/canvas.h"

namespace brenmoor {

// The banners and the title screen's texts are centred here.
inline constexpr Point IMAGE_CENTER = {Canvas::WIDTH / 2, Canvas::HEIGHT / 2};

// Where DrawCenteredText puts the text's box: the halves round down, so an even
// size leaves its extra pixel before (x, y).
Rect CenteredBox(Canvas& canvas, int x, int y, std::string_view cp1252_text);

// Writes text centred on (x, y) in the canvas's current font, on a box of its
// brush colour.
void DrawCenteredText(Canvas& canvas, int x, int y, std::string_view cp1252_text);

}  // namespace brenmoor
