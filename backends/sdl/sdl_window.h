// The window's size: 561 x 561 pixels times the desktop's whole factor, or as
// large as the screen's room allows, the picture shrunk in it. On Wayland at a
// fractional scale SDL 2.26 makes the buffers round(units x scale) pixels from
// a whole number of units: the window takes the units whose pixels come
// nearest, so that each picture pixel is a whole square of the screen's.
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

namespace brenmoor {

class WindowFit {
 public:
  explicit WindowFit(SDL_Window* window) : window_(window) {}

  // Sizes the window for the screen it is on and the desktop's scale; not in
  // full screen, which covers the screen whatever the size.
  void Fit();

  // Centres the window on the room its screen has for it.
  void Centre();

  // Fits and centres the window again once shown, when the window manager's
  // frame is known; fits it again when it went to another screen or the
  // scale of its screen changed. A new size at the same
  // scale is the compositor's choice (a tile), which the window keeps.
  void Handle(const SDL_WindowEvent& event);

 private:
  SDL_Rect Room() const;
  int NearestUnits(int side, int guess);
  void Resize(int units);
  int PixelWidth() const;

  SDL_Window* window_;
  int units_ = 0;  // the window's width in SDL's units and in pixels when fitted
  int pixels_ = 0;
};

}  // namespace brenmoor
