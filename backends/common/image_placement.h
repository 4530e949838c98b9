// Where the off-screen image goes on the window: enlarged by the largest whole
// factor that fits, each pixel a sharp square, centred on black.
#pragma once

namespace brenmoor {

struct Placement {
  int factor = 1;
  int left = 0;  // the image's top left corner on the window
  int top = 0;

  friend bool operator==(const Placement&, const Placement&) = default;
};

// The placement on a window of this size; factor 1 at least, even on a
// window too small for the image.
Placement PlaceImage(int window_width, int window_height);

}  // namespace brenmoor
