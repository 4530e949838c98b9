// The game pads plugged in, through SDL's game-controller interface: opened as
// they come, closed as they go, and read into the keyboard snapshot.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <vector>

#include "platform/keyboard.h"

namespace brenmoor {

class Gamepads {
 public:
  // Starts SDL's game-controller support; without it there are no pads and
  // the keyboard alone plays. SDL then reports the pads already plugged in
  // as events, like those plugged in later.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens a pad on SDL_CONTROLLERDEVICEADDED, closes it on ..._REMOVED;
  // ignores every other event.
  void Handle(const SDL_Event& event);

  // Reads every open pad now, whatever the event loop did since, and adds
  // the keys it holds to the snapshot. Called once per due frame, it is also
  // when SDL looks for pads plugged in or pulled out, and queues their events.
  void AddHeldKeys(KeyState& keys);

 private:
  bool started_ = false;
  std::vector<SDL_GameController*> pads_;
};

}  // namespace brenmoor
