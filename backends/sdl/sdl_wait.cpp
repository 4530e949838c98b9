// The idle wait on a display connection's descriptor, with a deadline.
#include "backends/sdl/sdl_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include "backends/sdl/wayland/wayland_wait.h"
#include "backends/sdl/x11/x11_wait.h"

namespace brenmoor {
namespace {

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

DisplayWait::DisplayWait(int connection)
    : connection_(connection), wait_mask_(BlockQuitSignals()) {}

void DisplayWait::Sleep(std::uint32_t milliseconds) {
  if (connection_ < 0) {
    SDL_Delay(milliseconds);
    return;
  }
  if (HeldEvents()) {
    woken_ = true;
    return;
  }
  // A request left unsent, such as one made while SDL dispatched, could wait
  // for the very answer the wait is for.
  SendRequests();
  pollfd connection{connection_, POLLIN, 0};
  const timespec timeout{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1'000'000};
  woken_ = ppoll(&connection, 1, &timeout, &wait_mask_) != 0;
}

bool DisplayWait::EventsWaiting() {
  if (connection_ < 0) return true;
  const bool waiting = woken_ || HeldEvents();
  woken_ = false;
  return waiting;
}

bool DisplayWait::HeldEvents() const { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

std::unique_ptr<DisplayWait> BlindWait() { return std::unique_ptr<DisplayWait>(new DisplayWait); }

std::unique_ptr<DisplayWait> MakeDisplayWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return BlindWait();
  if (info.subsystem == SDL_SYSWM_X11) return std::make_unique<X11Wait>(info.info.x11.display);
  if (info.subsystem == SDL_SYSWM_WAYLAND) {
    return std::make_unique<WaylandWait>(info.info.wl.display);
  }
  return BlindWait();
}

}  // namespace brenmoor
