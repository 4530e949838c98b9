// What Xlib holds back from the X connection's descriptor.
#include "backends/sdl/x11/x11_wait.h"

#include <X11/Xlib.h>

namespace brenmoor {

X11Wait::X11Wait(Display* display) : DisplayWait(ConnectionNumber(display)), display_(display) {}

void X11Wait::RepliesRead() {
  if (XEventsQueued(display_, QueuedAfterReading) > 0) Wake();
}

bool X11Wait::HeldEvents() const {
  return XEventsQueued(display_, QueuedAlready) > 0 || DisplayWait::HeldEvents();
}

}  // namespace brenmoor
