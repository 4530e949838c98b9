// XInput's pads through the shared pad rule.
#include "backends/win32/win32_pads.h"

#include "backends/common/pad_keys.h"
#include "backends/win32/win32_system_library.h"

namespace brenmoor {
namespace {

HMODULE LoadXInput() {
  for (const wchar_t* name : {L"XInput1_4.dll", L"XInput9_1_0.dll"}) {
    if (HMODULE library = LoadSystemLibrary(name)) return library;
  }
  return nullptr;
}

PadState PadStateFromXInput(const XINPUT_GAMEPAD& gamepad) {
  WORD buttons = gamepad.wButtons;
  PadState pad;
  pad.up = buttons & XINPUT_GAMEPAD_DPAD_UP;
  pad.down = buttons & XINPUT_GAMEPAD_DPAD_DOWN;
  pad.left = buttons & XINPUT_GAMEPAD_DPAD_LEFT;
  pad.right = buttons & XINPUT_GAMEPAD_DPAD_RIGHT;
  pad.south = buttons & XINPUT_GAMEPAD_A;
  pad.start = buttons & XINPUT_GAMEPAD_START;
  pad.stick_x = gamepad.sThumbLX;
  // XInput's y grows upward. Negated as an int: -32768 has no SHORT negative.
  pad.stick_y = -int(gamepad.sThumbLY);
  return pad;
}

}  // namespace

XInputPads::XInputPads() : library_(LoadXInput()) {
  if (library_ != nullptr) get_state_ = LookUp<GetState>(library_, "XInputGetState");
}

XInputPads::~XInputPads() {
  if (library_ != nullptr) FreeLibrary(library_);
}

void XInputPads::AddHeldKeys(Tick now, KeyState& keys) {
  if (get_state_ == nullptr) return;
  bool search = !searched_ || now - last_search_ >= PAD_SEARCH_PERIOD_MS;
  if (search) {
    searched_ = true;
    last_search_ = now;
  }
  for (DWORD slot = 0; slot < connected_.size(); ++slot) {
    if (!connected_[slot] && !search) continue;
    XINPUT_STATE state{};
    connected_[slot] = get_state_(slot, &state) == ERROR_SUCCESS;
    if (connected_[slot]) AddPadKeys(PadStateFromXInput(state.Gamepad), keys);
  }
}

}  // namespace brenmoor
