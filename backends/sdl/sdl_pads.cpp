// The pads SDL knows, opened and closed as they come and go, read once per frame.
#include "backends/sdl/sdl_pads.h"

#include <SDL.h>

#include <algorithm>

#include "backends/common/pad_keys.h"

namespace brenmoor {
namespace {

// Pads are read by their state once per frame; their motion events would only
// wake the event loop, many times a frame for a pad that reports its sensors.
constexpr Uint32 UNREAD_EVENTS[] = {
    SDL_JOYAXISMOTION,
    SDL_JOYBALLMOTION,
    SDL_JOYHATMOTION,
    SDL_JOYBUTTONDOWN,
    SDL_JOYBUTTONUP,
    SDL_JOYBATTERYUPDATED,
    SDL_CONTROLLERAXISMOTION,
    SDL_CONTROLLERBUTTONDOWN,
    SDL_CONTROLLERBUTTONUP,
    SDL_CONTROLLERTOUCHPADDOWN,
    SDL_CONTROLLERTOUCHPADMOTION,
    SDL_CONTROLLERTOUCHPADUP,
    SDL_CONTROLLERSENSORUPDATE,
};

bool Held(SDL_GameController* pad, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(pad, button) != 0;
}

PadState StateOf(SDL_GameController* pad) {
  return {
      .up = Held(pad, SDL_CONTROLLER_BUTTON_DPAD_UP),
      .down = Held(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
      .left = Held(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
      .right = Held(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
      .south = Held(pad, SDL_CONTROLLER_BUTTON_A),
      .start = Held(pad, SDL_CONTROLLER_BUTTON_START),
      .stick_x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
      .stick_y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY),
  };
}

SDL_JoystickID InstanceOf(SDL_GameController* pad) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

// SDL would otherwise look at the pads, and for new ones, on every pass of the
// event loop; once per due frame is enough, and costs far less.
bool StartGameControllers() {
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

}  // namespace

Gamepads::Gamepads() : started_(StartGameControllers()) {
  for (Uint32 type : UNREAD_EVENTS) SDL_EventState(type, SDL_IGNORE);
}

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
    bool known = std::ranges::any_of(pads_, [id](auto* pad) { return InstanceOf(pad) == id; });
    if (known) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_.push_back(pad);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto gone = std::ranges::find_if(
        pads_, [&event](auto* pad) { return InstanceOf(pad) == event.cdevice.which; });
    if (gone == pads_.end()) return;
    SDL_GameControllerClose(*gone);
    pads_.erase(gone);
  }
}

void Gamepads::AddHeldKeys(KeyState& keys) {
  // Also finds the pads plugged in or pulled out since, for the event loop.
  SDL_GameControllerUpdate();
  for (SDL_GameController* pad : pads_) AddPadKeys(StateOf(pad), keys);
}

}  // namespace brenmoor
