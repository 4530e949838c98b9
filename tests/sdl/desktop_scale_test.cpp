// The window is enlarged only on a desktop scaled to 200 % or more, by the
// whole factor of its Xft.dpi over 96.
#include <gtest/gtest.h>

#include "backends/sdl/desktop_scale.h"

namespace brenmoor {
namespace {

struct DpiCase {
  const char* resources;
  int scale;
};

TEST(DesktopScale, WholeFactorFromXftDpiFrom192On) {
  const DpiCase cases[] = {
      {"", 1},
      {"Xft.dpi:\t96\n", 1},
      {"Xft.dpi:\t144\n", 1},
      {"Xft.dpi:\t191\n", 1},
      {"Xft.dpi:\t192\n", 2},
      {"Xft.dpi:\t287\n", 2},
      {"Xft.dpi:\t288\n", 3},
      {"Xft.dpi: 192.5", 2},
      {"Xft.antialias:\t1\nXft.dpi:\t240\nXft.hinting:\t1\n", 2},
      {"Xcursor.size:\t48\nXft.hinting:\t1\n", 1},
      {"Xft.dpi:\tlarge\n", 1},
      {"Xft.dpix:\t192\n", 1},
  };
  for (const DpiCase& c : cases) {
    EXPECT_EQ(ScaleForXftDpi(c.resources), c.scale) << '"' << c.resources << '"';
  }
}

}  // namespace
}  // namespace brenmoor
