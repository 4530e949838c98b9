// The desktop's scale, read from the Xft.dpi resource of the X display.
#include "backends/sdl/desktop_scale.h"

#include <SDL_syswm.h>

#include <charconv>

#include "graphics/canvas.h"

namespace brenmoor {
namespace {

constexpr int BASE_DPI = 96;
constexpr std::string_view DPI_RESOURCE = "Xft.dpi:";

std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

// The resource's value: whole dots per inch, a fraction dropped; 0 if absent.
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

}  // namespace

int ScaleForXftDpi(std::string_view resources) {
  int dpi = XftDpi(resources);
  return dpi >= 2 * BASE_DPI ? dpi / BASE_DPI : 1;
}

void ApplyDesktopScale(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const char* resources = XResourceManagerString(info.info.x11.display);
  int scale = ScaleForXftDpi(resources != nullptr ? resources : "");
  if (scale == 1) return;
  SDL_SetWindowSize(window, Canvas::WIDTH * scale, Canvas::HEIGHT * scale);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace brenmoor
