// The Linux (and any SDL2) backend: the main window, its message loop and the
// OS services of Platform. Only this folder includes SDL.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace brenmoor {

class SdlPlatform final : public Platform {
 public:
  // Opens the window "Brenmoor Snake", 561 x 561 pixels times the desktop's
  // whole factor or as large as the screen allows, centred and still hidden;
  // throws std::runtime_error when there is no display to open it on.
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Shows the window, then processes its events and calls the idle handler
  // whenever none is waiting, until PostQuit or the window is closed. Returns
  // the exit code.
  int RunMessageLoop();

  Tick TickCount() override;
  void ReadKeyboard(KeyState& keys) override;
  void Sleep(std::uint32_t milliseconds) override;
  void PostQuit() override;
  bool IsActive() override;
  void Present(const Canvas& image) override;
  std::uint64_t ClockSeed() override;
  void SetIdleHandler(IdleHandler handler) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brenmoor
