// Shows the off-screen image in the window's buffers: enlarged by the largest
// whole factor that fits the window in pixels, or shrunk where the window is
// smaller than the image, centred on black, and sending the display only what
// changed since the picture it shows.
#pragma once

#include <cstdint>

#include "backends/sdl/sdl_present_buffers.h"
#include "graphics/canvas.h"

namespace brenmoor {

class WindowPresenter {
 public:
  explicit WindowPresenter(WindowBuffers& buffers) : buffers_(buffers) {}

  // Brings the window up to date with the image; returns whether it sent the
  // display anything.
  bool Present(const Canvas& image);

  // Shows the image last presented, as it stands now, whole: for a window just
  // shown or exposed. Runs no frame of the game, so changes nothing of it.
  bool Repaint();

 private:
  bool Show(const Canvas& image, bool whole);

  WindowBuffers& buffers_;
  const Canvas* image_ = nullptr;
  std::uint64_t shown_changes_ = 0;  // the image's change count on the window
};

}  // namespace brenmoor
