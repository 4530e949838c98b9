// The switch between the window and borderless full screen, on Alt+Enter.
#include "backends/sdl/sdl_full_screen.h"

namespace brenmoor {

bool IsFullScreenChord(const SDL_KeyboardEvent& key) {
  bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return key.type == SDL_KEYDOWN && key.repeat == 0 && enter && (key.keysym.mod & KMOD_ALT) != 0;
}

// Full screen "desktop" keeps the display's mode and covers it with the
// window: borderless, on whichever display the window is.
void ToggleFullScreen(SDL_Window* window) {
  bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace brenmoor
