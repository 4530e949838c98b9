// The Windows backend: the window, the message loop, and the seam's services.
#include "backends/win32/win32_platform.h"

#include <utility>

#include "backends/common/clock_seed.h"
#include "backends/win32/win32_clock.h"
#include "backends/win32/win32_keys.h"
#include "backends/win32/win32_pads.h"
#include "backends/win32/win32_window.h"
#include "backends/win32/windows_api.h"

namespace brenmoor {

struct Win32Platform::Impl {
  Win32Clock clock;
  MainWindow window;
  XInputPads pads;
  IdleHandler idle;
};

Win32Platform::Win32Platform() : impl_(std::make_unique<Impl>()) {}

Win32Platform::~Win32Platform() = default;

// The loop of a Windows program with idle processing: the queue is emptied,
// then the idle handler runs, and the loop waits for a message only when the
// handler says it is done.
int Win32Platform::RunMessageLoop() {
  impl_->window.Show();
  MSG message;
  for (;;) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return int(message.wParam);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    bool done = true;
    if (impl_->idle) impl_->idle(done);
    if (done) WaitMessage();
  }
}

Tick Win32Platform::TickCount() { return impl_->clock.Now(); }

void Win32Platform::ReadKeyboard(KeyState& keys) {
  BYTE windows_keys[256] = {};
  GetKeyboardState(windows_keys);
  KeyStateFromWindows(windows_keys, keys);
  impl_->pads.AddHeldKeys(impl_->clock.Now(), keys);
}

void Win32Platform::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

void Win32Platform::PostQuit() { PostQuitMessage(0); }

bool Win32Platform::IsActive() { return impl_->window.IsActive(); }

void Win32Platform::Present(const Canvas& image) { impl_->window.Present(image); }

std::uint64_t Win32Platform::ClockSeed() { return EntropyClockSeed(); }

void Win32Platform::SetIdleHandler(IdleHandler handler) { impl_->idle = std::move(handler); }

void ShowStartupFailure(const char* message) {
  MessageBoxA(nullptr, message, BRENMOOR_TITLE, MB_OK | MB_ICONERROR);
}

}  // namespace brenmoor
