// On Wayland, SDL 2.26 gives a window no surface of its own, only one through
// OpenGL, which would redraw the whole window on every present. So the game
// hands the window's wl_surface buffers of shared memory itself, the window's
// size in pixels, and damages only what changed. SDL keeps the surface's role,
// its buffer scale (2 on an output at scale 2, for buffers of 1122 x 1122) and
// its viewport.
#pragma once

#include <SDL_video.h>

#include <memory>
#include <vector>

#include "backends/sdl/sdl_present_buffers.h"

struct wl_display;
struct wl_event_queue;
struct wl_shm;
struct wl_surface;

namespace brenmoor {

class WaylandBuffers final : public WindowBuffers {
 public:
  // Throws std::runtime_error when the compositor offers no shared memory.
  WaylandBuffers(SDL_Window* window, wl_display* display, wl_surface* surface);
  ~WaylandBuffers() override;
  WaylandBuffers(const WaylandBuffers&) = delete;
  WaylandBuffers& operator=(const WaylandBuffers&) = delete;

  // Null while the window is hidden: a surface gets its role when shown.
  DrawBuffer* Next() override;
  void Show(const SDL_Rect& changed) override;
  bool DrawsOnShownPicture() const override { return false; }

  struct Buffer;

 private:
  Buffer* FreeBuffer(int width, int height);

  SDL_Window* window_;
  wl_display* display_;
  wl_surface* surface_;
  // The buffers' events (the compositor releasing one) go to a queue of their
  // own, which SDL's pump never dispatches: they are the game's to handle.
  wl_event_queue* queue_;
  wl_shm* shm_ = nullptr;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  Buffer* next_ = nullptr;
};

}  // namespace brenmoor
