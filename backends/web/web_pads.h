// The pads of a web page as the game sees them: the Gamepad API's values of each
// standard pad in, the pad rule's keys out. No browser API is used here.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/common/pad_keys.h"
#include "platform/keyboard.h"

namespace brenmoor {

// Bit i is set while button i of the Gamepad API's standard mapping is pressed.
using PadButtons = std::uint32_t;

// A stick axis as the Gamepad API gives it, -1 to 1, on the pad rule's scale of
// -32768 to 32767; exactly half way is 16384, which presses nothing.
int StickAxisOfBrowser(double axis);

// The pad rule's view of a standard pad: its buttons and its left stick (axes 0 and 1).
PadState PadStateOfBrowser(PadButtons buttons, double axis_x, double axis_y);

// The pads the page found in the current animation frame.
class WebPads {
 public:
  // While a pad is connected the page lists its pads afresh each frame, so a
  // pad plugged in or pulled out counts from the next frame on; the frame that
  // finds none clears them, and the page stops listing until a pad connects.
  void Clear() { pads_.clear(); }
  void Add(PadButtons buttons, double axis_x, double axis_y);
  // Sets the keys the pads hold and clears none, so the keyboard's stay down.
  void AddHeldKeys(KeyState& keys) const;

 private:
  std::vector<PadState> pads_;
};

}  // namespace brenmoor
