// The Xbox-style pads, read through XInput, which is loaded at run time: a
// Windows without it still plays on the keyboard.
#pragma once

#include <array>

#include "backends/win32/windows_api.h"
#include "platform/keyboard.h"
#include "platform/ticks.h"

#include <xinput.h>

namespace brenmoor {

// Reading a slot with no pad in it is slow, so empty slots are looked at
// again only this often.
inline constexpr Tick PAD_SEARCH_PERIOD_MS = 2000;

class XInputPads {
 public:
  // Loads XInput1_4.dll, or else XInput9_1_0.dll, from System32; with neither
  // there are no pads, and nothing is said.
  XInputPads();
  ~XInputPads();
  XInputPads(const XInputPads&) = delete;
  XInputPads& operator=(const XInputPads&) = delete;

  // Reads the pads known to be connected, and every slot when a search is due,
  // and adds the keys they hold to the snapshot. Called once per due frame.
  void AddHeldKeys(Tick now, KeyState& keys);

 private:
  using GetState = DWORD(WINAPI*)(DWORD slot, XINPUT_STATE* state);

  HMODULE library_ = nullptr;
  GetState get_state_ = nullptr;
  std::array<bool, XUSER_MAX_COUNT> connected_{};
  bool searched_ = false;
  Tick last_search_ = 0;
};

}  // namespace brenmoor
