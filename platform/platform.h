// The services the application shell takes from the operating system: the one
// seam between the game and a system. Each backend in backends/ implements it
// (SDL on Linux, the Windows API, the browser, and a headless one for the
// replay tool); the tests use a fake.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/keyboard.h"
#include "platform/ticks.h"

namespace brenmoor {

class Canvas;

// What the game shows, as far as a backend may adapt to it: the web page
// offers other buttons on the title than in play, and keeps the screen awake
// only while a game is played.
enum class Scene { TITLE, PLAY, PAUSE };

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
  // Shows the off-screen image in the window, pixel for pixel; called by
  // FormCreate and after every due frame. A backend may copy only the rows and
  // columns the canvas records as drawn on since the last present.
  virtual void Present(const Canvas& image) = 0;
  // A seed taken from the clock, for a new game sequence at every start.
  virtual std::uint64_t ClockSeed() = 0;
  // Tells what the game shows from now on; called by FormCreate, and after
  // every due frame that changed it. A backend that adapts to nothing keeps
  // this default.
  virtual void ShowScene(Scene) {}
  // Installs (or, with an empty handler, removes) the loop's idle handler.
  virtual void SetIdleHandler(IdleHandler handler) = 0;
};

}  // namespace brenmoor
