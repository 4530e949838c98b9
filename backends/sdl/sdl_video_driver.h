// Which of SDL's video drivers the game starts on. SDL 2.26 prefers X11 when a
// Wayland session also offers an X display (XWayland), where the compositor
// scales the picture and blurs it; the game asks for Wayland there.
#pragma once

#include <optional>
#include <string_view>

namespace brenmoor {

// The driver to ask SDL for, from the environment's SDL_VIDEODRIVER (the
// user's choice, always kept) and WAYLAND_DISPLAY; none leaves SDL's own
// choice. Null stands for a variable not set.
std::optional<std::string_view> DriverToAsk(const char* user_driver, const char* wayland_display);

// Whether the game asks SDL for Wayland, or the user does.
bool WaylandAsked();

// Starts SDL's video on the driver the environment calls for. Where Wayland
// cannot start, it says so in one line on standard error and starts on X11.
// Throws std::runtime_error when no driver starts, or when SDL would fall back
// to a window nobody sees.
void StartVideo();

}  // namespace brenmoor
