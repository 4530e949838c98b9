// The idle wait on the X connection's descriptor, with a deadline.
#include "backends/sdl/x11_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace brenmoor {
namespace {

Display* X11DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// SDL's handlers turn these into a quit event, which waits for the next pump.
sigset_t BlockQuitSignals() {
  sigset_t quit_signals, previous;
  sigemptyset(&quit_signals);
  sigaddset(&quit_signals, SIGINT);
  sigaddset(&quit_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit_signals, &previous);
  sigdelset(&previous, SIGINT);
  sigdelset(&previous, SIGTERM);
  return previous;
}

}  // namespace

X11Wait::X11Wait(SDL_Window* window) : display_(X11DisplayOf(window)) {
  if (display_ != nullptr) wait_mask_ = BlockQuitSignals();
}

void X11Wait::Sleep(std::uint32_t milliseconds) {
  if (display_ == nullptr) {
    SDL_Delay(milliseconds);
    return;
  }
  if (HeldEvents()) {
    woken_ = true;
    return;
  }
  // SDL flushes the connection whenever it pumps or presents, so no request of
  // ours waits unsent through the wait.
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  const timespec timeout{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1'000'000};
  woken_ = ppoll(&connection, 1, &timeout, &wait_mask_) != 0;
}

bool X11Wait::EventsWaiting() {
  if (display_ == nullptr) return true;
  const bool waiting = woken_ || HeldEvents();
  woken_ = false;
  return waiting;
}

void X11Wait::RepliesRead() {
  if (display_ != nullptr && XEventsQueued(display_, QueuedAfterReading) > 0) woken_ = true;
}

bool X11Wait::HeldEvents() const {
  return XEventsQueued(display_, QueuedAlready) > 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace brenmoor
