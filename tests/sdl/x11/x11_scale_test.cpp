// The desktop's dpi as X desktops set it, in the Xft.dpi resource; the whole
// factor made of it is the shared rule's (tests/common/window_scale_test.cpp).
#include <gtest/gtest.h>

#include "backends/sdl/x11/x11_scale.h"

namespace brenmoor {
namespace {

struct DpiCase {
  const char* resources;
  int dpi;
};

TEST(DesktopScale, XftDpiReadFromTheResources) {
  const DpiCase cases[] = {
      {"", 0},
      {"Xft.dpi:\t96\n", 96},
      {"Xft.dpi:\t144\n", 144},
      {"Xft.dpi:\t192\n", 192},
      {"Xft.dpi: 192.5", 192},
      {"Xft.antialias:\t1\nXft.dpi:\t240\nXft.hinting:\t1\n", 240},
      {"Xcursor.size:\t48\nXft.hinting:\t1\n", 0},
      {"Xft.dpi:\tlarge\n", 0},
      {"Xft.dpix:\t192\n", 0},
  };
  for (const DpiCase& c : cases) {
    EXPECT_EQ(XftDpi(c.resources), c.dpi) << '"' << c.resources << '"';
  }
}

}  // namespace
}  // namespace brenmoor
