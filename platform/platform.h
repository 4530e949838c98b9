// The services the application shell takes from the operating system. One
// backend per OS implements them (backends/sdl/ on Linux); tests use a fake.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/keyboard.h"
#include "platform/ticks.h"

namespace brenmoor {

class Canvas;

// Called by the message loop whenever no event is waiting. Setting done to
// false asks to be called again at once instead of waiting for an event.
using IdleHandler = std::function<void(bool& done)>;

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds on a 32-bit clock that wraps; read by AppIdle once per call.
  virtual Tick TickCount() = 0;
  // The whole keyboard by virtual-key code; read by AppIdle on each due frame.
  virtual void ReadKeyboard(KeyState& keys) = 0;
  // Yields the processor; AppIdle sleeps 3 ms between frames.
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  // Ends the message loop once the current idle call returns (Escape).
  virtual void PostQuit() = 0;
  // Whether the main window has the focus and is not minimised.
  virtual bool IsActive() = 0;
  // Copies the whole off-screen image to the window, pixel for pixel.
  virtual void Present(const Canvas& image) = 0;
  // A seed taken from the clock, for a new game sequence at every start.
  virtual std::uint64_t ClockSeed() = 0;
  // Installs (or, with an empty handler, removes) the loop's idle handler.
  virtual void SetIdleHandler(IdleHandler handler) = 0;
};

}  // namespace brenmoor
