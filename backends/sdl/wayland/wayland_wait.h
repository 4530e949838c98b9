// The idle wait on the Wayland connection of a window that SDL shows through Wayland.
#pragma once

#include "backends/sdl/sdl_wait.h"

struct wl_display;

namespace brenmoor {

class WaylandWait final : public DisplayWait {
 public:
  explicit WaylandWait(wl_display* display);

 private:
  // Events that libwayland read into SDL's queue, which the descriptor no
  // longer shows: the game's own presents read the connection too.
  bool HeldEvents() const override;
  // SDL flushes before it reads, not after it dispatched the events that made
  // it ask for more (the keyboard of a new seat capability, say).
  void SendRequests() override;

  wl_display* display_;
};

}  // namespace brenmoor
