// A bare SDL program with the game's window and none of the game: the yardstick
// for the launch (its first frame is the window filled navy) and for the cost of
// the 3 ms idle cadence. Usage: brenmoor-bare-window delay|poll
//   delay  sleeps with SDL_Delay(3), then polls SDL's queue (the plain shape)
//   poll   waits up to 3 ms on the X connection and pumps SDL's events only when
//          the connection has data or SDL already holds events (X11 only)
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr int SIDE = 561;
constexpr int IDLE_MS = 3;

bool Quits(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

void FillNavy(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0x80));
  SDL_UpdateWindowSurface(window);
}

void DelayLoop() {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (Quits(event)) return;
    }
    SDL_Delay(IDLE_MS);
  }
}

void PollLoop(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  bool readable = true;
  for (;;) {
    if (readable || XEventsQueued(display, QueuedAlready) > 0 ||
        SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (Quits(event)) return;
      }
    }
    XFlush(display);
    // A signal (SDL turns SIGTERM into a quit event) also ends the wait.
    readable = poll(&connection, 1, IDLE_MS) != 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode != "delay" && mode != "poll") {
    std::fprintf(stderr, "usage: brenmoor-bare-window delay|poll\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // The window surface without a GL renderer behind it, as the game has it
  // through X11. SDL 2.26 has no other on Wayland, where the window is filled
  // through OpenGL, as a bare SDL program's is.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Window* window = SDL_CreateWindow("Brenmoor Snake", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, SIDE, SIDE, 0);
  if (window == nullptr) return 1;
  FillNavy(window);
  if (mode == "delay") {
    DelayLoop();
  } else {
    PollLoop(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
