// SDL's window surface as the window's one buffer: the display server copies
// the rectangles shown from it, so it always holds the picture on the window.
#pragma once

#include <SDL_video.h>

#include "backends/sdl/sdl_present_buffers.h"

namespace brenmoor {

class WindowSurface final : public WindowBuffers {
 public:
  explicit WindowSurface(SDL_Window* window) : window_(window) {}

  DrawBuffer* Next() override;
  void Show(const SDL_Rect& changed) override;
  bool DrawsOnShownPicture() const override { return true; }

 private:
  SDL_Window* window_;
  DrawBuffer buffer_;
};

}  // namespace brenmoor
