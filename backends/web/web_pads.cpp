// The standard mapping's buttons and stick on the pad rule's terms.
#include "backends/web/web_pads.h"

#include <algorithm>
#include <cmath>

namespace brenmoor {
namespace {

// Button numbers of the Gamepad API's standard mapping.
constexpr int SOUTH_BUTTON = 0;
constexpr int START_BUTTON = 9;
constexpr int UP_BUTTON = 12;
constexpr int DOWN_BUTTON = 13;
constexpr int LEFT_BUTTON = 14;
constexpr int RIGHT_BUTTON = 15;

bool Pressed(PadButtons buttons, int button) { return (buttons >> button & 1U) != 0; }

}  // namespace

// Scaled by 32768, as SDL's negative half is, so that 0.5 lands on the rule's
// limit itself; a browser's 1 is SDL's 32767.
int StickAxisOfBrowser(double axis) {
  if (std::isnan(axis)) return 0;
  return int(std::clamp(std::lround(std::clamp(axis, -1.0, 1.0) * 32768.0), -32768L, 32767L));
}

PadState PadStateOfBrowser(PadButtons buttons, double axis_x, double axis_y) {
  return {
      .up = Pressed(buttons, UP_BUTTON),
      .down = Pressed(buttons, DOWN_BUTTON),
      .left = Pressed(buttons, LEFT_BUTTON),
      .right = Pressed(buttons, RIGHT_BUTTON),
      .south = Pressed(buttons, SOUTH_BUTTON),
      .start = Pressed(buttons, START_BUTTON),
      .stick_x = StickAxisOfBrowser(axis_x),
      .stick_y = StickAxisOfBrowser(axis_y),
  };
}

void WebPads::Add(PadButtons buttons, double axis_x, double axis_y) {
  pads_.push_back(PadStateOfBrowser(buttons, axis_x, axis_y));
}

void WebPads::AddHeldKeys(KeyState& keys) const {
  for (const PadState& pad : pads_) AddPadKeys(pad, keys);
}

}  // namespace brenmoor
