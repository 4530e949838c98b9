// The desktop's whole factor read from the X resources.
#include "backends/sdl/x11/x11_scale.h"

#include <X11/Xlib.h>

#include <algorithm>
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

int X11WholeScale(_XDisplay* display) {
  const char* resources = XResourceManagerString(display);
  return WholeScale(XftDpi(resources != nullptr ? resources : ""), BASE_DPI);
}

}  // namespace brenmoor
