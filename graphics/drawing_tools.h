// The pen, brush and font a canvas draws with, as a drawer sets them.
#pragma once

#include "graphics/color.h"

namespace brenmoor {

struct Pen {
  Color color = clBlack;
};

struct Brush {
  Color color = clWhite;
};

struct Font {
  Color color = clBlack;
  int size = 8;  // points
};

}  // namespace brenmoor
