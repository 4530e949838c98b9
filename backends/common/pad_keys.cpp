#include "backends/common/pad_keys.h"

#include <cstdlib>

namespace brenmoor {
namespace {

struct ButtonKey {
  SDL_GameControllerButton button;
  int key;
};

constexpr ButtonKey BUTTON_KEYS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, vk::kUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vk::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, vk::kLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vk::kRight},
    {SDL_CONTROLLER_BUTTON_A, vk::kControl},      {SDL_CONTROLLER_BUTTON_START, vk::kP},
};

// The stick steers one way at a time: on a diagonal the axis pushed further.
int StickKey(int x, int y) {
  if (std::abs(x) > std::abs(y)) {
    if (std::abs(x) > STICK_PRESSED_BEYOND) return x < 0 ? vk::kLeft : vk::kRight;
  } else if (std::abs(y) > STICK_PRESSED_BEYOND) {
    return y < 0 ? vk::kUp : vk::kDown;
  }
  return 0;
}

}  // namespace

void AddPadKeys(SDL_GameController* pad, KeyState& keys) {
  for (const ButtonKey& mapping : BUTTON_KEYS) {
    if (SDL_GameControllerGetButton(pad, mapping.button) != 0) keys[mapping.key] |= kKeyDownBit;
  }
  int stick = StickKey(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  if (stick != 0) keys[stick] |= kKeyDownBit;
}

}  // namespace brenmoor
