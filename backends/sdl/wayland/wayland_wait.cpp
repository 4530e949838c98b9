// What libwayland holds back from the Wayland connection's descriptor.
#include "backends/sdl/wayland/wayland_wait.h"

#include <wayland-client.h>

namespace brenmoor {

WaylandWait::WaylandWait(wl_display* display)
    : DisplayWait(wl_display_get_fd(display)), display_(display) {}

// Preparing a read fails while the default queue, SDL's, holds events; a
// prepared read that is not needed is cancelled, as SDL's pump does.
bool WaylandWait::HeldEvents() const {
  if (wl_display_prepare_read(display_) != 0) return true;
  wl_display_cancel_read(display_);
  return DisplayWait::HeldEvents();
}

void WaylandWait::SendRequests() { wl_display_flush(display_); }

}  // namespace brenmoor
