// Where the off-screen image goes on a window or a screen: enlarged by the
// largest whole factor that fits, each pixel a sharp square, or, where even
// the image itself does not fit, shrunk to the largest size that does; centred
// on black either way.
#pragma once

#include "graphics/canvas.h"

namespace brenmoor {

static_assert(Canvas::WIDTH == Canvas::HEIGHT, "one side stands for both");

struct Placement {
  int side = Canvas::WIDTH;  // the picture's width and height on the window
  int left = 0;              // the picture's top left corner on the window
  int top = 0;

  constexpr bool shrunk() const { return side < Canvas::WIDTH; }
  // The whole factor of an enlarged or unchanged picture.
  constexpr int factor() const { return side / Canvas::WIDTH; }

  friend bool operator==(const Placement&, const Placement&) = default;
};

// The placement on a window of this size, one pixel a side at the least.
Placement PlaceImage(int window_width, int window_height);

}  // namespace brenmoor
