// The idle wait on the X connection of a window that SDL shows through X11. Xlib
// flushes whenever SDL pumps or presents, so no request waits unsent.
#pragma once

#include "backends/sdl/sdl_wait.h"

struct _XDisplay;

namespace brenmoor {

class X11Wait final : public DisplayWait {
 public:
  explicit X11Wait(_XDisplay* display);

  // Events that came in with the reply SDL waited for may sit in Xlib's
  // buffers, where neither the connection nor Xlib's queue shows them. One
  // read moves them into the queue, cheaper than a pump that would find nothing.
  void RepliesRead() override;

 private:
  bool HeldEvents() const override;

  _XDisplay* display_;
};

}  // namespace brenmoor
