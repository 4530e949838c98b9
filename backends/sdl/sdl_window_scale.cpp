// The desktop's whole factor, read from the X resources or from SDL's sizes.
#include "backends/sdl/sdl_window_scale.h"

#include <SDL_syswm.h>

#include <charconv>

#include "backends/common/window_scale.h"

namespace brenmoor {
namespace {

constexpr std::string_view DPI_RESOURCE = "Xft.dpi:";

std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

}  // namespace

int XftDpi(std::string_view resources) {
  while (!resources.empty()) {
    std::string_view line = resources.substr(0, resources.find('\n'));
    resources.remove_prefix(std::min(line.size() + 1, resources.size()));
    if (!line.starts_with(DPI_RESOURCE)) continue;
    std::string_view value = TrimLeft(line.substr(DPI_RESOURCE.size()));
    int dpi = 0;
    std::from_chars(value.data(), value.data() + value.size(), dpi);
    return dpi;
  }
  return 0;
}

// SDL 2.26 tells Wayland's scale only through the window's pixels: at 150 %
// a window 561 units wide is 842 pixels.
int DesktopWholeScale(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return 1;
  if (info.subsystem == SDL_SYSWM_X11) {
    const char* resources = XResourceManagerString(info.info.x11.display);
    return WholeScale(XftDpi(resources != nullptr ? resources : ""), BASE_DPI);
  }
  int units = 0, pixels = 0;
  SDL_GetWindowSize(window, &units, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  return WholeScale(pixels, units);
}

}  // namespace brenmoor
