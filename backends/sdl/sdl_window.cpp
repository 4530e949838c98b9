// The window's size from its screen's room and the desktop's scale.
#include "backends/sdl/sdl_window.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include "backends/common/window_scale.h"
#include "backends/sdl/sdl_window_scale.h"
#include "graphics/canvas.h"

namespace brenmoor {
namespace {

bool FullScreen(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace

// The screen's usable part less the frame a window manager draws about the
// window, which SDL knows once the window is shown: where the window itself
// may go, in SDL's units.
SDL_Rect WindowFit::Room() const {
  SDL_Rect room{0, 0, Canvas::WIDTH, Canvas::HEIGHT};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &room);
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  return {room.x + left, room.y + top, room.w - left - right, room.h - top - bottom};
}

void WindowFit::Centre() {
  const SDL_Rect room = Room();
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  SDL_SetWindowPosition(window_, room.x + (room.w - width) / 2, room.y + (room.h - height) / 2);
}

int WindowFit::PixelWidth() const {
  int pixels = 0;
  SDL_GetWindowSizeInPixels(window_, &pixels, nullptr);
  return pixels;
}

void WindowFit::Resize(int units) { SDL_SetWindowSize(window_, units, units); }

// The screen's room comes in SDL's units, pixels on X, the desktop's units on
// Wayland.
void WindowFit::Fit() {
  if (FullScreen(window_)) return;
  int units = 0;
  SDL_GetWindowSize(window_, &units, nullptr);
  const int pixels = PixelWidth();
  if (units <= 0 || pixels <= 0) return;
  const SDL_Rect room = Room();
  const int side =
      WindowSide(DesktopWholeScale(window_), room.w * pixels / units, room.h * pixels / units);
  units_ = NearestUnits(side, (side * units + pixels / 2) / pixels);
  pixels_ = PixelWidth();
}

// SDL's own rounding decides the pixels: of the whole sizes about the guess,
// side / scale, the window takes the one that gives the side, or else comes
// nearest it.
int WindowFit::NearestUnits(int side, int guess) {
  int best = guess, tried = 0;
  std::pair<bool, int> best_miss{true, INT_MAX};
  for (int candidate : {guess, guess - 1, guess + 1}) {
    if (candidate < 1) continue;
    Resize(candidate);
    tried = candidate;
    const int got = PixelWidth();
    // A pixel short would shrink the picture: a pixel over only adds black.
    const std::pair<bool, int> miss{got < side, std::abs(got - side)};
    if (miss < best_miss) {
      best = candidate;
      best_miss = miss;
    }
    if (got == side) break;
  }
  if (tried != best) Resize(best);
  return best;
}

void WindowFit::Handle(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SHOWN) {
    Fit();
    Centre();
    return;
  }
  if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
    Fit();
    return;
  }
  if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED || FullScreen(window_) || units_ == 0) return;
  int units = 0;
  SDL_GetWindowSize(window_, &units, nullptr);
  const int pixels = PixelWidth();
  // Pixels within rounding of units_ : pixels_ are the same scale.
  if (std::abs(pixels * units_ - pixels_ * units) >= units + units_) Fit();
}

}  // namespace brenmoor
