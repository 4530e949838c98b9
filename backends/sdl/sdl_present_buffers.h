// Where the presents draw the window's picture: buffers of the window's size in
// pixels, and the way to show one. Through X11 it is SDL's window surface, one
// buffer that the server copies from; on Wayland the game hands the compositor
// buffers of shared memory, and draws into one while it shows another.
#pragma once

#include <SDL_rect.h>
#include <SDL_surface.h>
#include <SDL_video.h>

#include <cstdint>
#include <memory>

#include "backends/common/image_placement.h"

namespace brenmoor {

struct DrawBuffer {
  SDL_Surface* surface = nullptr;
  // What the presents drew into it last; a new buffer holds no picture yet.
  bool holds_picture = false;
  std::uint64_t changes = 0;  // the image's change count that it holds
  Placement placement;
};

class WindowBuffers {
 public:
  virtual ~WindowBuffers() = default;

  // The buffer to draw the next picture into, the window's size in pixels;
  // null while the window has none.
  virtual DrawBuffer* Next() = 0;

  // Shows the buffer Next gave, whose picture differs from the one shown
  // before only within `changed`.
  virtual void Show(const SDL_Rect& changed) = 0;

  // Whether Next always gives the buffer shown last, so that what a present
  // finds different in it is all that changes on the window.
  virtual bool DrawsOnShownPicture() const = 0;
};

// Through X11 (and any other driver with a window surface) SDL's window
// surface; on Wayland, buffers the game hands the compositor itself.
std::unique_ptr<WindowBuffers> MakeWindowBuffers(SDL_Window* window);

}  // namespace brenmoor
