// Xlib's error handler, which turns the window's loss into a close.
#include "backends/sdl/x11/x11_window_loss.h"

#include <SDL_events.h>
#include <SDL_syswm.h>

namespace brenmoor {
namespace {

// Xlib error handlers take no context, so the watch lives here.
Window watched_window = 0;
XErrorHandler previous_handler = nullptr;
bool window_lost = false;

int OnXError(Display* display, XErrorEvent* error) {
  bool window_gone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (!window_gone || error->resourceid != watched_window) {
    return previous_handler != nullptr ? previous_handler(display, error) : 0;
  }
  if (!window_lost) {
    window_lost = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  return 0;
}

}  // namespace

void TreatWindowLossAsClose(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched_window = info.info.x11.window;
  previous_handler = XSetErrorHandler(OnXError);
}

bool WindowWasLost() { return window_lost; }

}  // namespace brenmoor
