// The Windows backend: the main window, its message loop and the OS services
// of Platform, all from the Windows API. Only this folder includes windows.h.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace brenmoor {

class Win32Platform final : public Platform {
 public:
  // Creates the window "Brenmoor Snake", centred on the work area and still
  // hidden; throws std::runtime_error when Windows refuses.
  Win32Platform();
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // Shows the window, then dispatches its messages and calls the idle handler
  // whenever the queue is empty, until the quit message. Returns its exit code.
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

// A windowed program has no console to print to: the failure goes into a
// message box.
void ShowStartupFailure(const char* message);

}  // namespace brenmoor
