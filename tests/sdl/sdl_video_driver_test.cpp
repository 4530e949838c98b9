// The game asks SDL for Wayland on a Wayland session, also beside an X display,
// and leaves every other choice to the user or to SDL.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "backends/sdl/sdl_video_driver.h"

namespace brenmoor {
namespace {

struct DriverCase {
  const char* user_driver;
  const char* wayland_display;
  std::optional<std::string_view> asked;
};

TEST(VideoDriver, WaylandWhereItsDisplayIsSetAndTheUserChoseNone) {
  const DriverCase cases[] = {
      {nullptr, "wayland-0", "wayland"},  {"", "wayland-1", "wayland"},
      {nullptr, nullptr, std::nullopt},   {nullptr, "", std::nullopt},
      {"x11", "wayland-0", std::nullopt}, {"wayland", "wayland-0", std::nullopt},
      {"x11", nullptr, std::nullopt},
  };
  for (const DriverCase& c : cases) {
    EXPECT_EQ(DriverToAsk(c.user_driver, c.wayland_display), c.asked)
        << (c.user_driver ? c.user_driver : "(unset)") << ", "
        << (c.wayland_display ? c.wayland_display : "(unset)");
  }
}

}  // namespace
}  // namespace brenmoor
