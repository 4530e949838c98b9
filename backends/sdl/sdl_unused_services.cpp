// Turns off the services of SDL and Xlib the game has no use for, before they start.
#include "backends/sdl/sdl_unused_services.h"

#include <stdlib.h>

#include "backends/sdl/sdl_video_driver.h"

namespace brenmoor {

void SkipUnusedServices() {
  // The input method Xlib opens for SDL parses the locale's whole compose
  // table (thousands of lines); keys are read as a snapshot, never as text.
  // On Wayland xkbcommon reads the variable instead, and reports /dev/null as
  // an error on standard error.
  if (!WaylandAsked()) setenv("XCOMPOSEFILE", "/dev/null", 1);
  // SDL connects to both message buses at start and, without a session bus,
  // forks a launcher to find one. An address of no known transport fails at
  // once. A session bus that is there stays in use: through it SDL keeps the
  // screen saver away while a game pad, which the desktop does not see, plays.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace brenmoor
