// The start of SDL's video on Wayland, X11 or SDL's own choice.
#include "backends/sdl/sdl_video_driver.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace brenmoor {
namespace {

constexpr const char* WAYLAND = "wayland";
constexpr const char* X11 = "x11";

[[noreturn]] void FailWithSdlError(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// With no display SDL falls back to a window nobody sees, which would never
// get the focus the game waits for.
bool OnNoDisplay() {
  std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

std::optional<std::string_view> DriverToAsk(const char* user_driver, const char* wayland_display) {
  if (Set(user_driver) || !Set(wayland_display)) return std::nullopt;
  return WAYLAND;
}

bool WaylandAsked() {
  const char* user_driver = getenv("SDL_VIDEODRIVER");
  if (Set(user_driver)) return std::string_view(user_driver) == WAYLAND;
  return DriverToAsk(user_driver, getenv("WAYLAND_DISPLAY")).has_value();
}

void StartVideo() {
  const char* user_driver = getenv("SDL_VIDEODRIVER");
  const std::optional<std::string_view> asked = DriverToAsk(user_driver, getenv("WAYLAND_DISPLAY"));
  if (asked) SDL_SetHint(SDL_HINT_VIDEODRIVER, asked->data());
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    if (!asked) FailWithSdlError("Cannot start SDL video");
    std::fprintf(stderr, "Brenmoor Snake: cannot start on Wayland (%s); starting on X11\n",
                 SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, X11);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithSdlError("Cannot start SDL video");
  }
  // A driver chosen on purpose is kept.
  if (!Set(user_driver) && OnNoDisplay()) {
    SDL_Quit();
    throw std::runtime_error("No display to open the window on");
  }
}

}  // namespace brenmoor
